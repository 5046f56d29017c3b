/*
 * Connects a unit to its weapon: each frame it offers the weapon a chance to fire, answers its
 * questions from the sibling components, and sends the resulting fire action to the event channel.
 * When a bullet reports back, it heals the shooter and returns the bullet to the pool. The
 * attack-speed gate is also owned here, as one timer condition on the weapon.
 */
#include "battle/weapons/weapon_user.h"

#include "battle/ai/planning/counter_behavior.h"
#include "battle/units/character_controller.h"
#include "battle/units/health_controller.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_holder.h"
#include "battle/weapons/i_mover.h"
#include "battle/weapons/shoot_condition.h"
#include "battle/weapons/weapon.h"
#include "engine/core/game_object.h"
#include "foundation/pool/simple_pool.h"

void WeaponUser::Start() { FindParts(); }

// Called from the getters as well as Start, so they work before Start has run; a part not found is
// looked for again next time.
void WeaponUser::FindParts() {
  if (!mover) mover = GetComponent<IMover>();
  if (!controller) controller = GetComponent<CharacterController>();
  if (!counter) counter = GetComponent<CounterBehavior>();
}

void WeaponUser::Update() {
  if (!weapon) return;
  // The callbacks can run after this unit is gone, so they hold a Ref and test it instead of using
  // this.
  auto self = RefAs<WeaponUser>();
  weapon->CheckAndShoot(
      *this,
      [self](float dmg, Bullet* bullet, bool hit) {
        if (self) self->OnTakeHitEnd(dmg, bullet, hit);
      },
      [self](Weapon::FireAction action, ITarget* target) {
        if (!self || !self->weaponShootEventChannel) return;
        // With nobody listening the action is dropped, and no shot is fired.
        if (self->weaponShootEventChannel->WeaponStartEvent.Empty()) return;
        self->weaponShootEventChannel->RaiseStartEvent(std::move(action), target);
      });
}

engine::Vector3 WeaponUser::GetPosition() { return transform().position(); }

MoveState WeaponUser::GetActorState() {
  FindParts();
  return mover ? mover->GetCurrentState() : MoveState::IDLE;
}

const Attribute& WeaponUser::GetAttribute() {
  FindParts();
  // Static because a reference is returned: it has to stay valid after the call.
  static const Attribute kNone;
  return controller ? controller->attribute : kNone;
}

std::string WeaponUser::GetBulletLayer() {
  FindParts();
  return controller ? controller->mLayer : std::string();
}

HealthController* WeaponUser::GetHealthController() {
  FindParts();
  return controller ? controller->healthController.Get() : nullptr;
}

engine::Transform* WeaponUser::GetBulletHolder() { return bulletHolder ? &bulletHolder->transform() : nullptr; }

void WeaponUser::SetBulletHolder(engine::Transform* newHolder) {
  bulletHolder = newHolder ? newHolder->gameObject().ref() : engine::Ref<engine::GameObject>();
}

void WeaponUser::SetASpeed(float value) {
  if (!weapon) return;
  // The old timer leaves first; otherwise both would gate the weapon. The new one starts at zero,
  // so value 2 means a fresh 0.5 s wait.
  if (aSpeedCondition) weapon->EjectCondition(aSpeedCondition);
  aSpeedCondition = TimerShootCondition::CreateInstance(value);
  weapon->InjectCondition(aSpeedCondition);
}

void WeaponUser::UnsetASpeed() {
  if (weapon && aSpeedCondition) weapon->EjectCondition(aSpeedCondition);
  aSpeedCondition.reset();
}

void WeaponUser::IncreaseAttackCounter() {
  FindParts();
  if (counter) counter->attackTime += 1;
}

void WeaponUser::OnTakeHitEnd(float dmg, Bullet* bullet, bool) {
  // Reached by bullet shots only, since SpawnBullet handles life steal for instant hits itself.
  if (HealthController* health = GetHealthController()) health->LifeSteal(dmg);
  if (!bullet) return;
  // Detached before the despawn: a reused bullet would otherwise keep this handler beside the next
  // shot's and report twice.
  bullet->OnTakeHitEnd.Unsubscribe(bullet->shotReport);
  // Does nothing if the bullet has already taken itself out of this list on ending its flight.
  if (liveBullets) liveBullets->Remove(bullet);
  SimplePool::Despawn(bullet->gameObject());
}
