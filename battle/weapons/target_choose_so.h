#pragma once
// How a weapon picks whom to shoot.
#include <memory>

#include "battle/weapons/target_holder.h"

class IShootActor;
class ITarget;

class TargetChooseSO {
 public:
  virtual ~TargetChooseSO() = default;
  virtual ITarget* GetTarget(IShootActor& actor) = 0;
};

// The registered target nearest the shooter (the hero's weapon).
class ClosestTargetSO : public TargetChooseSO {
 public:
  std::shared_ptr<TargetHolder> targets;
  ITarget* GetTarget(IShootActor& actor) override;
};

// The hero (the challenger's weapon).
class PlayerTargetSO : public TargetChooseSO {
 public:
  std::shared_ptr<TargetHolder> targets;
  ITarget* GetTarget(IShootActor& actor) override;
};
