/*
 * Turns a seed into ints, floats and points in stages: Seed fills state_, NextBits advances it,
 * UniformBelow draws an unbiased integer, and the span methods map that into the range asked for.
 * Scripted ints and floats wait in separate queues that the span methods use up first. A scripted
 * draw leaves the generator's state untouched.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

// Advances x through the reference, so repeated calls give a series. The mixing is one-to-one, so
// the four different inputs Seed passes cannot give more than one zero word, and the generator
// never gets the all-zero state it could not leave.
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must be from 1 to 63, since a shift by 64 is undefined.
uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// 2^24 evenly spaced steps from 0 to 1: every step is exact in a float and both ends occur.
constexpr uint64_t kUnitSteps = (1ull << 24) - 1;

}  // namespace

Random::Random(uint64_t seed) { Seed(seed); }

uint64_t Random::EntropySeed() {
  std::random_device device;
  const uint64_t high = device();
  return (high << 32) ^ device();
}

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& word : state_) word = SplitMix64(x);
}

uint64_t Random::NextBits() {
  // The result comes from the state before this step. The order of the lines below matters, as
  // each uses words already changed above it.
  const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

uint64_t Random::UniformBelow(uint64_t bound) {
  // Reject the short top slice that would make low values more likely.
  const uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const uint64_t r = NextBits();
    // The accepted draws, from threshold up, are a whole multiple of bound in number, so each
    // remainder is equally likely. For bound 10 the threshold is 6: draws 0 to 5 are thrown away.
    // A power of two gives 0 and rejects nothing.
    if (r >= threshold) return r % bound;
  }
}

double Random::UnitFromBits() {
  // The draw runs from 0 to kUnitSteps, so the quotient can be exactly 0.0 or 1.0, the two values
  // FloatInSpan tests for.
  return static_cast<double>(UniformBelow(kUnitSteps + 1)) / static_cast<double>(kUnitSteps);
}

// The bounds are 64-bit so that hi - lo + 1 cannot overflow, even for the full int range.
int Random::IntInSpan(int64_t lo, int64_t hi) {
  if (!scriptedInts_.empty()) {
    const int64_t v = scriptedInts_.front();
    scriptedInts_.pop_front();
    return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
  }
  return static_cast<int>(lo + static_cast<int64_t>(UniformBelow(static_cast<uint64_t>(hi - lo) + 1)));
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns early and uses up neither a scripted value nor a generator step.
  if (maxExclusive <= minInclusive) return minInclusive;
  return IntInSpan(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
}

int Random::RangeInclusive(int a, int b) {
  if (b <= a) return a;
  return IntInSpan(a, b);
}

float Random::FloatInSpan(float lo, float hi) {
  if (!scriptedFloats_.empty()) {
    float v = scriptedFloats_.front();
    scriptedFloats_.pop_front();
    if (!(v >= lo)) v = lo;  // NaN too
    if (v > hi) v = hi;
    return v;
  }
  const double t = UnitFromBits();
  if (t == 0.0) return lo;
  if (t == 1.0) return hi;
  // In double so that a span as wide as the float range cannot overflow.
  const float v = static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - lo) * t);
  // Rounding to float may land just outside the span, so the result is clamped.
  return v < lo ? lo : v > hi ? hi : v;
}

float Random::Range(float minInclusive, float maxInclusive) {
  const bool swapped = maxInclusive < minInclusive;
  const float lo = swapped ? maxInclusive : minInclusive;
  const float hi = swapped ? minInclusive : maxInclusive;
  return FloatInSpan(lo, hi);
}

float Random::Value() { return FloatInSpan(0.0f, 1.0f); }

Vector2 Random::InsideUnitCircle() {
  const float turn = Value();
  // The area inside a radius grows with its square, so the root spreads points evenly: a draw of
  // 0.25 gives radius 0.5, which encloses a quarter of the area.
  const float radius = std::sqrt(Value());
  const float angle = turn * 6.28318530717958647692f;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Appends, so values from earlier calls are still drawn first.
void Random::ScriptInts(std::vector<int> values) { scriptedInts_.insert(scriptedInts_.end(), values.begin(), values.end()); }

void Random::ScriptFloats(std::vector<float> values) {
  scriptedFloats_.insert(scriptedFloats_.end(), values.begin(), values.end());
}

}  // namespace engine
