// ThreeTiles' deal on its own: pictures in threes, the shuffle's draws, and sprite names.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "MiniGame/ThreeTiles/tile_deal.h"
#include "engine/core/random.h"
#include "tests/MiniGame/ThreeTiles/three_tiles_fixtures.h"

namespace {

using namespace ThreeTiles;
using three_tiles_test::Layers;

// Draws given in order, each checked against the range asked for.
struct ScriptedDraws {
  std::deque<int> values;
  int operator()(int lo, int hi) {
    EXPECT_FALSE(values.empty()) << "a draw more than scripted";
    if (values.empty()) return lo;
    const int v = values.front();
    values.pop_front();
    EXPECT_GE(v, lo);
    EXPECT_LE(v, hi);
    return v;
  }
};

TEST(ThreeTilesDeal, EveryPictureComesInThreesOverTheLevelsTiles) {
  const struct {
    const char* name;
    LevelData level;
  } cases[] = {
      {"12 tiles", Layers({{"###", "###"}, {"######"}})},
      {"3 tiles", Layers({{"#.#", ".#."}})},
      {"a shipped level", three_tiles_test::ShippedLevels().back()},
  };
  for (const auto& c : cases) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      engine::Random random(seed);
      const auto ids = GetTilesIds(c.level, [&](int lo, int hi) { return random.RangeInclusive(lo, hi); });
      ASSERT_TRUE(ids) << c.name;
      ASSERT_EQ(static_cast<int>(ids->size()), c.level.CountTotalTile()) << c.name;
      std::map<int32_t, int> counts;
      for (int32_t id : *ids) ++counts[id];
      for (const auto& [id, count] : counts) {
        EXPECT_GE(id, 1) << c.name;
        EXPECT_LE(id, kPictureCount) << c.name;
        EXPECT_EQ(count % 3, 0) << c.name << " picture " << id;
      }
    }
  }
}

TEST(ThreeTilesDeal, PicturesAreDrawnPerTripleThenShuffledFromTheLastIndexDown) {
  // Six tiles: draws 0 and 35 pick pictures 1 and 36 for a triple each, then the shuffle draws
  // for i = 5 down to 1.
  ScriptedDraws draws{{0, 35, /*i=5*/ 0, /*i=4*/ 4, /*i=3*/ 1, /*i=2*/ 2, /*i=1*/ 0}};
  const auto ids = GetTilesIds(Layers({{"######"}}), std::ref(draws));
  ASSERT_TRUE(ids);
  // [1,1,1,36,36,36] -> swap(5,0) [36,1,1,36,36,1] -> swap(4,4) -> swap(3,1) [36,36,1,1,36,1]
  // -> swap(2,2) -> swap(1,0) [36,36,1,1,36,1]
  EXPECT_EQ(*ids, (std::vector<int32_t>{36, 36, 1, 1, 36, 1}));
  EXPECT_TRUE(draws.values.empty());

  std::vector<int32_t> one{7};
  Shuffle(one, std::ref(draws));  // fewer than two: no draw
  EXPECT_EQ(one, std::vector<int32_t>{7});
}

TEST(ThreeTilesDeal, ALevelNotInThreesGetsNoPictures) {
  ScriptedDraws none;
  EXPECT_FALSE(GetTilesIds(Layers({{"####", "###."}}), std::ref(none)));
  EXPECT_FALSE(GetTilesIds(Layers({{"####"}}), std::ref(none)));
}

TEST(ThreeTilesDeal, EachPictureNamesItsSprite) {
  const struct {
    int32_t id;
    const char* name;
  } cases[] = {{1, "001"}, {7, "007"}, {10, "010"}, {36, "036"}, {0, ""}, {37, ""}, {-7, ""}, {100, ""}};
  for (const auto& c : cases) EXPECT_EQ(SpriteName(c.id), c.name) << c.id;
}

}  // namespace
