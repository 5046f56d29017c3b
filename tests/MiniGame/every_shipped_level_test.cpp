// Every level a player can be dealt, of every game, played to a win through the game's own rules
// in their common shape (start a level, apply moves, outcome): with the game's solver where it
// has one, or its recorded winning play, or a player's plain strategy where the rules leave no
// choice that matters.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "MiniGame/BlockPuzzle/block_data.h"
#include "MiniGame/BlockPuzzle/round.h"
#include "MiniGame/Example/climb.h"
#include "MiniGame/TapMaster/cube_block.h"
#include "MiniGame/ThreeTiles/tile_solver.h"
#include "MiniGame/WaterSort/level_list.h"
#include "MiniGame/WaterSort/water_board.h"
#include "MiniGame/WaterSort/water_solver.h"
#include "MiniGame/host/puzzle_rules.h"
#include "tests/support/shipped_file.h"

namespace {

using Communication::Outcome;

// The game's random source stand-in: the same deal for the same seed.
struct Draw {
  explicit Draw(unsigned seed) : engine(seed) {}
  int operator()(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); }
  std::mt19937 engine;
};

template <Communication::PuzzleRules Rules>
void ExpectWon(Rules& rules, const std::vector<typename Rules::Move>& moves) {
  ASSERT_FALSE(moves.empty());
  const Communication::PlayedLine line = Communication::PlayLine(rules, std::span(moves));
  EXPECT_EQ(line.refused, -1) << "move " << line.refused << " was refused";
  EXPECT_EQ(line.outcome, Outcome::Won);
}

TEST(EveryShippedLevel, IsWonThroughItsGamesRules) {
  {
    SCOPED_TRACE("the example game: every ladder, climbed two rungs at a time and one at the end");
    for (int level = 0; level < Example::Climb::kLadders; ++level) {
      SCOPED_TRACE(level);
      Example::Climb climb;
      climb.StartLevel(Example::ClimbLevel::ForLevel(level));
      std::vector<int> moves;
      for (int left = climb.top(); left > 0; left -= left >= 2 ? 2 : 1) moves.push_back(left >= 2 ? 2 : 1);
      ExpectWon(climb, moves);
    }
  }
  {
    SCOPED_TRACE("WaterSort: every entry of the level list, dealt, with the solver's line");
    std::string error;
    const auto list = WaterSort::ReadLevelList(test_support::ShippedFile("water_sort/levels.json"), "levels.json", error);
    ASSERT_TRUE(list) << error;
    ASSERT_GE(list->Count(), 30);
    for (const WaterSort::LevelData& entry : list->listLevels) {
      SCOPED_TRACE("level " + std::to_string(entry.level));
      // A deal can be a dead one; the game is to deal again then. The level must have winnable
      // deals, and the first one found is won.
      WaterSort::WaterBoard board;
      WaterSort::Solution solution;
      for (unsigned seed = 1; seed <= 20 && solution.result != WaterSort::SolveResult::Winnable; ++seed) {
        board.StartLevel({entry.colorAmount, entry.bottleAmount, Draw(seed * 1000u + static_cast<unsigned>(entry.level))});
        solution = WaterSort::Solve(board, 2000000);
      }
      ASSERT_EQ(solution.result, WaterSort::SolveResult::Winnable);
      std::vector<WaterSort::PourMove> moves;
      for (auto [from, to] : solution.moves) moves.push_back({from, to});
      ExpectWon(board, moves);
    }
  }
  {
    SCOPED_TRACE("TapMaster: levels of every size band, cleared by tapping free cubes, a spell when none is");
    // A block can lock up past its spells; the game is to make it again then. Every band must
    // make clearable blocks, and the first one made is cleared.
    for (int32_t level : {0, 1, 10, 11, 20, 30, 31, 70, 71, 90}) {
      SCOPED_TRACE("level " + std::to_string(level));
      TapMaster::CubeBlock block;
      std::vector<TapMaster::TapMove> moves;
      bool clearable = false;
      for (unsigned seed = 1; seed <= 20 && !clearable; ++seed) {
        Draw draw(seed * 1000u + static_cast<unsigned>(level));
        block.StartLevel({TapMaster::CreateLevelData(level, std::ref(draw)), std::ref(draw)});
        // The strategy, worked out on a copy: the moves it takes are then played on the block.
        TapMaster::CubeBlock plan = block;
        moves.clear();
        for (size_t guard = 0; guard <= block.cubes().size() && plan.outcome() == Outcome::Playing; ++guard) {
          const std::vector<int> free = plan.FreeCubes();
          TapMaster::TapMove move{free.empty() ? -1 : free.front(), free.empty()};
          if (free.empty())
            for (const TapMaster::Cube& cube : plan.cubes())
              if (cube.state == TapMaster::CubeState::Home) move.id = cube.ID;
          if (plan.ApplyMove(move) == Communication::MoveResult::Refused) break;  // locked, no spell left
          moves.push_back(move);
        }
        clearable = plan.outcome() == Outcome::Won;
      }
      ASSERT_TRUE(clearable);
      ExpectWon(block, moves);
    }
  }
  {
    SCOPED_TRACE("ThreeTiles: every shipped level, dealt as a start deals it, with the solver's line");
    for (int n = 0;; ++n) {
      const std::string relative = "three_tiles/level_" + std::to_string(n) + ".json";
      const std::string text = test_support::ShippedFile(relative);
      if (text.empty()) {
        EXPECT_GE(n, 30);
        break;
      }
      SCOPED_TRACE(relative);
      const ThreeTiles::LevelData level = ThreeTiles::ReadLevel(text, relative);
      Draw draw(1000u + static_cast<unsigned>(n));
      const ThreeTiles::Deal deal = ThreeTiles::DealClearable(level, std::ref(draw));
      ASSERT_EQ(deal.solution.result, ThreeTiles::SolveResult::Clearable);
      ThreeTiles::TileBoard board(level, {});
      board.StartLevel({level, deal.ids});
      std::vector<ThreeTiles::TileMove> moves;
      for (int tile : deal.solution.moves) moves.push_back({tile});
      ExpectWon(board, moves);
    }
  }
  {
    SCOPED_TRACE("the block puzzle: every shipped level with its recorded winning play");
    const BlockPuzzle::ShapeCatalogue shapes = BlockPuzzle::ReadShapes(test_support::ShippedFile("block_puzzle/shapes.json"), "shapes.json");
    const std::vector<BlockPuzzle::LevelDefinition> levels =
        BlockPuzzle::ReadLevels(test_support::ShippedFile("block_puzzle/levels.json"), "levels.json", shapes);
    const auto solutions = nlohmann::json::parse(test_support::ShippedFile("block_puzzle/solutions.json")).at("solutions");
    ASSERT_GE(levels.size(), 30u);
    ASSERT_EQ(solutions.size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
      SCOPED_TRACE("level " + std::to_string(i));
      BlockPuzzle::Round round;
      round.StartLevel(levels[i]);
      std::vector<BlockPuzzle::DropMove> moves;
      for (const auto& drop : solutions[i]) moves.push_back({drop.at(0), drop.at(1), drop.at(2)});
      ExpectWon(round, moves);
    }
  }
}

