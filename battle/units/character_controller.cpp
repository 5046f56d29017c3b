/*
 * Links a unit's attributes, health and target. SetData builds the outgoing hit and passes the
 * attributes on to the health controller; incoming hits are counted and then resolved there, with
 * the damage returned to the caller. Death comes back through the health controller's event and is
 * passed on as Dead.
 */
#include "battle/units/character_controller.h"

#include "battle/ai/planning/counter_behavior.h"
#include "battle/units/health_controller.h"
#include "battle/weapons/bullet.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/tween/tween_manager.h"

void CharacterController::Start() {
  // Fetched before the health check, so wall contacts are still recorded on a unit without health.
  counterBehavior = GetComponent<CounterBehavior>();
  if (!healthController) {
    engine::LogError("CharacterController on '" + name() + "': no health controller; the unit cannot die");
    return;
  }
  healthController->OnDeath.Subscribe(this, &CharacterController::OnDeath);
  healthController->OnSlow.Subscribe(this, &CharacterController::OnSlow);
  healthController->OnFrozen.Subscribe(this, &CharacterController::OnFrozen);
  healthController->OnStun.Subscribe(this, &CharacterController::OnStun);
}

void CharacterController::SetData(const Attribute& newAttribute, bool isReset) {
  attribute = newAttribute;
  // multiAttack is read here, so it has to be set before this call to count.
  outputHit = Hit(attribute, multiAttack);
  if (healthController) healthController->Init(attribute, isReset);
}

HealthController* CharacterController::GetHealthController() const { return healthController.Get(); }

CounterBehavior* CharacterController::Counter() {
  // A hit can land before the unit's first frame has found the counters.
  if (!counterBehavior) counterBehavior = GetComponent<CounterBehavior>();
  return counterBehavior;
}

// The hit is taken by value because HealthController::TakeHit rewrites its chances and damage; the
// bullet's own hit stays unchanged.
float CharacterController::TakeHit(Hit hit) {
  if (CounterBehavior* counter = Counter()) counter->beHitTime += 1;
  if (!healthController) return 0.0f;
  return static_cast<float>(healthController->TakeHit(hit));
}

float CharacterController::TakeHit(Bullet& bullet) { return TakeHit(bullet.mHit); }

void CharacterController::OnCollisionEnter(const engine::physics3d::Collision3D& collision) {
  if (!collision.collider || !collision.collider->gameObject().CompareTag("Bound")) return;
  if (CounterBehavior* counter = Counter()) counter->moved = true;
}

void CharacterController::OnDeath() {
  // Tweens are stopped before listeners run, so one that a listener starts on this transform
  // survives.
  engine().Get<engine::TweenManager>().KillTweensOf(engine::TweenTarget(transform()));
  Dead.Invoke(this);
  // Cleared after Dead, so listeners can still read whom the unit was fighting.
  mTarget = nullptr;
  isStopAction = false;
}
