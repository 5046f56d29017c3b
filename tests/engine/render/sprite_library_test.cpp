/*
 * Loads sprite definitions from JSON files and checks what the library keeps, refuses and logs.
 * Most tests write files to a temporary directory first and then construct a SpriteLibrary on it,
 * since the constructor does the reading. A LogCapture sees load errors only if it exists before
 * the library does. The last test instead takes the library from the engine and checks the sprites
 * shipped with it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/sprite_library.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::LogCapture;
using engine::render::Sprite;
using engine::render::SpriteLibrary;
using engine::render::SpriteShape;

class SpriteLibraryTest : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // library is constructed.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir.path() / name) << text; }

  test_support::TempDir dir{"ht-sprites"};
  Engine engine;
};

TEST_F(SpriteLibraryTest, ReadsEveryFieldOfAGoodFile) {
  // Some keys differ from the members they fill: "radius" goes to cornerRadius, "points" to
  // starPoints and "bold" to labelBold. The last three entries leave most keys out, so defaults
  // such as the 64 pixel size show.
  Write("items.json", R"({"sprites": {
    "Gold Coin": {"shape": "circle", "size": [48, 40], "fill": "#F5C542", "outline": "#B8860B80",
                  "outlineWidth": 3, "label": "G", "labelColor": "#000000", "bold": false,
                  "labelScale": 0.7, "pixelsPerUnit": 50},
    "box": {"shape": "roundedRect", "fill": "#102030", "radius": 9},
    "pointer": {"shape": "arrow", "direction": "left"},
    "badge": {"shape": "star", "points": 6}
  }})");
  SpriteLibrary lib(engine, dir.string());
  ASSERT_EQ(lib.size(), 4u);
  const Sprite* coin = lib.Find("Gold Coin");
  ASSERT_NE(coin, nullptr) << "names may contain spaces";
  EXPECT_EQ(coin->set, "items");
  EXPECT_EQ(coin->shape, SpriteShape::Circle);
  EXPECT_EQ(coin->size.x, 48.0f);
  EXPECT_EQ(coin->size.y, 40.0f);
  EXPECT_EQ(coin->fill, Color::FromBytes(0xF5, 0xC5, 0x42));
  ASSERT_TRUE(coin->outline.has_value());
  // Eight hex digits carry alpha in the last pair; the six digit fill above is opaque.
  EXPECT_EQ(*coin->outline, Color::FromBytes(0xB8, 0x86, 0x0B, 0x80));
  EXPECT_EQ(coin->outlineWidth, 3.0f);
  EXPECT_EQ(coin->label, "G");
  EXPECT_FALSE(coin->labelBold);
  EXPECT_FLOAT_EQ(coin->labelScale, 0.7f);
  EXPECT_EQ(coin->pixelsPerUnit, 50.0f);
  EXPECT_EQ(lib.Find("box")->cornerRadius, 9.0f);
  EXPECT_EQ(lib.Find("box")->size.x, 64.0f) << "default native size";
  EXPECT_EQ(lib.Find("pointer")->direction, engine::render::ShapeDirection::Left);
  EXPECT_EQ(lib.Find("badge")->starPoints, 6);
  // The set is the file name without its extension, so a lookup in another set misses even though
  // the sprite exists.
  EXPECT_NE(lib.FindInSet("items", "box"), nullptr);
  EXPECT_EQ(lib.FindInSet("other", "box"), nullptr);
}

TEST_F(SpriteLibraryTest, BadFilesAndEntriesAreLoggedAndSkipped) {
  Write("a_broken.json", R"({"sprites": {"lost": {"shape": "rect"}})");  // cut short
  Write("b_wrong_root.json", R"(["rect"])");
  Write("c_mixed.json", R"({"sprites": {
    "fine": {"shape": "hexagon", "fill": "#00FF00"},
    "no shape": {"fill": "#00FF00"},
    "odd shape": {"shape": "blob"},
    "bad colour": {"shape": "rect", "fill": "green"},
    "huge": {"shape": "rect", "size": [100000, 2]},
    "nan size": {"shape": "rect", "size": [10]},
    "long label": {"shape": "rect", "label": "this label is far too long to be drawn inside a sprite, so it is refused"}
  }})");
  // Defines "fine" again as a circle. The hexagon must win, so c_mixed.json has to be read before
  // this file.
  Write("d_dupe.json", R"({"sprites": {"fine": {"shape": "circle"}}})");
  Write("notes.txt", "not a sprite file");
  LogCapture log;
  SpriteLibrary lib(engine, dir.string());
  // Of the seven entries in c_mixed.json one survives: a bad entry costs itself and not its
  // neighbours.
  EXPECT_EQ(lib.Names(), std::vector<std::string>{"fine"});
  EXPECT_EQ(lib.Find("fine")->shape, SpriteShape::Hexagon) << "the first definition is kept";
  EXPECT_TRUE(log.ContainsError("a_broken.json"));
  EXPECT_TRUE(log.ContainsError("b_wrong_root.json"));
  for (const char* name : {"'no shape'", "'odd shape'", "'bad colour'", "'huge'", "'nan size'", "'long label'"})
    EXPECT_TRUE(log.ContainsError(name)) << name;
  EXPECT_TRUE(log.ContainsError("already defined"));
}

TEST_F(SpriteLibraryTest, MissingNameDrawsAMagentaPlaceholderAndLogsOnce) {
  SpriteLibrary lib(engine, dir.string());
  LogCapture log;
  const Sprite& s = lib.Get("nowhere");
  EXPECT_TRUE(s.placeholder);
  EXPECT_EQ(s.fill, Color::FromBytes(255, 0, 255));
  // The second request must return without another error, so that a sprite asked for every frame
  // does not flood the log.
  lib.Get("nowhere");
  int errors = 0;
  for (const auto& r : log.Records())
    if (r.level == engine::LogLevel::Error && r.message.find("'nowhere'") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1);
  // The placeholder is not registered under the missing name, so Find still tells that the sprite
  // does not exist.
  EXPECT_EQ(lib.Find("nowhere"), nullptr);
}

TEST_F(SpriteLibraryTest, ReplacingASpriteKeepsItsAddress) {
  SpriteLibrary lib(engine, dir.string());
  Sprite a;
  a.name = "dot";
  const Sprite* first = &lib.Add(a);
  a.fill = Color::Red();
  // Draw items refer to sprites by plain pointer, so a replacement has to overwrite the object in
  // place; a new object would leave such pointers on the old one.
  const Sprite* second = &lib.Add(a);
  EXPECT_EQ(first, second);
  EXPECT_EQ(lib.Find("dot")->fill, Color::Red());
}

TEST(ShippedSprites, LoadCleanlyAndHaveTheBaseSet) {
  // Set up before the library is requested so that an error logged while it loads is caught.
  LogCapture log;
  Engine engine;
  auto& lib = engine.Get<SpriteLibrary>();
  for (const auto& r : log.Records()) EXPECT_NE(r.level, engine::LogLevel::Error) << r.message;
  for (const char* name : {"ui_panel", "ui_button", "ui_button_green", "ui_button_red", "icon_gold", "icon_gem",
                           "icon_ruby", "icon_stone", "icon_food", "icon_ticket", "circle_white", "square_white",
                           "placeholder"})
    EXPECT_NE(lib.Find(name), nullptr) << name;
}

}  // namespace
