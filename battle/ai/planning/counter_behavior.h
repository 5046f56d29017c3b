#pragma once
// What the challenger's planner reads about the fight so far: shots fired, hits taken and
// whether the unit has run into a wall or finished a move. Both units carry one; only the
// challenger's has a difficulty to weigh the counts against.
#include <cstdint>
#include <memory>

#include "battle/ai/planning/config/difficulty_config.h"
#include "engine/core/component.h"

class CounterBehavior : public engine::Component {
 public:
  bool moved = false;
  int32_t attackTime = 0;  // shots fired since the last move
  int32_t beHitTime = 0;   // hits taken since the last move
  std::shared_ptr<DifficultyConfig> difficultyConfig;
  DifficultyData difficultyData;  // of the first battle, as looked up at start

  int32_t GetAttackMoveAvailable() const;
  int32_t GetBeHitMoveAvailable() const;
  int32_t GetMoved() const { return moved ? 1 : 0; }
  void ResetCounter() {
    attackTime = 0;
    beHitTime = 0;
  }
  // The thresholds of the difficulty the unit has now. A unit reused for a challenger of another
  // rank must not keep the thresholds of its first battle.
  const DifficultyData& CurrentDifficultyData() const;

 protected:
  void OnEnable() override { ResetCounter(); }
  void Start() override;
};
