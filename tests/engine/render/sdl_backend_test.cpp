/*
 * Paints draw lists on a 64 x 64 offscreen canvas over black and judges the result by the pixels
 * read back or by the glyph cache's render counter. Every test goes the same way: fill a DrawList,
 * call Paint, then sample points chosen inside and outside the items. The canvas keeps its backend
 * between paints, so a test can paint repeatedly and see which work is repeated. Offscreen
 * software drawing is selected before the canvas is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_layout.h"
#include "tests/engine/render/render_test_scene.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::Rect;
using namespace engine::render;
using render_test::Argb;
using render_test::PixelAt;

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    render_test::UseOffscreenSoftwareDrawing();
    std::string error;
    canvas = OffscreenCanvas::Create(64, 64, engine.Get<FontLibrary>(), &error);
    ASSERT_NE(canvas, nullptr) << error;
  }
  static DrawItem Box(Rect r, Color c) {
    DrawItem item;
    item.rect = r;
    item.color = c;
    return item;
  }
  uint32_t At(int x, int y) { return PixelAt(canvas->surface(), x, y); }

  Engine engine;
  // Declared after the engine so it is destroyed first: it was created with the engine's
  // FontLibrary.
  std::unique_ptr<OffscreenCanvas> canvas;
};

TEST_F(SdlBackendTest, UnchangedLabelsCostNoGlyphWork) {
  auto layout = std::make_shared<TextLayout>();
  layout->runs.push_back(TextRun{"Gold", nullptr, Color::White(), {0, 0}, 14, false, 0});
  layout->runs.push_back(TextRun{"999", nullptr, Color::Yellow(), {30, 0}, 14, true, 0});
  DrawList list;
  DrawItem text;
  text.kind = DrawKind::Text;
  text.rect = Rect(2, 2, 60, 20);
  text.text = layout;
  list.Add(text);
  canvas->Paint(list, Color::Black());
  const int64_t first = canvas->backend().glyphs().renders();
  // One render for each of the two runs.
  EXPECT_EQ(first, 2);
  text.color = Color::White().WithAlpha(0.5f);  // a fade changes no glyphs either
  list.Clear();
  list.Add(text);
  for (int i = 0; i < 5; ++i) canvas->Paint(list, Color::Black());
  EXPECT_EQ(canvas->backend().glyphs().renders(), first);

  // A copy in a new object: "Gold" is the same text in both layouts, so only "1000" may add to the
  // counter, which goes from 2 to 3.
  auto changed = std::make_shared<TextLayout>(*layout);
  changed->runs[1].text = "1000";
  text.text = changed;
  list.Clear();
  list.Add(text);
  canvas->Paint(list, Color::Black());
  EXPECT_EQ(canvas->backend().glyphs().renders(), first + 1) << "only the changed run is rendered";

  // A layout remembers where its textures were; once the cache lets them go it asks again.
  auto picture = [&] {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 64; ++x) pixels.push_back(At(x, y));
    return pixels;
  };
  const std::vector<uint32_t> shown = picture();
  // Pixel (0, 40) lies below the text's rect, which ends at y = 22, so it samples the background.
  // If every pixel matched it, comparing two blank pictures later would prove nothing.
  ASSERT_NE(std::count(shown.begin(), shown.end(), At(0, 40)), static_cast<long>(shown.size())) << "some text shows";
  canvas->backend().glyphs().Clear();
  canvas->Paint(list, Color::Black());
  // Both runs of the layout are rendered again after the clear: 3 + 2 = 5, or first + 3.
  EXPECT_EQ(canvas->backend().glyphs().renders(), first + 3);
  EXPECT_EQ(picture(), shown);
}

TEST_F(SdlBackendTest, ClipRectsCutItemsAndAnEmptyClipShowsNothing) {
  DrawList list;
  DrawItem clipped = Box(Rect(0, 0, 64, 64), Color::Red());
  clipped.clipped = true;
  clipped.clip = Rect(10, 10, 20, 20);
  list.Add(clipped);
  DrawItem hidden = Box(Rect(0, 40, 64, 24), Color::Green());
  hidden.clipped = true;
  hidden.clip = Rect(0, 40, 0, 0);
  list.Add(hidden);
  canvas->Paint(list, Color::Black());
  // The clip spans 10 to 30 on both axes. The two black points after this one lie inside the
  // item's rect but outside its clip.
  EXPECT_EQ(At(15, 15), Argb(255, 0, 0));
  EXPECT_EQ(At(5, 5), Argb(0, 0, 0));
  EXPECT_EQ(At(35, 15), Argb(0, 0, 0));
  EXPECT_EQ(At(20, 50), Argb(0, 0, 0)) << "an empty clip must not switch clipping off";
}

TEST_F(SdlBackendTest, PaintsInSortedOrderWithAlphaBlending) {
  DrawList list;
  DrawItem top = Box(Rect(0, 0, 32, 32), Color(0, 0, 1, 0.5f));
  // Half blue over red gives about 127 in both channels. Painted in the order of adding, opaque
  // red would cover the blue and leave 255 and 0.
  top.orderInLayer = 1;
  list.Add(top);
  list.Add(Box(Rect(0, 0, 32, 32), Color::Red()));  // added later, but below
  canvas->Paint(list, Color::Black());
  const uint32_t p = At(16, 16);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 127, 2);
  EXPECT_NEAR(static_cast<int>(p & 0xFF), 127, 2);
}

TEST_F(SdlBackendTest, RenderTextureShowsWhatItsCameraDrew) {
  auto rt = std::make_shared<RenderTexture>(16, 16);
  rt->clearColor = Color::Blue();
  // The 16 pixel texture is stretched four times to fill the canvas, so the green half ends at x =
  // 32 and the clear colour shows to the right of it.
  rt->mutableList().Add(Box(Rect(0, 0, 8, 16), Color::Green()));  // left half green
  DrawList list;
  DrawItem image = Box(Rect(0, 0, 64, 64), Color::White());
  image.texture = rt;
  list.Add(image);
  canvas->Paint(list, Color::Black());
  EXPECT_EQ(At(10, 32), Argb(0, 255, 0));
  EXPECT_EQ(At(54, 32), Argb(0, 0, 255));
}

TEST_F(SdlBackendTest, SpriteFillColourAndPlaceholderAreDrawn) {
  SpriteLibrary& lib = engine.Get<SpriteLibrary>();
  DrawList list;
  DrawItem square;
  square.sprite = &lib.Get("square_white");
  square.rect = Rect(0, 0, 32, 32);
  square.color = Color::FromBytes(10, 200, 30);
  list.Add(square);
  DrawItem missing;
  missing.sprite = &lib.Get("no such sprite");
  missing.rect = Rect(32, 32, 32, 32);
  list.Add(missing);
  canvas->Paint(list, Color::Black());
  EXPECT_EQ(At(4, 4), Argb(10, 200, 30)) << "white sprites take the tint exactly";
  EXPECT_EQ(At(36, 36), Argb(255, 0, 255)) << "magenta placeholder";
}

}  // namespace
