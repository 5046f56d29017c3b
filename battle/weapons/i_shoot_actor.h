/*
 * Lets a weapon read its shooter's state and attributes and count its attacks without depending on
 * the unit's class.
 */
#pragma once
// What a weapon needs from the unit that fires it.
#include <string>

#include "battle/control/move_state.h"
#include "battle/weapons/i_entity.h"

class Attribute;
class HealthController;

namespace engine {
class Transform;
}

// Virtual inheritance gives a class that is both shooter and ITarget a single IEntity, so one
// GetPosition serves both.
class IShootActor : public virtual IEntity {
 public:
  virtual MoveState GetActorState() = 0;
  virtual const Attribute& GetAttribute() = 0;
  virtual std::string GetBulletLayer() = 0;
  virtual HealthController* GetHealthController() = 0;
  virtual engine::Transform* GetBulletHolder() = 0;
  virtual void SetBulletHolder(engine::Transform* newHolder) = 0;
  virtual void SetASpeed(float value) = 0;
  virtual void UnsetASpeed() = 0;
  virtual void IncreaseAttackCounter() = 0;
};
