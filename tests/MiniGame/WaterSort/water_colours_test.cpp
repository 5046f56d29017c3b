// WaterSort's liquids are told apart by colour alone, and a level may hold all sixteen drawn
// colours at once: every pair of them, and each against the empty glass and the board, must read
// apart at a glance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGame/WaterSort/water_board.h"
#include "MiniGame/host/piece_colours.h"
#include "engine/render/sprite_library.h"

namespace WaterSort {
namespace {

engine::Color ToColor(WaterRgba c) { return engine::Color::FromBytes(c.r, c.g, c.b, 255); }

engine::Color Over(engine::Color top, engine::Color below) {
  const float a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1.0f};
}

TEST(WaterColours, EveryPairTheDrawCanGiveStandsApartAndApartFromTheGlassAndTheBoard) {
  engine::render::SpriteLibrary sprites(std::string(HT_SOURCE_DIR) + "/data/sprites");
  const engine::Color board = sprites.Get("water_sort_bg").fill;
  const engine::Color emptyGlass = Over(sprites.Get("water_sort_glass").fill, board);
  std::vector<engine::Color> drawn;
  for (int i = 1; i <= kDrawnColors; ++i) drawn.push_back(ToColor(ColorOf(static_cast<WaterColor>(i))));
  const std::vector<engine::Color> drawnOn{emptyGlass, board};
  engine::ClosestColours closest;
  EXPECT_TRUE(Communication::PieceColoursStandApart(drawn, drawnOn, &closest))
      << "colours " << closest.first << " and " << closest.second << " (extra " << closest.extra << ") differ by only "
      << closest.difference;

  // The colours players could not tell apart fail the same check.
  using C = engine::Color;
  EXPECT_FALSE(Communication::PieceColoursStandApart(std::vector<C>{C::FromBytes(202, 23, 8), C::FromBytes(147, 31, 26)}, drawnOn))
      << "two reds";
  EXPECT_FALSE(Communication::PieceColoursStandApart(std::vector<C>{C::FromBytes(101, 101, 103)}, drawnOn))
      << "a grey like the empty glass";
  EXPECT_FALSE(Communication::PieceColoursStandApart(std::vector<C>{C::FromBytes(0, 81, 84)}, drawnOn))
      << "a dark teal on the dark board";
}

}  // namespace
}  // namespace WaterSort
