/*
 * Pins how floating-point values become integers at the edges of each type's range. One test
 * drives the cast through a table and spot checks at several widths; the other compares rounding
 * with std::nearbyint. That second test builds expected values with SaturatingCast, so a broken
 * cast can upset both.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using engine::mathf::SaturatingCast;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

TEST(MathfSaturatingCast, TruncatesFiniteValuesSaturatesTheOutOfRangeAndGivesTheLowestForNanAndInfinity) {
  struct Case {
    float value;
    int32_t expected;
  };
  // Floats just under 2^31 are 128 apart, so 2147483520 is the last one that fits and must come
  // through exactly. Infinity does not saturate: either sign gives the lowest value, whereas 1e30f
  // gives the highest.
  const Case cases[] = {{2.9f, 2},          {-2.9f, -2},           {0.0f, 0},
                        {2147483520.0f, 2147483520},                {2147483648.0f, kHighest},
                        {-2147483648.0f, kLowest},                 {1e30f, kHighest},
                        {-1e30f, kLowest},  {kInf, kLowest},       {-kInf, kLowest},
                        {kNaN, kLowest}};
  for (const Case& c : cases) EXPECT_EQ(SaturatingCast<int32_t>(c.value), c.expected) << c.value;

  EXPECT_EQ(engine::mathf::FloorToInt(kInf), kLowest);
  EXPECT_EQ(engine::mathf::RoundToInt(kNaN), kLowest);
  EXPECT_EQ(engine::mathf::TruncToInt(static_cast<double>(kInf)), kLowest);
  EXPECT_EQ(SaturatingCast<int64_t>(kNaN), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(SaturatingCast<int64_t>(1e30f), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(SaturatingCast<uint8_t>(kInf), 0);
  // Both ends where the bound is exact in the floating type and where it rounds up.
  EXPECT_EQ(SaturatingCast<uint8_t>(255.0f), 255);
  EXPECT_EQ(SaturatingCast<uint8_t>(256.0f), 255);
  EXPECT_EQ(SaturatingCast<uint8_t>(-0.5f), 0);
  EXPECT_EQ(SaturatingCast<int64_t>(9223372036854774784.0), 9223372036854774784LL);
  // The int64_t maximum, 2^63 - 1, rounds up to 2^63 as a double, so a plain "greater than max"
  // test would let this value through.
  EXPECT_EQ(SaturatingCast<int64_t>(9223372036854775808.0), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(SaturatingCast<int64_t>(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
}

TEST(MathfRoundToInt, MatchesNearbyintHalvesToEvenOnBothSidesOfTheShortcut) {
  // 0.49999997f catches rounding by adding 0.5f, since that sum is already 1. From 2^23 = 8388608
  // on, floats have no fraction.
  const float values[] = {0.5f, 1.5f, 2.5f, -0.5f, -1.5f, -2.5f, 0.49999997f, 127.5f, 254.5f, -0.0f,
                          8388607.5f, 8388608.0f, 8388609.0f, -8388607.5f, -8388609.0f, 3e9f, -3e9f};
  for (float v : values)
    EXPECT_EQ(engine::mathf::RoundToInt(v), SaturatingCast<int32_t>(std::nearbyint(v))) << v;
  for (int i = -2000; i <= 2000; ++i) {
    const float v = static_cast<float>(i) * 0.25f;
    EXPECT_EQ(engine::mathf::RoundToInt(v), static_cast<int32_t>(std::nearbyint(v))) << v;
  }
  EXPECT_EQ(engine::mathf::RoundToInt<int64_t>(4503599627370495.5), 4503599627370496LL);
  EXPECT_EQ(engine::mathf::RoundToInt(kNaN), kLowest);
}

}  // namespace
