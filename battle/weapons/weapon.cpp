/*
 * Takes an attack from gate checks to damage in two stages. CheckAndShoot decides whether and at
 * whom to fire, then hands the shot over as an action; SpawnBullet runs when that action is called
 * and either hits at once or launches a pooled bullet. A bullet's damage comes back later through
 * its OnTakeHitEnd event.
 */
#include "battle/weapons/weapon.h"

#include <algorithm>

#include "battle/units/character_controller.h"
#include "battle/units/health_controller.h"
#include "battle/units/hit.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_holder.h"
#include "battle/weapons/i_shoot_actor.h"
#include "battle/weapons/i_target.h"
#include "battle/weapons/shoot_condition.h"
#include "battle/weapons/target_chooser.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "foundation/data/attribute.h"
#include "foundation/pool/simple_pool.h"

namespace {

// The action may run later, at the attack animation's firing event: it fires only while both
// sides still exist.
engine::Ref<engine::Component> Lifetime(engine::Component* component) {
  // An empty Ref reads as gone, so a shooter or target that is not a Component never gets past the
  // check in the fire action.
  return component ? component->ref() : engine::Ref<engine::Component>();
}

}  // namespace

void Weapon::CheckAndShoot(IShootActor& actor, OnTakeHitEnd behitEnd, const StartShoot& onStartShoot) {
  // The first closed gate ends the attempt and later ones are not asked, so a timer placed behind
  // it gains no time that frame.
  for (const auto& condition : conditions)
    if (condition && !condition->Available(actor)) return;
  if (!targetChooser) return;
  ITarget* target = targetChooser->GetTarget(actor);
  if (!onStartShoot || !target) return;
  auto actorAlive = Lifetime(dynamic_cast<engine::Component*>(&actor));
  auto targetAlive = Lifetime(dynamic_cast<engine::Component*>(target));
  IShootActor* shooter = &actor;
  // The two Refs guard the plain shooter and target pointers, but the weapon is held only by this,
  // so it must outlive the action.
  onStartShoot(
      [this, shooter, target, actorAlive, targetAlive, behitEnd = std::move(behitEnd)] {
        if (!actorAlive || !targetAlive) return;
        SpawnBullet(*shooter, *target, behitEnd);
      },
      target);
}

void Weapon::SpawnBullet(IShootActor& actor, ITarget& target, OnTakeHitEnd behitEnd) {
  const Attribute& attribute = actor.GetAttribute();
  Hit hit(attribute, 1);
  // Counted before the checks below, so an attack that finds no unit or gets no bullet still
  // counts.
  actor.IncreaseAttackCounter();
  CharacterController* targetUnit = target.GetTargetController();
  if (!targetUnit) {
    engine::LogError("Weapon.SpawnBullet: the target has no combat unit; the shot goes nowhere");
    return;
  }
  if (!bullet.Valid()) {
    // An instant hit has no bullet to report it: life steal is applied here and behitEnd is not
    // called.
    const float dealt = targetUnit->TakeHit(hit.Clone());
    if (HealthController* health = actor.GetHealthController()) health->LifeSteal(dealt);
    return;
  }
  Bullet* shot = SimplePool::Spawn<Bullet>(bullet, actor.GetPosition(), engine::Quaternion::Identity(),
                                           actor.GetBulletHolder());
  if (!shot) return;
  shot->liveBullets = liveBullets;
  if (liveBullets) liveBullets->Add(shot->RefAs<Bullet>());
  shot->transform().SetLocalScale(engine::Vector3(0.2f, 0.2f, 0.2f));
  // The target goes in before the launch, which computes direction and rotation from it.
  shot->SetTarget(targetUnit);
  shot->InitUpdateMove(attribute.GetValue(IAttribute::ASPEED), hit, true);
  const std::string layer = actor.GetBulletLayer();
  if (!layer.empty()) shot->SetLayer(layer);
  // The token stays on the bullet so that the shooter can detach this handler before the bullet is
  // reused.
  shot->shotReport = shot->OnTakeHitEnd.Subscribe(
      *shot, [behitEnd = std::move(behitEnd)](float value, Bullet* b, bool ended) {
        if (behitEnd) behitEnd(value, b, ended);
      });
}

void Weapon::InjectCondition(std::shared_ptr<ShootCondition> newCondition) {
  conditions.push_back(std::move(newCondition));
}

void Weapon::EjectCondition(const std::shared_ptr<ShootCondition>& condition) {
  auto it = std::find(conditions.begin(), conditions.end(), condition);
  if (it != conditions.end()) conditions.erase(it);
}
