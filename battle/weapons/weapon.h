#pragma once
// A unit's weapon: asks its conditions in order, picks a target, and hands a fire-now action to
// whoever plays the attack. The shot is a pooled bullet, or an instant hit without a bullet
// template. Each unit needs a weapon of its own: the battle adds and removes conditions on it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/template.h"

class Bullet;
class BulletHolder;
class IShootActor;
class ITarget;
class ShootCondition;
class TargetChooser;

class Weapon {
 public:
  // The shooter's hit report: (damage dealt, the bullet, whether it ended the flight).
  using OnTakeHitEnd = std::function<void(float, Bullet*, bool)>;
  using FireAction = std::function<void()>;
  using StartShoot = std::function<void(FireAction, ITarget*)>;

  std::vector<std::shared_ptr<ShootCondition>> conditions;
  std::shared_ptr<TargetChooser> targetChooser;
  engine::Template bullet;  // no builder: melee
  std::shared_ptr<BulletHolder> liveBullets;

  void CheckAndShoot(IShootActor& actor, OnTakeHitEnd behitEnd, const StartShoot& onStartShoot);
  void SpawnBullet(IShootActor& actor, ITarget& target, OnTakeHitEnd behitEnd);
  void InjectCondition(std::shared_ptr<ShootCondition> newCondition);
  void EjectCondition(const std::shared_ptr<ShootCondition>& condition);
};
