// Every WaterSort deal a player gets can be won: a deal the solver does not prove winnable is
// dealt again, and a breadth-first search of its own (not the game's solver) checks the kept deals
// of the smaller levels over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MiniGame/WaterSort/level_list.h"
#include "MiniGame/WaterSort/winnable_deal.h"
#include "engine/core/random.h"
#include "tests/support/shipped_file.h"

namespace WaterSort {
namespace {

LevelList ShippedLevels() {
  const std::string text = test_support::ShippedFile("water_sort/levels.json");
  std::string error;
  auto list = ReadLevelList(text, "levels.json", error);
  if (!list) ADD_FAILURE() << error;
  return list.value_or(LevelList{});
}

std::string Key(const WaterBoard& board) {
  std::vector<std::string> parts;
  for (const BottleContent& b : board.bottles()) {
    std::string part;
    for (WaterColor c : b.slots) part += static_cast<char>('a' + static_cast<int>(c));
    parts.push_back(part + (b.isFull ? "!" : "."));
  }
  std::sort(parts.begin(), parts.end());
  std::string key;
  for (const std::string& p : parts) key += p;
  return key;
}

// Breadth first over every pour the board allows, up to `limit` positions: 1 won, 0 lost, -1 too big.
int BreadthFirstWinnable(const WaterBoard& start, size_t limit) {
  std::deque<WaterBoard> open{start};
  std::set<std::string> seen{Key(start)};
  while (!open.empty()) {
    const WaterBoard board = open.front();
    open.pop_front();
    const int n = static_cast<int>(board.bottles().size());
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        if (board.bottles()[static_cast<size_t>(i)].isFull || board.Check(i, j).Moves() == 0) continue;
        WaterBoard next = board;
        next.Pour(i, j);
        if (next.outcome() == Outcome::Won) return 1;
        if (next.outcome() != Outcome::Playing || !seen.insert(Key(next)).second) continue;
        if (seen.size() > limit) return -1;
        open.push_back(std::move(next));
      }
  }
  return 0;
}

DrawInclusive DrawFrom(engine::Random& random) {
  return [&random](int lo, int hi) { return random.RangeInclusive(lo, hi); };
}

TEST(WaterSortDeal, AWinnableFirstDealIsKeptAndAnUnwinnableOneIsDealtAgain) {
  // Seeds of a three-colour level whose first deal is, and is not, winnable.
  const WaterLevel level{3, 4, {}};
  int keptSeed = -1, redealtSeed = -1;
  for (int seed = 1; seed < 500 && (keptSeed < 0 || redealtSeed < 0); ++seed) {
    engine::Random random(static_cast<uint64_t>(seed));
    WaterBoard plain;
    plain.StartLevel({level.colorAmount, level.bottleAmount, DrawFrom(random)});
    const SolveResult verdict = Solve(plain).result;
    if (verdict == SolveResult::Winnable && keptSeed < 0) keptSeed = seed;
    if (verdict == SolveResult::Unwinnable && redealtSeed < 0) redealtSeed = seed;
  }
  ASSERT_GE(keptSeed, 0);
  ASSERT_GE(redealtSeed, 0) << "three colours in four bottles is tight enough to be lost";

  struct Case {
    int seed;
    bool firstKept;
  };
  for (const Case c : {Case{keptSeed, true}, Case{redealtSeed, false}}) {
    SCOPED_TRACE(c.seed);
    engine::Random plainRandom(static_cast<uint64_t>(c.seed)), dealRandom(static_cast<uint64_t>(c.seed));
    WaterBoard plain, dealt;
    plain.StartLevel({level.colorAmount, level.bottleAmount, DrawFrom(plainRandom)});
    const DealReport report = DealWinnable(dealt, {level.colorAmount, level.bottleAmount, DrawFrom(dealRandom)});
    EXPECT_EQ(report.verdict, SolveResult::Winnable);
    EXPECT_EQ(report.deals == 1, c.firstKept);
    EXPECT_EQ(Key(dealt) == Key(plain), c.firstKept) << "a winnable first deal is the game's own deal, unchanged";
    EXPECT_EQ(BreadthFirstWinnable(dealt, 2000000), 1);
  }
}

// The kept deal of every level small enough for a breadth-first search is winnable by it, over
// many seeds; every level is proved winnable by the game's solver. HT_DEAL_SEEDS sets the seeds
// (by default 6, and 1 past ten colours, to keep the sanitizer build quick; the closing figures
// used 1000).
TEST(WaterSortDeal, EveryShippedLevelIsDealtWinnable) {
  const char* env = std::getenv("HT_DEAL_SEEDS");
  const LevelList levels = ShippedLevels();
  ASSERT_GT(levels.Count(), 0);
  for (const LevelData& data : levels.listLevels) {
    // By default a few seeds where the search is quick, one where it takes longest.
    const int seeds = env ? std::max(1, std::atoi(env)) : data.colorAmount <= 10 ? 6 : 1;
    int redealt = 0, checked = 0, undecided = 0;
    std::vector<double> millis;
    for (int seed = 1; seed <= seeds; ++seed) {
      engine::Random random(static_cast<uint64_t>(seed) * 7919u + static_cast<uint64_t>(data.level));
      WaterBoard board;
      const auto start = std::chrono::steady_clock::now();
      const DealReport report = DealWinnable(board, {data.colorAmount, data.bottleAmount, DrawFrom(random)});
      millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      redealt += report.deals > 1;
      undecided += report.verdict != SolveResult::Winnable;
      EXPECT_NE(report.verdict, SolveResult::Unwinnable) << "level " << data.level << " seed " << seed;
      if (data.colorAmount <= 5) {
        EXPECT_EQ(BreadthFirstWinnable(board, 3000000), 1) << "level " << data.level << " seed " << seed;
        ++checked;
      }
    }
    std::sort(millis.begin(), millis.end());
    const double p99 = millis[std::min(millis.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(millis.size())))];
    std::printf("level %2d (%2d colours, %2d bottles): %d of %d deals dealt again, %d not proved, %d checked breadth first, deal p99 %.1f ms\n",
                data.level, data.colorAmount, data.bottleAmount, redealt, seeds, undecided, checked, p99);
    EXPECT_EQ(undecided, 0) << "level " << data.level << ": a deal kept without a proof";
  }
}

}  // namespace
}  // namespace WaterSort
