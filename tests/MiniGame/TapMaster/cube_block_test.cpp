// TapMaster's rules on their own: block sizes and spells per level, the arrow pass, taps, spells,
// the restart and the win.
#include "MiniGame/TapMaster/cube_block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace {

using namespace TapMaster;

// Checks the block rules with no engine or scene, with blocks either drawn by Spawn or laid out by
// hand through SetCubes. Random draws come from a seeded generator wrapped as the callback that
// CreateLevelData and Spawn take, so a run can be repeated. The callback holds the generator by
// reference: it must outlive the callback, and successive draws carry on from one another. Play
// then goes through FreeCubes, ArmSpell and Tap, and the tests follow it by the tap's result, the
// cubes left in levelTarget and won().
DrawInclusive Seeded(std::mt19937& rng) {
  return [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
}

// Two cubes on one line whose arrows point at each other.
bool Facing(const Cube& a, const Cube& b) {
  // Past this check both arrows lie on the same axis, so the step of a alone is enough below. It
  // also keeps a cube from facing itself.
  if (a.direction != Opposite(b.direction)) return false;
  const GridStep da = DirectionVector(a.direction);
  const int dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  // Only the axis a points along has a nonzero step, so one of the three terms does the work and
  // the other two hold trivially: for an arrow along x, dy and dz must be 0.
  const bool onLine = (da.x == 0 || (dy == 0 && dz == 0)) && (da.y == 0 || (dx == 0 && dz == 0)) &&
                      (da.z == 0 || (dx == 0 && dy == 0));
  // The sign tells whether b lies ahead of a. Right at x = 0 and Left at x = 1 give 1 * 1 > 0,
  // facing; Left at 0 and Right at 1 give 1 * -1 < 0, pointing apart. Distance and cubes in
  // between do not matter.
  return onLine && dx * da.x + dy * da.y + dz * da.z > 0;
}

TEST(TapMasterLevel, SizesAndSpellsFollowTheLevelBands) {
  const struct {
    int32_t level;
    // Inclusive bounds per axis, in the order x, y, z. Level 0 has a size of its own, and negative
    // levels fall in with levels 1 to 10.
    int lo[3], hi[3];
  } bands[] = {
      {0, {2, 1, 2}, {2, 1, 2}},         {1, {2, 2, 2}, {2, 2, 3}},       {10, {2, 2, 2}, {2, 2, 3}},
      {-7, {2, 2, 2}, {2, 2, 3}},        {std::numeric_limits<int32_t>::min(), {2, 2, 2}, {2, 2, 3}},
      {11, {3, 3, 3}, {5, 5, 5}},        {30, {3, 3, 3}, {5, 5, 5}},      {31, {5, 5, 5}, {5, 5, 5}},
      {70, {5, 5, 5}, {5, 5, 5}},        {71, {6, 6, 6}, {7, 7, 7}},      {1000, {6, 6, 6}, {7, 7, 7}},
      {std::numeric_limits<int32_t>::max(), {6, 6, 6}, {7, 7, 7}},
  };
  std::mt19937 rng(7);
  for (const auto& band : bands) {
    bool seenLo[3] = {}, seenHi[3] = {};
    for (int seed = 0; seed < 200; ++seed) {
      const LevelData level = CreateLevelData(band.level, Seeded(rng));
      const int counts[3] = {level.countX, level.countY, level.countZ};
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(counts[axis], band.lo[axis]) << band.level;
        EXPECT_LE(counts[axis], band.hi[axis]) << band.level;
        // Both ends have to turn up within the 200 draws, so a range that is too narrow fails as
        // well as one that is too wide. Where lo equals hi, one draw sets both flags.
        seenLo[axis] |= counts[axis] == band.lo[axis];
        seenHi[axis] |= counts[axis] == band.hi[axis];
      }
    }
    for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(seenLo[axis] && seenHi[axis]) << band.level << " axis " << axis;
  }
}

TEST(TapMasterLevel, SpellsByBlockSize) {
  const struct {
    // The pairs 149/150, 215/216 and 342/343 stand on either side of a step. Some totals are real
    // blocks: 125 is 5 x 5 x 5, 216 is 6 x 6 x 6, 294 is 6 x 7 x 7 and 343 is 7 x 7 x 7.
    int total, spells;
  } cases[] = {{4, 1}, {12, 1}, {125, 1}, {149, 1}, {150, 2}, {215, 2}, {216, 3}, {294, 3}, {342, 3}, {343, 4}};
  for (const auto& c : cases) EXPECT_EQ(SpellsFor(c.total), c.spells) << c.total;
}

