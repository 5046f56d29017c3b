#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<int> Draw(Random& random, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Range(0, 1000000));
  return values;
}

TEST(RandomSeed, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  const std::vector<int> first = Draw(a, 50);
  EXPECT_EQ(first, Draw(b, 50));
  EXPECT_NE(first, Draw(c, 50));
  a.Seed(42);
  EXPECT_EQ(Draw(a, 50), first);
  // Mixed draw kinds replay too.
  Random d(7), e(7);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(d.Value(), e.Value());
    EXPECT_EQ(d.Range(-5.0f, 5.0f), e.Range(-5.0f, 5.0f));
    EXPECT_EQ(d.InsideUnitCircle(), e.InsideUnitCircle());
  }
}

TEST(RandomRange, IntegersExcludeTheTopAndReachBothEnds) {
  Random random(1);
  std::vector<int> counts(10, 0);
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) {
    const int v = random.Range(-3, 7);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 7);
    ++counts[v + 3];
  }
  // Roughly uniform: each bucket within 5% of its share (about 9 standard deviations).
  for (int n : counts) EXPECT_NEAR(n, kDraws / 10, kDraws / 200);

  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 1000; ++i) {
    const int v = random.RangeInclusive(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    sawLow |= v == 1;
    sawHigh |= v == 4;
  }
  EXPECT_TRUE(sawLow && sawHigh);

  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.RangeInclusive(3, 3), 3);
  EXPECT_EQ(random.RangeInclusive(3, -1), 3);
  EXPECT_EQ(random.Range(0, 1), 0);
  // The widest spans do not overflow.
  for (int i = 0; i < 1000; ++i) {
    const int v = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    random.RangeInclusive(INT_MIN, INT_MAX);
  }
}

TEST(RandomRange, FloatsStayInsideBothEnds) {
  Random random(2);
  double sum = 0.0;
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.Range(0.01f, 1.0f);
    ASSERT_GE(v, 0.01f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    const float u = random.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_NEAR(sum / kDraws, 0.505, 0.005);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  for (int i = 0; i < 100; ++i) {
    const float reversed = random.Range(3.0f, -3.0f);
    ASSERT_GE(reversed, -3.0f);
    ASSERT_LE(reversed, 3.0f);
    const float wide = random.Range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    ASSERT_TRUE(std::isfinite(wide));
  }
}

TEST(RandomRange, InsideUnitCircleIsUniformOverTheDisc) {
  Random random(3);
  int inner = 0;
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i) {
    const Vector2 p = random.InsideUnitCircle();
    ASSERT_LE(p.SqrMagnitude(), 1.0f + 1e-5f);
    if (p.SqrMagnitude() < 0.25f) ++inner;
  }
  // The inner half radius holds a quarter of the area.
  EXPECT_NEAR(inner, kDraws / 4, kDraws / 50);
}

TEST(RandomScript, ScriptedValuesComeFirstClampedAndLeaveTheGeneratorAlone) {
  Random scripted(9), plain(9);
  scripted.ScriptInts({4, -50, 50});
  scripted.ScriptInts({2});
  scripted.ScriptFloats({0.75f, 7.0f, -1.0f});
  EXPECT_TRUE(scripted.HasScripted());

  EXPECT_EQ(scripted.Range(0, 10), 4);
  EXPECT_EQ(scripted.Range(0, 10), 0);          // clamped up to the bottom
  EXPECT_EQ(scripted.RangeInclusive(1, 6), 6);  // clamped down to the inclusive top
  EXPECT_EQ(scripted.Range(0, 2), 1);           // the exclusive top is never returned
  EXPECT_EQ(scripted.Range(10.0f, 20.0f), 10.0f);  // 0.75 is below the range
  EXPECT_EQ(scripted.Range(0.0f, 5.0f), 5.0f);
  EXPECT_EQ(scripted.Value(), 0.0f);
  EXPECT_FALSE(scripted.HasScripted());

  // The scripted draws did not consume the generator.
  EXPECT_EQ(Draw(scripted, 20), Draw(plain, 20));
  EXPECT_EQ(scripted.Value(), plain.Value());

  // Int and float queues are separate.
  scripted.ScriptInts({3});
  const float f = scripted.Value();
  EXPECT_EQ(f, plain.Value());
  EXPECT_EQ(scripted.Range(0, 100), 3);

  // A scripted point: a quarter turn at full radius.
  scripted.ScriptFloats({0.25f, 1.0f});
  const Vector2 p = scripted.InsideUnitCircle();
  EXPECT_NEAR(p.x, 0.0f, 1e-6f);
  EXPECT_NEAR(p.y, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
