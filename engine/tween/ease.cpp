/*
 * Turns normalised time into progress through one switch, keeping no state between calls. The In
 * and Out forms mirror each other, and the InOut forms run an In shape up to t = 0.5 and an Out
 * shape after it. The bounce curves share one helper, while back and elastic take their shape from
 * the constants at the top. Input is clamped for the circular curves alone; elsewhere a t outside
 * [0, 1] goes into the formula as it is, apart from the pinned ends of the elastic and exponential
 * curves.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
// About 2.595. InOutBack draws each half at half height, so the plain overshoot would swing out
// less there.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kHalfPi = mathf::kPi * 0.5f;
constexpr float kElasticPeriod = 2.0f * mathf::kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * mathf::kPi / 4.5f;

// Four parabolas of equal steepness, each moved to its own low point and raised. Since n is d
// squared, the first reaches 1 at t = 1 / d, and the raises bring both ends of each later arc to 1
// as well: at t = 2 / d the second gives 0.25 + 0.75. Changing n, d or one raise alone opens a
// jump between arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;

    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -(std::cos(mathf::kPi * t) - 1.0f) * 0.5f;

    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: {
      if (t < 0.5f) return 2.0f * t * t;
      // u falls from 1 to 0 over the second half, so both formulas meet at 0.5. At t = 0.75, u is
      // 0.5 and progress is 0.875. The cubic and quartic forms use the same u.
      float u = -2.0f * t + 2.0f;
      return 1.0f - u * u * 0.5f;
    }

    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      float u = -2.0f * t + 2.0f;
      return 1.0f - u * u * u * 0.5f;
    }

    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      float u = 1.0f - t;
      return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      float u = -2.0f * t + 2.0f;
      return 1.0f - u * u * u * u * 0.5f;
    }

    // Dips below zero first, to about -0.1 near t = 0.42; OutBack mirrors this and peaks near 1.1.
    case Ease::InBack: return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBackInOutOvershoot;
      if (t < 0.5f) {
        float u = 2.0f * t;
        return u * u * ((c + 1.0f) * u - c) * 0.5f;
      }
      float u = 2.0f * t - 2.0f;
      return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
    }

    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Each half gives OutBounce a full 0 to 1 range. For t = 0.25, OutBounce(0.5) is 0.765625,
      // so progress is 0.1171875.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;

    case Ease::InElastic:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      // The wave has not died out at t = 1, where the formula alone gives about 1.0005, hence the
      // pin. The 0.75 shift puts the sine at -1 for t = 0, so the curve leaves 0 without a jump.
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPeriod) + 1.0f;
    case Ease::InOutElastic:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      // The 11.125 shift puts the sine at -1 for t = 0.5, where both branches then give 0.5.
      if (t < 0.5f) return -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) * 0.5f;
      return std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod) * 0.5f + 1.0f;

    // Exponential curves never reach their ends on their own; the ends are pinned.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;

    // Circular curves are only defined on [0, 1]; clamping keeps the square roots real.
    case Ease::InCirc: {
      float u = mathf::Clamp01(t);
      return 1.0f - std::sqrt(1.0f - u * u);
    }
    case Ease::OutCirc: {
      float u = mathf::Clamp01(t) - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
      float u = mathf::Clamp01(t);
      if (u < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * u * u)) * 0.5f;
      float v = -2.0f * u + 2.0f;
      return (std::sqrt(1.0f - v * v) + 1.0f) * 0.5f;
    }
  }
  // A value outside the enumerators ends up here and acts as Linear.
  return t;
}

// Returns string literals, so the pointer stays valid for the whole run and must not be freed.
const char* EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::InBounce: return "InBounce";
    case Ease::OutBounce: return "OutBounce";
    case Ease::InOutBounce: return "InOutBounce";
    case Ease::InElastic: return "InElastic";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InOutElastic: return "InOutElastic";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InCirc: return "InCirc";
    case Ease::OutCirc: return "OutCirc";
    case Ease::InOutCirc: return "InOutCirc";
  }
  return "?";
}

}  // namespace engine
