#pragma once
// The gates a weapon asks before every shot, in list order.
#include <memory>

#include "battle/control/move_state.h"

class IShootActor;

class ShootCondition {
 public:
  virtual ~ShootCondition() = default;
  virtual bool Available(IShootActor& actor) = 0;
};

// Open while the unit moves (or stands) as required.
class MoveStateShootCondition : public ShootCondition {
 public:
  MoveState requiredState = MoveState::IDLE;
  bool Available(IShootActor& actor) override;
};

// The attack-speed gate: opens once every timeInterval seconds of frame time, plus one frame.
class TimerShootCondition : public ShootCondition {
 public:
  float timeInterval = 1.0f;
  float timeCounter = 0.0f;

  // An attack speed of 0 or less (or not a number) never opens.
  static std::shared_ptr<TimerShootCondition> CreateInstance(float aSpeed);
  bool Available(IShootActor& actor) override;
};