TEST(TapMasterBlock, CubesRunLayerByLayerWithYInnermost) {
  std::mt19937 rng(1);
  CubeBlock block;
  block.Spawn({2, 3, 2}, Seeded(rng));
  ASSERT_EQ(block.cubes().size(), 12u);
  // For this size the ID is (z * 2 + x) * 3 + y, so the cube at x 0, y 2, z 1 has ID 8. The same
  // number is its index in cubes(), which other tests rely on.
  int id = 0;
  for (int z = 0; z < 2; ++z)
    for (int x = 0; x < 2; ++x)
      for (int y = 0; y < 3; ++y, ++id) {
        const Cube& cube = block.cubes()[static_cast<size_t>(id)];
        EXPECT_EQ(cube.ID, id);
        EXPECT_EQ(cube.x, x);
        EXPECT_EQ(cube.y, y);
        EXPECT_EQ(cube.z, z);
      }
  EXPECT_EQ(block.levelTarget(), 12);
  EXPECT_EQ(block.spellAmount(), 1);
}

TEST(TapMasterBlock, CheckingDirTakesTheArrowOfTheOppositeCubeOnItsLine) {
  const struct {
    CubeDirection first;
    CubeDirection second;  // the other cube on the vertical line
    CubeDirection expected;
  } cases[] = {
      {CubeDirection::Up, CubeDirection::Down, CubeDirection::Down},
      {CubeDirection::Up, CubeDirection::Left, CubeDirection::Up},    // sideways: no effect
      {CubeDirection::Up, CubeDirection::Up, CubeDirection::Up},
      {CubeDirection::Front, CubeDirection::Down, CubeDirection::Front},  // not on its line
  };
  for (const auto& c : cases) {
    CubeBlock block;
    // A column of two: cube 0 at the bottom, cube 1 above it. Only cube 0 goes through the pass,
    // so in the first case it turns from Up to Down and both then point the same way.
    block.SetCubes({1, 2, 1}, {{0, 0, 0, 0, c.first}, {1, 0, 1, 0, c.second}});
    block.CheckingDir(block.cube(0));
    EXPECT_EQ(block.cubes()[0].direction, c.expected) << DirectionName(c.first) << "/" << DirectionName(c.second);
  }
}

// Over many seeds and every band: no two arrows on an axis line face each other, and how often a
// block starts with no free cube (the spells are the way out then).
TEST(TapMasterBlock, GeneratedBlocksHaveNoFacingArrows) {
  // Levels on both sides of the band edges 0/1, 10/11, 30/31 and 70/71, with one far up and one
  // negative.
  const int32_t levels[] = {0, 1, 10, 11, 30, 31, 70, 71, 1000, -3};
  std::mt19937 rng(2026);
  int blocks = 0, stuckAtStart = 0, stuckInPlay = 0;
  ASSERT_TRUE(Facing({0, 0, 0, 0, CubeDirection::Front}, {1, 0, 0, 3, CubeDirection::Back}));  // the check bites
  ASSERT_FALSE(Facing({0, 0, 0, 0, CubeDirection::Front}, {1, 1, 0, 3, CubeDirection::Back}));
  for (int32_t levelNumber : levels)
    for (int seed = 0; seed < 60; ++seed) {
      const LevelData level = CreateLevelData(levelNumber, Seeded(rng));
      CubeBlock block;
      block.Spawn(level, Seeded(rng));
      ASSERT_EQ(block.levelTarget(), level.total());
      ASSERT_EQ(block.spellAmount(), SpellsFor(level.total()));
      const std::vector<Cube>& cubes = block.cubes();
      // Compares all ordered pairs, so the work grows with the square of the block: 343 cubes make
      // 117,649 checks for a single block.
      for (const Cube& a : cubes)
        for (const Cube& b : cubes)
          ASSERT_FALSE(Facing(a, b)) << "level " << levelNumber << " cubes " << a.ID << " and " << b.ID;
      ++blocks;
      if (block.FreeCubes().empty()) ++stuckAtStart;
      // Tapping free cubes only, until none is left.
      for (std::vector<int> free = block.FreeCubes(); !free.empty(); free = block.FreeCubes())
        for (int id : free) ASSERT_EQ(block.Tap(id), TapResult::Flew);
      // The loop ends when no cube is free, which happens on a cleared block or on one whose
      // remaining cubes hold each other. Blocks stuck at the start are therefore counted here too.
      if (!block.won()) ++stuckInPlay;
    }
  std::printf("[ tapmaster ] of %d generated blocks, %d start with no free cube and %d cannot be cleared by taps alone\n",
              blocks, stuckAtStart, stuckInPlay);
  // Blocks that start stuck are allowed, since a spell can open them; the test only refuses that
  // all of them do.
  EXPECT_LT(stuckAtStart, blocks);
}

