// Colour alone tells TwoDots' dots apart: on every shipped level, the dots its pool can draw
// stand clearly apart from each other and from the board they lie on, as they are drawn (the
// sprites), and each sprite wears its colour's tint, so the chain's line matches its dots.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "MiniGame/TwoDots/level_list.h"
#include "MiniGame/TwoDots/requirement_bar.h"
#include "MiniGame/host/piece_colours.h"
#include "engine/render/sprite_library.h"
#include "tests/support/shipped_file.h"

namespace TwoDots {
namespace {

TEST(TwoDotsPalette, EveryLevelsDotsStandApartOnTheBoardAndWearTheirTint) {
  engine::render::SpriteLibrary sprites(std::string(HT_SOURCE_DIR) + "/data/sprites");
  const std::string text = test_support::ShippedFile("two_dots/levels.json");
  std::string error;
  const auto list = ReadLevelList(text, "levels.json", error);
  ASSERT_TRUE(list) << error;
  const engine::render::Sprite* board = sprites.Find("two_dots/background");
  ASSERT_TRUE(board);
  for (const LevelData& level : list->levels) {
    SCOPED_TRACE("level " + std::to_string(level.level));
    std::vector<engine::Color> colours;
    for (DotType type : std::set<DotType>(level.spawnableDotTypes.begin(), level.spawnableDotTypes.end())) {
      const engine::render::Sprite* dot = sprites.Find(DotSpriteKey(type));
      ASSERT_TRUE(dot) << DotSpriteKey(type);
      const DotTint tint = DotTypeColor(type);
      EXPECT_NEAR(dot->fill.r, tint.r, 0.01f);
      EXPECT_NEAR(dot->fill.g, tint.g, 0.01f);
      EXPECT_NEAR(dot->fill.b, tint.b, 0.01f);
      colours.push_back(dot->fill);
    }
    engine::ClosestColours closest;
    EXPECT_TRUE(Communication::PieceColoursStandApart(colours, std::vector<engine::Color>{board->fill}, &closest))
        << "colours " << closest.first << " and " << closest.second << " (extra " << closest.extra << ") differ by only "
        << closest.difference;
  }
}

}  // namespace
}  // namespace TwoDots