// The shape's promise that a refused move changes nothing, for each game's model.
TEST(EveryShippedLevel, ARefusedMoveChangesNothing) {
  Example::Climb climb(Example::ClimbLevel::ForLevel(2));
  EXPECT_EQ(climb.ApplyMove(3), Communication::MoveResult::Refused);
  EXPECT_EQ(climb.rung(), 0);

  WaterSort::WaterBoard board;
  board.StartLevel({2, 4, Draw(7)});
  auto contents = [&board] {
    std::vector<std::pair<std::array<WaterSort::WaterColor, WaterSort::kMaxWater>, bool>> all;
    for (const WaterSort::BottleContent& bottle : board.bottles()) all.emplace_back(bottle.slots, bottle.isFull);
    return all;
  };
  const auto before = contents();
  EXPECT_EQ(board.ApplyMove({2, 3}), Communication::MoveResult::Refused) << "empty onto empty moves nothing";
  EXPECT_EQ(board.ApplyMove({0, 0}), Communication::MoveResult::Refused);
  EXPECT_EQ(contents(), before);

  Draw draw(3);
  TapMaster::CubeBlock block;
  block.StartLevel({TapMaster::CreateLevelData(40, std::ref(draw)), std::ref(draw)});
  int blocked = -1;
  for (const TapMaster::Cube& cube : block.cubes())
    if (!block.IsFree(cube.ID)) blocked = cube.ID;
  ASSERT_GE(blocked, 0);
  EXPECT_EQ(block.ApplyMove({blocked, false}), Communication::MoveResult::Refused);
  EXPECT_EQ(block.levelTarget(), 125);
  EXPECT_EQ(block.ApplyMove({blocked, true}), Communication::MoveResult::Applied) << "a spell removes it";
  EXPECT_EQ(block.ApplyMove({blocked, false}), Communication::MoveResult::Refused) << "gone already";
  EXPECT_EQ(block.ApplyMove({0, true}), Communication::MoveResult::Refused) << "no spell left";
  EXPECT_EQ(block.levelTarget(), 124);
  EXPECT_EQ(block.spellAmount(), 0);

  // One tile over three: a covered one takes no tap, nor does a tile already in the tray.
  ThreeTiles::TileBoard tiles(ThreeTiles::ReadLevel(R"({"layers": [["###", "#.#"], ["#."]]})", "t.json"),
                              {1, 1, 1, 2, 2, 2});
  EXPECT_EQ(tiles.ApplyMove({0}), Communication::MoveResult::Refused) << "covered";
  EXPECT_EQ(tiles.ApplyMove({5}), Communication::MoveResult::Applied);
  EXPECT_EQ(tiles.ApplyMove({5}), Communication::MoveResult::Refused) << "in the tray";
  EXPECT_EQ(tiles.tray(), std::vector<int>{5});
  EXPECT_EQ(tiles.boardTiles().size(), 5u);
}

}  // namespace
