#pragma once
// How a weapon picks whom to shoot.
#include <memory>

#include "battle/weapons/target_holder.h"

class IShootActor;
class ITarget;

class TargetChooser {
 public:
  virtual ~TargetChooser() = default;
  virtual ITarget* GetTarget(IShootActor& actor) = 0;
};

// The registered target nearest the shooter (the hero's weapon).
class ClosestTargetChooser : public TargetChooser {
 public:
  std::shared_ptr<TargetHolder> targets;
  ITarget* GetTarget(IShootActor& actor) override;
};

// The hero (the challenger's weapon).
class PlayerTargetChooser : public TargetChooser {
 public:
  std::shared_ptr<TargetHolder> targets;
  ITarget* GetTarget(IShootActor& actor) override;
};
