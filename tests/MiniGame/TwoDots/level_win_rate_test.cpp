// How hard the shipped levels are: a simple player driven by the model (it sees the board, never
// the dots to come) plays each level on a hundred seeds of the game's random source. Every level
// is won on at least half of them, and the win rate falls along the list. The figures are
// printed, for the level author.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "MiniGame/TwoDots/dots_player.h"
#include "MiniGame/TwoDots/level_list.h"
#include "engine/core/random.h"
#include "tests/support/shipped_file.h"

namespace TwoDots {
namespace {

constexpr int kSeeds = 100;

LevelList Shipped() {
  const std::string text = test_support::ShippedFile("two_dots/levels.json");
  std::string error;
  auto list = ReadLevelList(text, "levels.json", error);
  EXPECT_TRUE(list) << error;
  return list ? *list : LevelList{};
}

TEST(TwoDotsLevelWinRate, EveryLevelIsWonOnHalfTheSeedsAndTheRateFallsAlongTheList) {
  const LevelList list = Shipped();
  ASSERT_GE(list.Count(), 30);
  std::vector<double> rates;
  for (int i = 0; i < list.Count(); ++i) {
    const LevelData& level = list.levels[static_cast<size_t>(i)];
    int wins = 0;
    int spare = 0;
    int loops = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      engine::Random random(static_cast<uint64_t>(seed));
      const PlayResult result = PlayOut(level, [&](int count) { return random.Range(0, count); });
      wins += result.won ? 1 : 0;
      spare += result.won ? result.movesLeft : 0;
      loops += result.loops;
    }
    rates.push_back(wins / static_cast<double>(kSeeds));
    std::printf("level %2d  %dx%d  %zu colours  %2d moves  %zu quotas  won %3d/%d  moves to spare %4.1f  loops %4.1f\n",
                level.level, level.rows, level.columns, level.spawnableDotTypes.size(), level.numberOfMoves,
                level.dotTypeRequirements.size(), wins, kSeeds, wins ? spare / static_cast<double>(wins) : 0.0,
                loops / static_cast<double>(kSeeds));
    EXPECT_GE(wins, kSeeds / 2) << "level " << level.level;
  }
  // Thirds of the list, each harder than the one before.
  const size_t third = rates.size() / 3;
  auto mean = [&](size_t from) {
    double sum = 0.0;
    for (size_t i = from; i < from + third; ++i) sum += rates[i];
    return sum / static_cast<double>(third);
  };
  EXPECT_GT(mean(0), mean(third));
  EXPECT_GT(mean(third), mean(rates.size() - third));
}

}  // namespace
}  // namespace TwoDots
