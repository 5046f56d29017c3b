#pragma once
// The arena opponent's difficulty level, set by the battle for every challenger from its rank.
#include <cstdint>

#include "engine/core/component.h"

class DifficultyBehavior : public engine::Component {
 public:
  int32_t difficultyLevel = 1;

  void SetDifficulty(int32_t level) { difficultyLevel = level; }
  int32_t GetDifficulty() const { return difficultyLevel; }
};
