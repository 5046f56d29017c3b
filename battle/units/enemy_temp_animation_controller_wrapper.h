#pragma once
// Stands in for the animation wrapper on a unit without an attack animation: the shot is released
// as soon as the weapon opens.
// No shipped unit needs it (each has an attack animation); it stays for a unit template
// without one, such as an arena opponent's, which then fires with nothing else added.
#include <memory>

#include "battle/control/event_channels.h"
#include "engine/core/component.h"

class EnemyTempAnimationControllerWrapper : public engine::Component {
 public:
  std::shared_ptr<WeaponEventChannel> enemyWeaponEventChannel;

  void HandleWeaponStart(WeaponEventChannel::Action action, ITarget* target);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
