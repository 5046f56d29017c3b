#include "battle/units/character_controller.h"

#include "battle/ai/planning/counter_behavior.h"
#include "battle/units/heath_controller.h"
#include "battle/weapons/bullet.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/tween/tween_manager.h"

void CharacterController::Start() {
  counterBehavior = GetComponent<CounterBehavior>();
  if (!heathController) {
    engine::LogError("CharacterController on '" + name() + "': no health controller; the unit cannot die");
    return;
  }
  heathController->OnDeath.Subscribe(this, &CharacterController::OnDeath);
  heathController->OnSlow.Subscribe(this, &CharacterController::OnSlow);
  heathController->OnFrozen.Subscribe(this, &CharacterController::OnFrozen);
  heathController->OnStun.Subscribe(this, &CharacterController::OnStun);
}

void CharacterController::SetData(const Attribute& newAttribute, bool isReset) {
  attribute = newAttribute;
  outputHit = Hit(attribute, multiAttack);
  if (heathController) heathController->Init(attribute, isReset);
}

HeathController* CharacterController::GetHealthController() const { return heathController.Get(); }

CounterBehavior* CharacterController::Counter() {
  // A hit can land before the unit's first frame has found the counters.
  if (!counterBehavior) counterBehavior = GetComponent<CounterBehavior>();
  return counterBehavior;
}

float CharacterController::Behit(Hit hit) {
  if (CounterBehavior* counter = Counter()) counter->beHitTime += 1;
  if (!heathController) return 0.0f;
  return static_cast<float>(heathController->Behit(hit));
}

float CharacterController::Behit(Bullet& bullet) { return Behit(bullet.mHit); }

void CharacterController::OnCollisionEnter(const engine::physics3d::Collision3D& collision) {
  if (!collision.collider || !collision.collider->gameObject().CompareTag("Bound")) return;
  if (CounterBehavior* counter = Counter()) counter->moved = true;
}

void CharacterController::OnDeath() {
  engine().Get<engine::TweenManager>().KillTweensOf(engine::TweenTarget(transform()));
  Dead.Invoke(this);
  mTarget = nullptr;
  isStopAction = false;
}
