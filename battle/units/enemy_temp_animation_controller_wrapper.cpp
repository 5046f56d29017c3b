/*
 * Listens to the weapon channel while enabled and runs the shot's action inside the start event
 * itself, with no animation event in between; the target is not used.
 */
#include "battle/units/enemy_temp_animation_controller_wrapper.h"

void EnemyTempAnimationControllerWrapper::OnEnable() {
  if (enemyWeaponEventChannel)
    enemyWeaponEventChannel->WeaponStartEvent.Subscribe(this, &EnemyTempAnimationControllerWrapper::HandleWeaponStart);
}

void EnemyTempAnimationControllerWrapper::OnDisable() {
  if (enemyWeaponEventChannel)
    enemyWeaponEventChannel->WeaponStartEvent.Unsubscribe(this, &EnemyTempAnimationControllerWrapper::HandleWeaponStart);
}

void EnemyTempAnimationControllerWrapper::HandleWeaponStart(WeaponEventChannel::Action action, ITarget*) {
  if (action) action();
}
