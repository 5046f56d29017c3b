#pragma once
// What the challenger's planner reads about the fight so far: shots fired, hits taken and
// whether the unit has run into a wall. Both units carry one.
#include <cstdint>

#include "engine/core/component.h"

class CounterBehavior : public engine::Component {
 public:
  int32_t attackTime = 0;
  int32_t beHitTime = 0;
  bool moved = false;
};
