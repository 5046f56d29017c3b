#pragma once
// The game's one random source: seedable, and scriptable so that tests choose the draws.
// Its own generator (xoshiro256** seeded through splitmix64) and its own mappings, so a seed
// gives the same sequence with every compiler and standard library.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {

class Random {
 public:
  static constexpr uint64_t kDefaultSeed = 0x5EED'0000'0000'0001ull;

  explicit Random(uint64_t seed = kDefaultSeed);

  // A seed from the system's entropy, different at each start of the game.
  static uint64_t EntropySeed();

  // Restarts the generator; scripted values stay queued.
  void Seed(uint64_t seed);

  // [minInclusive, maxExclusive); max <= min returns min.
  int Range(int minInclusive, int maxExclusive);
  // [a, b], both ends included; b <= a returns a.
  int RangeInclusive(int a, int b);
  // [minInclusive, maxInclusive], both ends can come out; with min > max the range is [max, min].
  float Range(float minInclusive, float maxInclusive);
  // [0, 1], both ends included.
  float Value();
  // A point inside or on the unit circle, uniform over its area. Takes two Value draws:
  // the angle's fraction of a turn, then the squared radius.
  Vector2 InsideUnitCircle();

  // Values that the next int draws (Range(int), RangeInclusive) return before the generator is
  // used again, in order. Each is clamped into the range asked for, so code under test never
  // sees a value its call could not produce.
  void ScriptInts(std::vector<int> values);
  // The same for float draws (Range(float), Value, and so InsideUnitCircle), clamped likewise.
  void ScriptFloats(std::vector<float> values);
  bool HasScripted() const { return !scriptedInts_.empty() || !scriptedFloats_.empty(); }

 private:
  uint64_t NextBits();
  // Uniform in [0, bound), bound > 0, without modulo bias.
  uint64_t UniformBelow(uint64_t bound);
  // [0, 1] from the generator alone.
  double UnitFromBits();
  int IntInSpan(int64_t lo, int64_t hi);
  float FloatInSpan(float lo, float hi);

  uint64_t state_[4] = {};
  std::deque<int> scriptedInts_;
  std::deque<float> scriptedFloats_;
};

}  // namespace engine
