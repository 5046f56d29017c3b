#pragma once
// The gates a weapon asks before every shot, in list order.
#include <memory>

#include "battle/control/move_state.h"

class IShootActor;

class ShootConditionSO {
 public:
  virtual ~ShootConditionSO() = default;
  virtual bool Available(IShootActor& actor) = 0;
};

// Open while the unit moves (or stands) as required.
class MoveStateShootConditionSO : public ShootConditionSO {
 public:
  MoveState requiredState = MoveState::IDLE;
  bool Available(IShootActor& actor) override;
};

// The attack-speed gate: opens once every timeInterval seconds of frame time, plus one frame.
class TimerShootConditionSO : public ShootConditionSO {
 public:
  float timeInterval = 1.0f;
  float timeCounter = 0.0f;

  // An attack speed of 0 or less (or not a number) never opens.
  static std::shared_ptr<TimerShootConditionSO> CreateInstance(float aSpeed);
  bool Available(IShootActor& actor) override;
};
