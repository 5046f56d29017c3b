#pragma once
// The units' faces toward the weapons: the challenger's EnemyTarget joins its holder's list
// while enabled, the hero's PlayerTarget is its holder's player while enabled.
#include <memory>

#include "battle/weapons/i_target.h"
#include "battle/weapons/target_holder.h"
#include "engine/core/component.h"

class EnemyTarget : public engine::Component, public ITarget {
 public:
  std::shared_ptr<TargetHolder> targetHolder;
  engine::Vector3 GetPosition() override;
  CharacterController* GetTargetController() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class PlayerTarget : public engine::Component, public ITarget {
 public:
  std::shared_ptr<TargetHolder> targetHolder;
  engine::Vector3 GetPosition() override;
  CharacterController* GetTargetController() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
