/*
 * Picks a tier position by walking the weights and taking each positive one off a single random
 * draw.
 */
#include "home/dummy_tier_roll.h"

#include "engine/log/log.h"
#include "engine/core/random.h"

float TotalRate(const std::vector<float>& rates) {
  float total = 0.0f;
  for (float rate : rates) total += rate;
  return total;
}

int RollTier(const std::vector<float>& rates, float totalRate, engine::Random& random) {
  int lastPositive = -1;
  for (size_t i = 0; i < rates.size(); ++i)
    if (rates[i] > 0.0f) lastPositive = static_cast<int>(i);
  if (lastPositive < 0 || !(totalRate > 0.0f)) {
    engine::LogError("item tier generation failed!");
    return 0;
  }
  // With weights 50, 0 and 30 and a draw of 60, the first takes off 50, the zero is skipped, and
  // the remaining 10 fits in 30, giving position 2.
  float r = random.Range(0.0f, totalRate);
  for (size_t i = 0; i < rates.size(); ++i) {
    if (!(rates[i] > 0.0f)) continue;
    if (r <= rates[i]) return static_cast<int>(i);
    r -= rates[i];
  }
  return lastPositive;
}
