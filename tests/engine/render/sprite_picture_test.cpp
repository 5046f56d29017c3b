/*
 * Covers sprites that carry a picture, either an SVG file or an emoji, from the JSON keys to the
 * painted pixels. Tests write a sprite file, load a library and paint single sprites on a canvas
 * that lasts for the whole test, so the picture cache and the font counters carry over from one
 * paint to the next. The rule behind most cases is that a picture which cannot be used never loses
 * the sprite: its plain shape is drawn instead. Two tests call the rasterizer and the scaler
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/picture_rasterizer.h"
#include "engine/render/sprite_library.h"
#include "tests/engine/render/render_test_scene.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::LogCapture;
using engine::Rect;
using namespace engine::render;
using render_test::Argb;
using render_test::PixelAt;

// The circle touches all four sides of its view box, so the centre is red while the corners stay
// transparent and reveal what lies beneath.
constexpr const char* kRedDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#FF0000"/></svg>)";

class SpritePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two directories are siblings because an "svg" path is resolved from the parent of the
    // sprite directory, not from the sprite file's own place.
    std::filesystem::create_directories(dir.path() / "sprites");
    std::filesystem::create_directories(dir.path() / "pictures");
    std::ofstream(dir.path() / "pictures/disc.svg") << kRedDisc;
    std::ofstream(dir.path() / "pictures/broken.svg") << "<svg this is not";
  }
  void WriteSprites(const std::string& text) { std::ofstream(dir.path() / "sprites/pics.json") << text; }
  // The library reads its files on construction, so WriteSprites has to come first.
  std::unique_ptr<SpriteLibrary> Load() { return std::make_unique<SpriteLibrary>(engine, (dir.path() / "sprites").string()); }

  // Paints one sprite as a `side` square at the corner of a 64 x 64 canvas over black.
  uint32_t PaintAndRead(const Sprite& sprite, int side, int x, int y) {
    render_test::UseOffscreenSoftwareDrawing();
    std::string error;
    // Created on the first call only. A new canvas for each paint would bring a new backend, and
    // the tests on single warnings and font openings would no longer span several paints.
    if (!canvas) canvas = OffscreenCanvas::Create(64, 64, engine.Get<FontLibrary>(), &error);
    // A fatal ASSERT works only in functions returning void, so failure is recorded here and 0 is
    // returned; that is fully transparent and equals none of the opaque colours expected.
    EXPECT_NE(canvas, nullptr) << error;
    if (!canvas) return 0;
    DrawList list;
    DrawItem item;
    item.sprite = &sprite;
    item.rect = Rect(0, 0, static_cast<float>(side), static_cast<float>(side));
    list.Add(item);
    canvas->Paint(list, Color::Black());
    return PixelAt(canvas->surface(), x, y);
  }

  test_support::TempDir dir{"ht-pictures"};
  Engine engine;
  std::unique_ptr<OffscreenCanvas> canvas;
};

TEST_F(SpritePictureTest, ReadsPictureKeysAndDropsBadOnesKeepingTheShape) {
  // The last six entries are refused for different reasons: a path climbing out of the directory,
  // an absolute path, a surrogate, a value just past the last code point U+10FFFF, two pictures at
  // once, and a scale of 9.
  WriteSprites(R"({"sprites": {
    "coin":  {"shape": "circle", "emoji": "U+1FA99", "frame": true, "pictureScale": 0.5, "tint": "#FFFFFF80"},
    "bare":  {"shape": "rect", "emoji": "1f48e"},
    "disc":  {"shape": "rect", "svg": "pictures/disc.svg"},
    "up":    {"shape": "rect", "fill": "#00FF00", "svg": "../outside.svg"},
    "abs":   {"shape": "rect", "svg": "/etc/passwd"},
    "surrogate": {"shape": "rect", "emoji": "U+D800"},
    "toobig":    {"shape": "rect", "emoji": "U+110000"},
    "both":  {"shape": "rect", "emoji": "U+1F48E", "svg": "pictures/disc.svg"},
    "scale": {"shape": "rect", "emoji": "U+1F48E", "pictureScale": 9}
  }})");
  LogCapture log;
  auto lib = Load();
  ASSERT_EQ(lib->size(), 9u) << "a bad picture never costs the sprite";
  const Sprite* coin = lib->Find("coin");
  EXPECT_EQ(coin->picture, PictureKind::Emoji);
  EXPECT_EQ(coin->emoji, U'\U0001FA99');
  EXPECT_TRUE(coin->pictureFrame);
  EXPECT_FLOAT_EQ(coin->pictureScale, 0.5f);
  EXPECT_EQ(coin->pictureTint, Color::FromBytes(255, 255, 255, 0x80));
  // The code point is accepted without its "U+" and in lower case.
  EXPECT_EQ(lib->Find("bare")->emoji, U'\U0001F48E');
  EXPECT_FALSE(lib->Find("bare")->pictureFrame);
  EXPECT_EQ(lib->Find("disc")->picture, PictureKind::Svg);
  EXPECT_EQ(std::filesystem::path(lib->Find("disc")->svgPath), (dir.path() / "pictures/disc.svg").lexically_normal());
  // Each refused picture must leave a message naming its sprite, and the kind None, which makes
  // the shape the thing drawn.
  for (const char* bad : {"up", "abs", "surrogate", "toobig", "both", "scale"}) {
    EXPECT_EQ(lib->Find(bad)->picture, PictureKind::None) << bad;
    EXPECT_TRUE(log.Contains(std::string("sprite '") + bad + "' has no picture")) << bad;
  }
  EXPECT_EQ(lib->Find("up")->fill, Color::FromBytes(0, 255, 0)) << "the shape stays as it was";
}

TEST_F(SpritePictureTest, SvgIsDrawnAtTheSizeAskedAndABadOneFallsBackToTheShapeWithOneWarning) {
  WriteSprites(R"({"sprites": {
    "disc":   {"shape": "rect", "fill": "#0000FF", "svg": "pictures/disc.svg"},
    "framed": {"shape": "rect", "fill": "#0000FF", "svg": "pictures/disc.svg", "frame": true},
    "broken": {"shape": "rect", "fill": "#00FF00", "svg": "pictures/broken.svg"},
    "gone":   {"shape": "rect", "fill": "#00FF00", "svg": "pictures/missing.svg"}
  }})");
  auto lib = Load();
  // Two sizes show that the SVG fills whatever square is asked for. At the corner the plain sprite
  // leaves the black canvas visible, whereas the framed one shows its blue rect.
  for (int side : {16, 64}) {
    EXPECT_EQ(PaintAndRead(*lib->Find("disc"), side, side / 2, side / 2), Argb(255, 0, 0)) << side;
    EXPECT_EQ(PaintAndRead(*lib->Find("disc"), side, 0, 0), Argb(0, 0, 0)) << "no shape beneath: " << side;
    EXPECT_EQ(PaintAndRead(*lib->Find("framed"), side, 0, 0), Argb(0, 0, 255)) << "the frame beneath: " << side;
  }
  LogCapture log;
  // Both sprites are painted at two sizes, so a warning tied to the size would appear twice for
  // "broken".
  for (int side : {16, 64}) {
    EXPECT_EQ(PaintAndRead(*lib->Find("broken"), side, side / 2, side / 2), Argb(0, 255, 0)) << side;
    EXPECT_EQ(PaintAndRead(*lib->Find("gone"), side, side / 2, side / 2), Argb(0, 255, 0)) << side;
  }
  int warnings = 0;
  // The comparison adds 1 for a record that mentions the sprite and 0 otherwise.
  for (const auto& r : log.Records()) warnings += r.message.find("picture of 'broken'") != std::string::npos;
  EXPECT_EQ(warnings, 1) << "one warning for the sprite, not one per size or frame";
  EXPECT_TRUE(log.Contains("picture of 'gone'"));
}

TEST_F(SpritePictureTest, EmojiIsDrawnInColourAndTheFontIsClosedOnceNothingNewIsDrawn) {
  // The colour checks need the real font file, so a machine without it skips the test rather than
  // failing.
  if (!std::filesystem::exists(kDefaultEmojiFontPath)) GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
  WriteSprites(R"({"sprites": {"gem": {"shape": "rect", "fill": "#00FF00", "emoji": "U+1F48E"}}})");
  auto lib = Load();
  const uint32_t centre = PaintAndRead(*lib->Find("gem"), 48, 24, 24);
  EXPECT_NE(centre, Argb(0, 255, 0)) << "the picture, not the shape";
  EXPECT_NE(centre, Argb(0, 0, 0));
  // Pixels are packed as ARGB, with blue in the lowest byte and red in bits 16 to 23.
  const int b = static_cast<int>(centre & 0xFF), r = static_cast<int>((centre >> 16) & 0xFF);
  EXPECT_GT(b, r) << "a gem is blue, in colour";
  PictureRasterizer& pictures = canvas->backend().pictures();
  EXPECT_TRUE(pictures.emojiFontOpen()) << "kept for the rest of a frame that draws new pictures";
  // The same sprite at the same size comes from the cache. This paint needs no font, which is what
  // lets the backend close it, and the count of openings stays at 1.
  PaintAndRead(*lib->Find("gem"), 48, 24, 24);
  EXPECT_FALSE(pictures.emojiFontOpen()) << "a frame of cached pictures only closes it";
  EXPECT_EQ(pictures.fontOpens(), 1);
  PaintAndRead(*lib->Find("gem"), 64, 32, 32);
  EXPECT_EQ(pictures.fontOpens(), 2) << "a new size opens it again";
}

TEST_F(SpritePictureTest, MissingEmojiFontFallsBackToTheShape) {
  Sprite gem;
  gem.name = "gem";
  gem.picture = PictureKind::Emoji;
  gem.emoji = U'\U0001F48E';
  LogCapture log;
  PictureRasterizer pictures((dir.path() / "no-such-font.ttf").string());
  // Two sizes are tried, and neither yields a surface. The count below stays at 0 because a font
  // that could not be opened is not counted as an opening.
  EXPECT_EQ(pictures.Rasterize(gem, 32, 32), nullptr);
  EXPECT_EQ(pictures.Rasterize(gem, 48, 48), nullptr);
  EXPECT_TRUE(log.Contains("no-such-font.ttf"));
  EXPECT_TRUE(log.Contains("picture of 'gem'"));
  EXPECT_EQ(pictures.fontOpens(), 0);
}

TEST(ScaleInto, AveragesWithAlphaSoEdgesKeepTheirColour) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(source && target);
  auto* px = static_cast<uint32_t*>(source->pixels);
  px[0] = Argb(255, 255, 255);  // one opaque white pixel, three transparent black ones
  px[1] = 0;
  // The second row is reached through the pitch, in bytes, since a surface row may be longer than
  // its pixels.
  reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(source->pixels) + source->pitch)[0] = 0;
  reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(source->pixels) + source->pitch)[1] = 0;
  ScaleInto(*source, *target, 0, 0, 1, 1);
  // Alpha averages to 255 / 4, rounded to 64, while colour is weighted by alpha and stays 255. A
  // plain average would darken white to 64 as well and give sprites dark edges.
  EXPECT_EQ(PixelAt(*target, 0, 0), Argb(255, 255, 255, 64)) << "a quarter covered, still white";
  SDL_FreeSurface(source);
  SDL_FreeSurface(target);
}

}  // namespace
