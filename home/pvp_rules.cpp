#include "home/pvp_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "engine/math/mathf.h"

RankWindow ChallengerRankWindow(int32_t rankTower) {
  const double r = static_cast<double>(rankTower);
  if (rankTower <= 100) return {1, engine::mathf::TruncToInt(r * 0.8) - 1};
  return {engine::mathf::TruncToInt(r * 0.95), rankTower - 1};
}

std::vector<int32_t> DrawDistinct(engine::Random& random, int32_t lo, int32_t hi, int32_t count) {
  std::vector<int32_t> drawn;
  if (hi < lo || count <= 0) return drawn;
  const int64_t size = static_cast<int64_t>(hi) - lo + 1;
  if (size <= 4 * static_cast<int64_t>(count)) {
    // A small window: a partial shuffle of all of it, so the draw ends whatever the size.
    std::vector<int32_t> all;
    for (int64_t v = lo; v <= hi; ++v) all.push_back(static_cast<int32_t>(v));
    const size_t take = std::min(all.size(), static_cast<size_t>(count));
    for (size_t i = 0; i < take; ++i) {
      const int j = random.Range(static_cast<int>(i), static_cast<int>(all.size()));
      std::swap(all[i], all[static_cast<size_t>(j)]);
      drawn.push_back(all[i]);
    }
    return drawn;
  }
  // A wide one: draw again on a repeat (at most a quarter of it is taken, so repeats are rare).
  const int32_t end = hi < std::numeric_limits<int32_t>::max() ? hi + 1 : hi;  // exclusive
  while (drawn.size() < static_cast<size_t>(count)) {
    const int32_t v = random.Range(lo, end);
    if (std::find(drawn.begin(), drawn.end(), v) == drawn.end()) drawn.push_back(v);
  }
  return drawn;
}

int32_t TopPlayerPower(int32_t i) {
  return engine::mathf::TruncToInt(2400.0f / std::sqrt(static_cast<float>(i)) * 10000.0f);
}

int32_t ChallengerPower(int32_t rank) {
  return engine::mathf::TruncToInt(2400.0f / std::sqrt(static_cast<float>(rank) * 100.0f) * 10000.0f);
}
