#include "engine/math/mathf.h"

#include <gtest/gtest.h>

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
}

}  // namespace
