// SVG text is drawn only when it gives the picture a size: SDL_image's reader keeps a block of
// every sizeless document for good, so those never reach it.
#include "engine/render/svg_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_program.h"

namespace {

TEST(SvgText, OnlyTextThatGivesEverySvgElementASizeReachesTheReader) {
  struct Case {
    const char* svg;
    bool drawn;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><rect width="9" height="9"/></svg>)", true},
      {R"(<svg width="12" height="8px"><rect width="9" height="9"/></svg>)", true},
      {R"(<svg width='1in' height='2cm' viewBox="0,0,4,4"/>)", true},
      {"garbage", false},
      {"", false},
      {R"(<svg><rect width="5" height="5"/></svg>)", false},              // a size only from its shapes
      {R"(<svg width="10"><rect width="5" height="5"/></svg>)", false},  // no height
      {R"(<svg width="0" height="0"/>)", false},
      {R"(<svg width="-5" viewBox="0 0 10 10"/>)", false},
      {R"(<svg width="10%" height="10"/>)", false},
      {R"(<svg viewBox="0 0 0 10"/>)", false},
      {R"(<svg viewBox="0 0 10 10"/><svg>)", false},  // a second element without one
      {R"(<svg viewBox="0 0 10 10")", false},         // never closed
      // Read as the reader reads attributes: a "width" inside another value is no width, and a
      // viewBox the reader stops reading half-way hides the attributes after it.
      {R"(<svg viewBox="x 0 1e3 width="5" height="5"/>)", false},
      {R"(<svg viewBox="1 2" width="5" height="5"/>)", false},
      {R"(<svg width=" 5" height="5"/>)", false},
      {R"(<svg width="1e-55" height="5"/>)", false},  // zero in single precision
      {R"(<svg viewBox="0 0 1e-40 1"/>)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg);
    std::string error;
    SDL_Surface* picture = engine::render::RasterizeSvgText(c.svg, 16, 16, &error);
    EXPECT_EQ(picture != nullptr, c.drawn) << error;
    if (!c.drawn) {
      EXPECT_FALSE(error.empty());
    }
    if (picture) SDL_FreeSurface(picture);
  }
}

TEST(SvgText, EveryShippedPictureIsDrawn) {
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(HT_SOURCE_DIR) + "/data/pictures")) {
    if (entry.path().extension() != ".svg") continue;
    ++pictures;
    std::string error;
    SDL_Surface* picture = engine::render::RasterizeSvgText(test_support::ReadFileText(entry.path()), 32, 32, &error);
    EXPECT_NE(picture, nullptr) << entry.path() << ": " << error;
    if (picture) SDL_FreeSurface(picture);
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
