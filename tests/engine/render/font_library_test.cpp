/*
 * Checks text measuring with a font that loads and with paths that lead to none. Widths are
 * compared with each other or with loose bounds, so small differences in glyph sizes don't matter.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/font_library.h"

namespace {

using engine::Engine;
using engine::render::FontLibrary;

TEST(FontLibrary, MeasuresWithTheRealFont) {
  Engine engine;
  FontLibrary& fonts = engine.Get<FontLibrary>();
  ASSERT_TRUE(fonts.Available());
  const auto one = fonts.Measure("Attack", 24);
  const auto two = fonts.Measure("Attack Attack", 24);
  EXPECT_GT(one.x, 40.0f);
  // More than double, because the space between the words has a width too.
  EXPECT_GT(two.x, 2 * one.x);
  EXPECT_GT(fonts.Measure("Attack", 48).x, 1.8f * one.x);
  EXPECT_GE(fonts.Measure("Attack", 24, true).x, one.x);
  EXPECT_NEAR(one.y, fonts.LineHeight(24), 3.0f);
  EXPECT_EQ(fonts.Measure("", 24).x, 0.0f);
}

TEST(FontLibrary, AMissingFontLogsOnceAndMeasuresAnEstimate) {
  Engine engine;
  // Capturing starts before the library is made, so an error logged at any point from its
  // construction on is counted.
  engine::LogCapture log;
  FontLibrary fonts(engine, "/nonexistent/font.ttf", "/nonexistent/bold.ttf");
  EXPECT_FALSE(fonts.Available());
  const auto size = fonts.Measure("Level 12", 20);
  fonts.Measure("more text", 30, true);
  EXPECT_GT(size.x, 40.0f);
  EXPECT_GT(size.y, 20.0f);
  EXPECT_EQ(fonts.Font(20, false), nullptr);
  int errors = 0;
  for (const auto& r : log.Records()) errors += r.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 1);
}

}  // namespace
