#pragma once
// Something a weapon can aim at: a place, and the unit's combat controller behind it.
#include "battle/weapons/i_entity.h"

class CharacterController;

class ITarget : public virtual IEntity {
 public:
  virtual CharacterController* GetTargetController() = 0;
};
