/*
 * Runs a unit's attack from its conditions to the hit. CheckAndShoot stops at the first closed
 * condition, chooses a target and passes a deferred action to the caller's start handler. When
 * called, that action enters SpawnBullet, which builds the hit from the attributes of that moment,
 * not those at the decision, and applies it directly or sends it with a bullet.
 */
#include "battle/weapons/weapon_so.h"

#include <algorithm>

#include "battle/units/character_controller.h"
#include "battle/units/heath_controller.h"
#include "battle/units/hit.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_holder_so.h"
#include "battle/weapons/i_shoot_actor.h"
#include "battle/weapons/i_target.h"
#include "battle/weapons/shoot_condition_so.h"
#include "battle/weapons/target_choose_so.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/quaternion.h"
#include "foundation/data/attribute.h"
#include "foundation/pool/simple_pool.h"

namespace {

// The action may run later, at the attack animation's firing event: it fires only while both
// sides still exist.
engine::Ref<engine::Component> Lifetime(engine::Component* component) {
  // Null comes from a failed cast; the empty Ref it yields makes the deferred action return
  // without firing.
  return component ? component->ref() : engine::Ref<engine::Component>();
}

}  // namespace

void WeaponSO::CheckAndShoot(IShootActor& actor, OnBehitEnd behitEnd, const StartShoot& onStartShoot) {
  // Order matters: a condition that changes when asked, such as a timer, is touched only if those
  // before it are open. Null entries are skipped.
  for (const auto& condition : conditions)
    if (condition && !condition->Available(actor)) return;
  if (!targetChooseSO) return;
  ITarget* target = targetChooseSO->GetTarget(actor);
  if (!onStartShoot || !target) return;
  auto actorAlive = Lifetime(dynamic_cast<engine::Component*>(&actor));
  auto targetAlive = Lifetime(dynamic_cast<engine::Component*>(target));
  IShootActor* shooter = &actor;
  // The target is passed beside the action so the handler knows whom the attack is aimed at. The
  // action must not run after this weapon is gone.
  onStartShoot(
      [this, shooter, target, actorAlive, targetAlive, behitEnd = std::move(behitEnd)] {
        if (!actorAlive || !targetAlive) return;
        SpawnBullet(*shooter, *target, behitEnd);
      },
      target);
}

void WeaponSO::SpawnBullet(IShootActor& actor, ITarget& target, OnBehitEnd behitEnd) {
  const Attribute& attribute = actor.GetAttribute();
  Hit hit(attribute, 1);
  // Raised ahead of the unit check, so even a shot that goes nowhere adds to the attack count.
  actor.IncreaseAttackCounter();
  CharacterController* targetUnit = target.GetTargetController();
  if (!targetUnit) {
    engine::LogError("WeaponSO.SpawnBullet: the target has no combat unit; the shot goes nowhere");
    return;
  }
  if (!bullet.Valid()) {
    // The clone keeps the local hit unchanged. Damage is known at once, so the life gain follows
    // here without going through behitEnd.
    const float dealt = targetUnit->Behit(hit.Clone());
    if (HeathController* health = actor.GetHealthController()) health->LifeSteel(dealt);
    return;
  }
  Bullet* shot = SimplePool::Spawn<Bullet>(bullet, actor.GetPosition(), engine::Quaternion::Identity(),
                                           actor.GetBulletHolder());
  if (!shot) return;
  shot->bulletHolderSO = holderSO;
  if (holderSO) holderSO->Add(shot->RefAs<Bullet>());
  shot->transform().SetLocalScale(engine::Vector3(0.2f, 0.2f, 0.2f));
  // Target first, then launch: the flight's heading is worked out from the target.
  shot->SetTarget(targetUnit);
  shot->InitUpdateMove(attribute.GetValue(IAttribute::ASPEED), hit, true);
  const std::string layer = actor.GetBulletLayer();
  if (!layer.empty()) shot->SetLayer(layer);
  // The subscription is kept with the bullet, as each launch adds a handler and the old one has to
  // be removable.
  shot->shotReport = shot->OnBehitEnd.Subscribe(
      [behitEnd = std::move(behitEnd)](float value, Bullet* b, bool ended) {
        if (behitEnd) behitEnd(value, b, ended);
      });
}

void WeaponSO::InjectCondition(std::shared_ptr<ShootConditionSO> newCondition) {
  conditions.push_back(std::move(newCondition));
}

void WeaponSO::EjectCondition(const std::shared_ptr<ShootConditionSO>& condition) {
  // Matches by pointer, so only the very object that was injected is removed, not an equal one.
  auto it = std::find(conditions.begin(), conditions.end(), condition);
  if (it != conditions.end()) conditions.erase(it);
}
