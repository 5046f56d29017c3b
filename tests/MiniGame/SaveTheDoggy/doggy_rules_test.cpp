// SaveTheDoggy's plain models, by tables: the stroke and its blocking, the ink gauge and stars,
// the attempt and its countdown, a hive's schedule, a bee's steering and the level mapping.
#include "MiniGame/SaveTheDoggy/doggy_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace SaveTheDoggy {
namespace {

// A world with one blocker: the box x in [2, 3] (a dog, say), any y.
StrokeQueries WallAt2To3() {
  auto inside = [](Vec2 p) { return p.x >= 2.0f && p.x <= 3.0f; };
  return {[inside](Vec2 a, Vec2 b) {
            for (int i = 0; i <= 100; ++i) {
              const float t = static_cast<float>(i) / 100.0f;
              if (inside({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t})) return true;
            }
            return false;
          },
          inside};
}
StrokeQueries Open() {
  return {[](Vec2, Vec2) { return false; }, [](Vec2) { return false; }};
}

TEST(Stroke, TheOutlineIsABandAroundThePointsAfterTheFirst) {
  Stroke s(0.15f);
  s.Press();
  for (Vec2 p : {Vec2{1, 1}, Vec2{2, 1}, Vec2{2, 2}}) s.Hold(p, Open());
  ASSERT_EQ(s.points().size(), 3u);
  const std::vector<Vec2> expected = {{2.15f, 2}, {2, 0.85f}, {2, 1.15f}, {1.85f, 2}};
  ASSERT_EQ(s.outline().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(s.outline()[i].x, expected[i].x, 1e-6f) << i;
    EXPECT_NEAR(s.outline()[i].y, expected[i].y, 1e-6f) << i;
  }
  EXPECT_TRUE(s.CanFinish());
  EXPECT_EQ(s.segments(), 2);
}

TEST(Stroke, PointsTakenAndSkipped) {
  struct Case {
    const char* name;
    std::vector<Vec2> held;
    size_t points;
    int inkDrops;
  };
  const Case cases[] = {
      {"a tap", {{1, 1}}, 1, 1},
      {"a finger resting still", {{1, 1}, {1, 1}, {1, 1}}, 1, 1},
      {"closer than 0.1 is skipped", {{1, 1}, {1.05f, 1}, {1.09f, 1}, {1.21f, 1}}, 2, 2},
      {"the origin is never added, yet uses ink", {{-0.5f, 0}, {0, 0}, {0.5f, 0}}, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stroke s(0.15f);
    s.Press();
    int drops = 0;
    for (Vec2 p : c.held) drops += s.Hold(p, Open());
    EXPECT_EQ(s.points().size(), c.points);
    EXPECT_EQ(drops, c.inkDrops);
  }
  Stroke tap(0.15f);
  tap.Press();
  tap.Hold({1, 1}, Open());
  EXPECT_FALSE(tap.CanFinish());  // a single tap finishes no stroke
  tap.Press();                    // and the next press starts again
  EXPECT_TRUE(tap.points().empty());
}

TEST(Stroke, ABlockerStopsTheLineWhichResumesFromItsLastFreePointOverFreeSpace) {
  Stroke s(0.15f);
  s.Press();
  int drops = 0;
  drops += s.Hold({0.5f, 0}, WallAt2To3());
  drops += s.Hold({1.5f, 0}, WallAt2To3());
  drops += s.Hold({2.5f, 0}, WallAt2To3());  // into the dog: blocked
  EXPECT_TRUE(s.isBlocked());
  EXPECT_EQ(s.points().back(), (Vec2{1.5f, 0}));
  drops += s.Hold({2.6f, 0}, WallAt2To3());  // still over it: nothing
  drops += s.Hold({3.5f, 0}, WallAt2To3());  // past it, free: resumes at the last free point
  EXPECT_FALSE(s.isBlocked());
  EXPECT_EQ(s.points().size(), 3u);
  EXPECT_EQ(s.points().back(), (Vec2{1.5f, 0}));
  EXPECT_EQ(drops, 2);  // resuming uses no ink
  // The next point's segment would cross the dog: blocked again, nothing crosses it.
  s.Hold({3.6f, 0}, WallAt2To3());
  EXPECT_TRUE(s.isBlocked());
  for (Vec2 p : s.points()) EXPECT_FALSE(p.x >= 2.0f && p.x <= 3.0f);
  // Going round it is free.
  s.Hold({1.5f, 2.0f}, Open());
  s.Hold({1.6f, 3.0f}, Open());
  EXPECT_EQ(s.points().back(), (Vec2{1.6f, 3.0f}));
}

TEST(InkGauge, StarsGoOutAfter84_167And250DropsAndTheGaugeEmptiesAt334) {
  struct Case {
    int drops;
    int starsLit;
  };
  const Case cases[] = {{0, 3}, {83, 3}, {84, 2}, {166, 2}, {167, 1}, {249, 1}, {250, 0}, {333, 0}, {334, 0}};
  for (const Case& c : cases) {
    InkGauge g;
    for (int i = 0; i < c.drops; ++i) g.Drop();
    EXPECT_EQ(g.StarsLit(), c.starsLit) << c.drops << " drops";
    if (c.drops == 333) {
      EXPECT_GT(g.value(), 0.0f);
    }
    if (c.drops == 334) {
      EXPECT_EQ(g.value(), 0.0f);
    }
  }
}

TEST(Attempt, CountdownWinLossAndWhatComesAfter) {
  Attempt a;
  EXPECT_EQ(a.Text(), "15");
  EXPECT_FALSE(a.StrokeDone(false));  // no level loaded: no stroke is taken
  EXPECT_EQ(a.state(), AttemptState::Drawing);
  ASSERT_TRUE(a.StrokeDone(true));
  EXPECT_EQ(a.Text(), "15");
  std::vector<std::string> seen{a.Text()};
  bool won = false;
  for (int frame = 0; frame < 1000 && !won; ++frame) {
    won = a.Tick(1.0f / 60.0f);
    if (a.Text() != seen.back()) seen.push_back(a.Text());
  }
  ASSERT_TRUE(won);
  std::vector<std::string> countdown;
  for (int i = 15; i >= 0; --i) countdown.push_back(std::to_string(i));
  EXPECT_EQ(seen, countdown);
  EXPECT_FALSE(a.DogLost());  // a sting after the win changes nothing
  EXPECT_EQ(a.state(), AttemptState::Won);

  a.Reset();  // try again / next level
  ASSERT_TRUE(a.StrokeDone(true));
  EXPECT_FALSE(a.Tick(14.9f));
  EXPECT_TRUE(a.DogLost());  // lost a moment before the end
  EXPECT_FALSE(a.Tick(1.0f));  // no win follows
  EXPECT_FALSE(a.DogLost());   // a second dog is not a second loss
  EXPECT_EQ(a.state(), AttemptState::Lost);
}

TEST(Attempt, CountdownTextOfTheFill) {
  struct Case {
    float fill;
    std::optional<std::string> text;
  };
  const Case cases[] = {{1.0f, "16"}, {0.9999f, "15"}, {14.0f / 15.0f, "15"}, {0.001f, "1"}, {0.0f, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(CountdownText(c.fill), c.text) << c.fill;
}

TEST(HiveSchedule, NineBeesAtFifthsOfASecondAndNeverATenth) {
  HiveSchedule h;
  EXPECT_EQ(h.Advance(1.0f), 0);  // not started
  h.Start();
  std::vector<int> spawnFrames;
  for (int frame = 0; frame < 600; ++frame)
    for (int n = h.Advance(frame == 0 ? 0.0f : 0.02f); n > 0; --n) spawnFrames.push_back(frame);
  EXPECT_EQ(spawnFrames, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(h.beeCount(), 9);
  HiveSchedule fresh;  // a reset level brings fresh hives that start from zero
  fresh.Start();
  EXPECT_EQ(fresh.Advance(0.0f), 1);
  EXPECT_EQ(fresh.Advance(5.0f), 8);
}

TEST(BeeSteering, WandersThreeSecondsThenHomesAndWithoutADogOnlyWanders) {
  const float dt = 0.5f;
  BeeSteering bee(0, {0, 1});
  for (int i = 0; i < 5; ++i) {  // 2.5 s
    const Steer s = bee.Update(dt, {0, 0}, Vec2{3, 0});
    EXPECT_NEAR(s.force.y, 1.0f, 1e-6f);  // 2 x 0.5 along its direction
    EXPECT_NEAR(s.facingDegrees, 90.0f, 1e-4f);
  }
  EXPECT_EQ(bee.Update(dt, {0, 0}, Vec2{3, 0}).force, (Vec2{}));  // 3 s: switches, from the next frame
  EXPECT_TRUE(bee.isFlyingToDog());
  const Steer home = bee.Update(dt, {0, 0}, Vec2{3, 4});
  EXPECT_NEAR(home.force.x, 3.0f, 1e-5f);  // 10 x 0.5 along (0.6, 0.8)
  EXPECT_NEAR(home.force.y, 4.0f, 1e-5f);

  BeeSteering lonely(-1, {1, 0});  // a hive in a level with no dogs
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(lonely.Update(dt, {0, 0}, std::nullopt).force.x, 1.0f, 1e-6f);
  EXPECT_FALSE(lonely.isFlyingToDog());

  EXPECT_EQ(BeeSteering::Rebound({0, 1}, 0.02f), (Vec2{0, 10 * 0.02f}));
  EXPECT_EQ(UnitDirection({0, 0}), (Vec2{}));
  EXPECT_NEAR(UnitDirection({0.3f, 0.4f}).x, 0.6f, 1e-6f);
}

TEST(Levels, AStoredLevelMapsToAFileAndComesRoundPastTheLast) {
  struct Case {
    int32_t level;
    std::string address;
  };
  const Case cases[] = {{0, "DoggyLevel1"}, {9, "DoggyLevel10"}, {10, "DoggyLevel1"}, {23, "DoggyLevel4"}, {-1, "DoggyLevel10"}};
  for (const Case& c : cases) EXPECT_EQ(LevelAddress(c.level, 10), c.address) << c.level;
}

}  // namespace
}  // namespace SaveTheDoggy
