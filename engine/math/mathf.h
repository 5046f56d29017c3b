#pragma once
// Float helpers. Every float-to-integer conversion in the game goes through the saturating
// helpers here: finite values outside the target range give its nearest bound; NaN and both
// infinities give its lowest value (the lowest int32 for the usual int), as the platform's own
// conversion does.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine::mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1.17549435e-38f;

template <typename Int = int32_t, typename F>
constexpr Int SaturatingCast(F value) {
  static_assert(std::is_integral_v<Int> && std::is_floating_point_v<F>);
  if (!std::isfinite(value)) return std::numeric_limits<Int>::min();
  // The bounds in F: the lower one (0 or a power of two) is exact; the upper one, 2^N - 1, is
  // exact or rounds up to 2^N, so a value below it truncates into range. No long double needed.
  if (value <= static_cast<F>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (value >= static_cast<F>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);  // truncates toward zero, now in range
}

template <typename Int = int32_t, typename F>
Int FloorToInt(F v) { return SaturatingCast<Int>(std::floor(v)); }
template <typename Int = int32_t, typename F>
Int CeilToInt(F v) { return SaturatingCast<Int>(std::ceil(v)); }
// Halves go to the even neighbour, as the platform's rounding does. Below 2^(digits - 1) adding and
// taking away that power rounds exactly as nearbyint does, without the call (pixels are rounded
// thousands of times a frame).
template <typename Int = int32_t, typename F>
Int RoundToInt(F v) {
  constexpr F kShift = F(1) / std::numeric_limits<F>::epsilon();
  if (v >= F(0) && v < kShift) return SaturatingCast<Int>((v + kShift) - kShift);
  if (v < F(0) && v > -kShift) return SaturatingCast<Int>((v - kShift) + kShift);
  return SaturatingCast<Int>(v);  // already whole, or not finite
}
template <typename Int = int32_t, typename F>
Int TruncToInt(F v) { return SaturatingCast<Int>(v); }

// Saturating narrowing between integer types.
template <typename To, typename From>
constexpr To ClampCast(From v) {
  static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
  if (std::cmp_less(v, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (std::cmp_greater(v, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(v);
}

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}
constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

}  // namespace engine::mathf
