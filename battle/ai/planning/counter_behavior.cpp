/*
 * Weighs the shot and hit counts against the difficulty's thresholds and answers 1 or 0. With a
 * config, Start fills both counts to their thresholds, so moves are available until ResetCounter
 * clears them.
 */
#include "battle/ai/planning/counter_behavior.h"

#include "battle/ai/planning/difficulty_behavior.h"
#include "engine/core/game_object.h"

const DifficultyData& CounterBehavior::CurrentDifficultyData() const {
  if (!difficultyConfig) return difficultyData;
  const auto* difficulty = GetComponent<DifficultyBehavior>();
  return difficulty ? difficultyConfig->GetDifficultyData(difficulty->difficultyLevel) : difficultyData;
}

void CounterBehavior::Start() {
  if (!difficultyConfig) return;  // the hero's: counts only
  difficultyData = CurrentDifficultyData();
  // The first battle opens with a move.
  attackTime = difficultyData.attackData.attackTime;
  beHitTime = difficultyData.dodgeData.beHitTime;
}

// With a threshold of 3, counts 0 to 2 give 0, and 3 or more give 1.
int32_t CounterBehavior::GetAttackMoveAvailable() const {
  return attackTime >= CurrentDifficultyData().attackData.attackTime ? 1 : 0;
}

int32_t CounterBehavior::GetBeHitMoveAvailable() const {
  return beHitTime >= CurrentDifficultyData().dodgeData.beHitTime ? 1 : 0;
}