// A line of three along x: 0 -> Right, 1 -> Right, 2 -> Left would face 1, so a row the pass left
// alone is built by hand.
CubeBlock Row(std::vector<CubeDirection> arrows) {
  std::vector<Cube> cubes;
  // The index serves as both ID and x, so Tap(i) reaches the i-th arrow from the left.
  for (size_t i = 0; i < arrows.size(); ++i) cubes.push_back({static_cast<int>(i), static_cast<int>(i), 0, 0, arrows[i]});
  CubeBlock block;
  // SetCubes keeps the arrows as given, which lets a test build the facing pairs that Spawn does
  // not leave behind.
  block.SetCubes({static_cast<int>(arrows.size()), 1, 1}, cubes);
  return block;
}

TEST(TapMasterPlay, ABlockedCubeStaysAndAFlownOneNoLongerBlocks) {
  CubeBlock block = Row({CubeDirection::Right, CubeDirection::Right, CubeDirection::Up});
  EXPECT_EQ(block.Tap(0), TapResult::Blocked);  // cube 1 stands in the way
  // A blocked tap costs nothing: the count of cubes left stays at three.
  EXPECT_EQ(block.levelTarget(), 3);
  EXPECT_EQ(block.Tap(1), TapResult::Blocked);  // cube 2 does, though it points elsewhere
  EXPECT_EQ(block.Tap(2), TapResult::Flew);
  EXPECT_EQ(block.Tap(2), TapResult::Ignored);  // gone: takes no tap
  EXPECT_EQ(block.Tap(1), TapResult::Flew);
  EXPECT_FALSE(block.won());
  EXPECT_EQ(block.Tap(0), TapResult::Flew);
  EXPECT_TRUE(block.won());
  // An ID outside the row is answered with Ignored, the same as a cube that has gone.
  EXPECT_EQ(block.Tap(7), TapResult::Ignored);
}

TEST(TapMasterPlay, ASpellRemovesABlockedCubeAndCanWin) {
  CubeBlock block = Row({CubeDirection::Right, CubeDirection::Left});  // facing: both stuck
  EXPECT_EQ(block.FreeCubes(), std::vector<int>{});
  EXPECT_TRUE(block.ArmSpell());
  EXPECT_EQ(block.Tap(0), TapResult::Spelled);
  // The spell is spent by the tap that uses it, and that tap also disarms it.
  EXPECT_EQ(block.spellAmount(), 0);
  EXPECT_FALSE(block.deleteClickable());
  EXPECT_FALSE(block.spellReady());
  EXPECT_FALSE(block.ArmSpell());  // none left: the button only goes dead
  EXPECT_EQ(block.Tap(1), TapResult::Flew);  // its way is clear now
  EXPECT_TRUE(block.won());

  CubeBlock last = Row({CubeDirection::Right, CubeDirection::Left});
  ASSERT_EQ(last.Tap(1), TapResult::Blocked);
  // Turning the arrow by hand lets cube 1 fly off without a spell, so the only spell is still
  // there for the last cube.
  last.cube(1).direction = CubeDirection::Right;
  ASSERT_EQ(last.Tap(1), TapResult::Flew);
  ASSERT_TRUE(last.ArmSpell());
  EXPECT_EQ(last.Tap(0), TapResult::Spelled);  // the last cube, by a spell
  EXPECT_TRUE(last.won());
}

TEST(TapMasterPlay, CancelLeavesAnOrdinaryTapAndTheSpellsUnchanged) {
  CubeBlock block = Row({CubeDirection::Right, CubeDirection::Left});
  ASSERT_TRUE(block.ArmSpell());
  block.CancelSpell();
  // Blocked instead of Spelled shows that the tap went through the ordinary rule again.
  EXPECT_EQ(block.Tap(0), TapResult::Blocked);
  EXPECT_EQ(block.spellAmount(), 1);
  EXPECT_TRUE(block.deleteClickable());
}

TEST(TapMasterPlay, RestartBringsEveryCubeHomeWithItsArrowAndTheSpellsBack) {
  std::mt19937 rng(5);
  CubeBlock block;
  block.Spawn({5, 5, 5}, Seeded(rng));
  // A copy, because the taps and the restart below change the block's own cubes.
  const std::vector<Cube> before = block.cubes();
  ASSERT_TRUE(block.ArmSpell());
  ASSERT_EQ(block.Tap(3), TapResult::Spelled);
  // Cubes now leave by tap as well as by spell, so the restart has to bring back both kinds.
  for (int id : block.FreeCubes()) block.Tap(id);
  block.Restart();
  EXPECT_EQ(block.levelTarget(), 125);
  EXPECT_EQ(block.spellAmount(), 1);
  EXPECT_TRUE(block.deleteClickable());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(block.cubes()[i].direction, before[i].direction);
    EXPECT_EQ(block.cubes()[i].state, CubeState::Home);
  }
}

}  // namespace
