/*
 * Ties a unit's presence in the target holder to its component being enabled, which keeps disabled
 * units from being picked. The holder stores plain pointers, and it must be set before OnEnable,
 * since a skipped registration is not retried later.
 */
#include "battle/weapons/unit_targets.h"

#include "battle/units/character_controller.h"
#include "engine/core/game_object.h"

engine::Vector3 EnemyTarget::GetPosition() { return transform().position(); }
CharacterController* EnemyTarget::GetTargetController() { return GetComponent<CharacterController>(); }
void EnemyTarget::OnEnable() {
  if (targetHolder) targetHolder->RegisterTarget(this);
}
void EnemyTarget::OnDisable() {
  if (targetHolder) targetHolder->UnregisterTarget(this);
}

engine::Vector3 PlayerTarget::GetPosition() { return transform().position(); }
CharacterController* PlayerTarget::GetTargetController() { return GetComponent<CharacterController>(); }
void PlayerTarget::OnEnable() {
  if (targetHolder) targetHolder->RegisterPlayer(this);
}
void PlayerTarget::OnDisable() {
  if (targetHolder) targetHolder->UnregisterPlayer(this);
}
