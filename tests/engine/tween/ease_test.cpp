/*
 * Checks the easing curves in three ways: the end points of the whole list, single values against
 * fixed numbers, and the relations between the in, out and in-out forms of a family. The tables
 * hold the data and the loops run it through EaseValue, with the curve's name printed on failure.
 * The fixed numbers pin down a curve's shape, while the family relations sample it along its
 * length.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Ease;
using engine::EaseValue;

// Nine families of three plus Linear make 28 entries. The list is kept by hand, so a new curve has
// to be added here to have its end points checked.
const std::vector<Ease> kAllEases = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InBack,     Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce, Ease::InElastic, Ease::OutElastic,   Ease::InOutElastic, Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease ease : kAllEases) {
    EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f) << engine::EaseName(ease);
    EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f) << engine::EaseName(ease);
  }
}

TEST(EaseTest, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The numbers follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InExpo at
  // 0.5 is 2^-5 = 0.03125. OutBounce is made of several parabolas, and 0.2, 0.5 and 0.9 fall on
  // three different ones.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.29289322f},       {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::InQuad, 0.5f, 0.25f},             {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},        {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},           {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},          {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InBack, 0.5f, -0.0876975f},       {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::OutBounce, 0.5f, 0.765625f},      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.2f, 0.3025f},        {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::InElastic, 0.5f, -0.015625f},     {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::InExpo, 0.5f, 0.03125f},          {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.13397460f},       {Ease::OutCirc, 0.5f, 0.86602540f},
      {Ease::InOutCirc, 0.25f, 0.0669873f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-6f) << engine::EaseName(c.ease) << " at " << c.t;
}

// Out is In mirrored, and InOut is point-symmetric about the middle; for the curves without
// their own in-out constants, the first half of InOut is In squeezed into it. A typo in any one
// formula breaks one of these.
TEST(EaseTest, FamiliesAreMirrorImagesOfEachOther) {
  // The flag is false for Back and Elastic. InOutBack at 0.25 is -0.0996818, while half of InBack
  // at 0.5 would be about -0.0438.
  struct Family {
    Ease in, out, inOut;
    bool inOutIsSqueezedIn;
  };
  const Family families[] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
  };
  for (const Family& f : families) {
    // Samples run 0.05, 0.15 and so on to 0.95, which steps around the middle; that point has its
    // own check after the loop.
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      EXPECT_NEAR(EaseValue(f.out, t), 1.0f - EaseValue(f.in, 1.0f - t), 1e-5f) << engine::EaseName(f.out) << " " << t;
      EXPECT_NEAR(EaseValue(f.inOut, t) + EaseValue(f.inOut, 1.0f - t), 1.0f, 1e-5f) << engine::EaseName(f.inOut) << " " << t;
      // Past the middle 2t would leave the range 0 to 1. The second half is covered by the
      // symmetry check above.
      if (f.inOutIsSqueezedIn && t < 0.5f) {
        // For InOutQuad at 0.25 this is InQuad(0.5) * 0.5 = 0.125, the same value as in the table
        // of known values.
        EXPECT_NEAR(EaseValue(f.inOut, t), EaseValue(f.in, 2.0f * t) * 0.5f, 1e-5f) << engine::EaseName(f.inOut) << " " << t;
      }
    }
    EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-6f) << engine::EaseName(f.inOut);
  }
}

}  // namespace
