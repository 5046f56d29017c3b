#include "foundation/core/yielders.h"

const EndOfFrameWait Yielders::endOfFrame_{};
const FixedUpdateWait Yielders::fixedUpdate_{};

std::unordered_map<float, SecondsWait>& Yielders::TimeInterval() {
  // Made on first use, so a routine started during static initialisation finds it ready.
  static std::unordered_map<float, SecondsWait> cache = [] {
    std::unordered_map<float, SecondsWait> made;
    made.reserve(100);
    return made;
  }();
  return cache;
}

const SecondsWait& Yielders::Get(float seconds) {
  auto& cache = TimeInterval();
  auto it = cache.find(seconds);
  if (it == cache.end()) it = cache.emplace(seconds, SecondsWait(seconds)).first;
  return it->second;
}
