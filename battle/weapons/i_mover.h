#pragma once
// What the weapons' move-state conditions read from a unit's mover.
#include "battle/control/move_state.h"

class IMover {
 public:
  virtual ~IMover() = default;
  virtual MoveState GetCurrentState() = 0;
};
