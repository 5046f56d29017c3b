// The example game's rules on their own: which ladder a stored level plays, and how moves end it.
#include "MiniGame/Example/climb.h"  // FIXME: your game's rules

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

using Example::Climb;       // FIXME: your game's names
using Example::ClimbLevel;  // FIXME
using Example::MoveResult;  // FIXME
using Example::Outcome;     // FIXME

TEST(ClimbLevel, EveryStoredLevelPlaysALadder) {
  const struct {
    int32_t level;
    int top;
    int moves;
  } cases[] = {
      {0, 3, 3}, {1, 4, 3}, {4, 7, 5},  // the five ladders
      {5, 3, 3}, {13, 6, 4},            // past the last one: round again
      {-1, 3, 3}, {std::numeric_limits<int32_t>::min(), 3, 3},
      {std::numeric_limits<int32_t>::max(), 5, 4},
  };
  for (const auto& c : cases) {
    const ClimbLevel level = ClimbLevel::ForLevel(c.level);
    EXPECT_EQ(level.top, c.top) << c.level;
    EXPECT_EQ(level.moves, c.moves) << c.level;
  }
}

TEST(Climb, MovesEndTheClimbOnTheTopPastItOrOutOfMoves) {
  const struct {
    int32_t level;
    std::vector<int> steps;
    int rung;
    int movesLeft;
    Outcome outcome;
  } cases[] = {
      {0, {1, 2}, 3, 1, Outcome::Won},
      {0, {2, 2}, 4, 1, Outcome::Lost},        // past the top
      {4, {2, 2, 2, 1}, 7, 1, Outcome::Won},
      {4, {1, 1, 1, 1, 1}, 5, 0, Outcome::Lost},  // out of moves below it
      {4, {1, 1, 1, 2, 2}, 7, 0, Outcome::Won},   // the last move may win
      {1, {2}, 2, 2, Outcome::Playing},
  };
  for (const auto& c : cases) {
    Climb climb(ClimbLevel::ForLevel(c.level));
    for (int rungs : c.steps) EXPECT_EQ(climb.ApplyMove(rungs), MoveResult::Applied);
    EXPECT_EQ(climb.rung(), c.rung) << c.level;
    EXPECT_EQ(climb.movesLeft(), c.movesLeft) << c.level;
    EXPECT_EQ(climb.outcome(), c.outcome) << c.level;
  }
}

TEST(Climb, RefusedStepsChangeNothing) {
  Climb climb(ClimbLevel::ForLevel(1));
  for (int rungs : {0, 3, -1}) EXPECT_EQ(climb.ApplyMove(rungs), MoveResult::Refused) << rungs;
  EXPECT_EQ(climb.rung(), 0);
  EXPECT_EQ(climb.movesLeft(), 3);

  ASSERT_EQ(climb.ApplyMove(2), MoveResult::Applied);
  ASSERT_EQ(climb.ApplyMove(2), MoveResult::Applied);
  ASSERT_EQ(climb.outcome(), Outcome::Won);
  EXPECT_EQ(climb.ApplyMove(1), MoveResult::Refused) << "a finished climb takes no move";
  EXPECT_EQ(climb.rung(), 4);
  EXPECT_EQ(climb.movesLeft(), 1);
}

}  // namespace
