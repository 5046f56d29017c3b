// Every TapMaster block a player is dealt can be cleared with its spells: the planner's verdict,
// checked by trying every set of cubes to spell where there are few enough sets, over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "MiniGame/TapMaster/clearable_block.h"
#include "engine/core/random.h"

namespace TapMaster {
namespace {

DrawInclusive DrawFrom(engine::Random& random) {
  return [&random](int a, int b) { return random.RangeInclusive(a, b); };
}

// Whether taps and at most `spells` spells clear the block, tried for every set of cubes to spell
// (taps never block a free cube, so which cubes are spelled is all that matters, not when).
// Gives up (and fails the test) past `limit` sets.
bool TapsClearWithout(CubeBlock block, const std::vector<int>& spelled) {
  for (int id : spelled) block.cube(id).state = CubeState::Removed;
  for (bool tapped = true; tapped;) {
    tapped = false;
    for (int id : block.FreeCubes()) tapped |= block.Tap(id) == TapResult::Flew;
  }
  for (const Cube& c : block.cubes())
    if (c.state == CubeState::Home) return false;
  return true;
}

bool EverySpellSetSearch(const CubeBlock& block, int spells, int64_t limit = 300000) {
  const int n = static_cast<int>(block.cubes().size());
  int64_t tried = 0;
  std::vector<int> chosen;
  std::function<bool(int)> choose = [&](int from) {
    if (++tried > limit) {
      ADD_FAILURE() << "too many spell sets to try";
      return false;
    }
    if (TapsClearWithout(block, chosen)) return true;
    if (static_cast<int>(chosen.size()) == spells) return false;
    for (int id = from; id < n; ++id) {
      chosen.push_back(id);
      if (choose(id + 1)) return true;
      chosen.pop_back();
    }
    return false;
  };
  return choose(0);
}

int64_t SpellSets(int n, int k) {
  int64_t sets = 1, c = 1;
  for (int i = 1; i <= k; ++i) {
    c = c * (n - i + 1) / i;
    sets += c;
  }
  return sets;
}

TEST(TapMasterClearable, TheSpellPlannerCountsWhatACycleTakes) {
  // Two cubes facing each other on one line: no tap frees either, one spell clears both.
  CubeBlock block;
  block.SetCubes({2, 1, 1}, {{0, 0, 0, 0, CubeDirection::Right}, {1, 1, 0, 0, CubeDirection::Left}});
  EXPECT_EQ(SpellsToClear(block), 1);
  EXPECT_TRUE(EverySpellSetSearch(block, 1));
  EXPECT_FALSE(EverySpellSetSearch(block, 0));
  // Both pointing out: taps alone.
  block.SetCubes({2, 1, 1}, {{0, 0, 0, 0, CubeDirection::Left}, {1, 1, 0, 0, CubeDirection::Right}});
  EXPECT_EQ(SpellsToClear(block), 0);
  // The outward fall-back clears any block by taps alone.
  engine::Random random(3);
  block.Spawn({7, 7, 7}, DrawFrom(random));
  PointArrowsOutward(block);
  EXPECT_EQ(SpellsToClear(block), 0);
}

TEST(TapMasterClearable, AClearableFirstBlockIsKeptAndAStuckOneIsMadeAgain) {
  int kept = 0, remade = 0;
  const LevelData size{5, 5, 5};  // one spell: tight enough that some blocks need more
  for (int seed = 1; seed <= 60 && (kept == 0 || remade == 0); ++seed) {
    engine::Random plainRandom(static_cast<uint64_t>(seed)), dealRandom(static_cast<uint64_t>(seed));
    CubeBlock plain, dealt;
    plain.Spawn(size, DrawFrom(plainRandom));
    const BlockReport report = SpawnClearable(dealt, size, DrawFrom(dealRandom));
    const bool firstClearable = EverySpellSetSearch(plain, plain.spellAmount());
    EXPECT_TRUE(EverySpellSetSearch(dealt, dealt.spellAmount())) << "seed " << seed;
    EXPECT_EQ(report.tries == 1, firstClearable) << "seed " << seed << ": the planner and the search disagree";
    if (firstClearable) {
      ++kept;
      for (size_t i = 0; i < plain.cubes().size(); ++i)
        EXPECT_EQ(plain.cubes()[i].direction, dealt.cubes()[i].direction) << "a clearable first block is kept as it is";
    } else {
      ++remade;
    }
  }
  EXPECT_GT(kept, 0);
  EXPECT_GT(remade, 0) << "some blocks need more than their one spell";
}

// Every band of levels over many seeds: no block kept that the planner cannot clear with its
// spells, and those with few enough spell sets confirmed by trying every one. HT_DEAL_SEEDS sets the seeds
// (default 6, to keep the sanitizer build quick; the closing figures used 1000).
TEST(TapMasterClearable, EveryBandIsDealtClearable) {
  const char* env = std::getenv("HT_DEAL_SEEDS");
  const int seeds = env ? std::max(1, std::atoi(env)) : 6;
  for (int level : {0, 5, 20, 50, 80}) {
    int remade = 0, fallbacks = 0, searched = 0;
    std::vector<double> millis;
    for (int seed = 1; seed <= seeds; ++seed) {
      engine::Random random(static_cast<uint64_t>(seed) * 104729u + static_cast<uint64_t>(level));
      const LevelData size = CreateLevelData(level, DrawFrom(random));
      CubeBlock block;
      const auto start = std::chrono::steady_clock::now();
      const BlockReport report = SpawnClearable(block, size, DrawFrom(random));
      millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      remade += report.tries > 1;
      fallbacks += report.fallback;
      EXPECT_LE(SpellsToClear(block), block.spellAmount()) << "level " << level << " seed " << seed;
      if (SpellSets(static_cast<int>(block.cubes().size()), block.spellAmount()) <= 20000) {
        EXPECT_TRUE(EverySpellSetSearch(block, block.spellAmount())) << "level " << level << " seed " << seed;
        ++searched;
      }
    }
    std::sort(millis.begin(), millis.end());
    const double p99 = millis[std::min(millis.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(millis.size())))];
    std::printf("level %2d: %d of %d blocks made again, %d outward fall-backs, %d checked over every spell set, p99 %.2f ms\n", level,
                remade, seeds, fallbacks, searched, p99);
  }
}

}  // namespace
}  // namespace TapMaster
