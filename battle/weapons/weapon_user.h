#pragma once
// A unit's shooter: every frame asks its weapon whether it may fire, and lets the unit's
// animation release the shot through the unit's weapon channel.
#include <memory>
#include <string>

#include "battle/control/event_channels.h"
#include "battle/weapons/i_shoot_actor.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class Bullet;
class BulletHolder;
class CharacterController;
class CounterBehavior;
class IMover;
class TimerShootCondition;
class Weapon;

class WeaponUser : public engine::Component, public IShootActor {
 public:
  engine::Ref<engine::GameObject> bulletHolder;
  std::shared_ptr<BulletHolder> liveBullets;
  std::shared_ptr<Weapon> weapon;
  std::shared_ptr<WeaponEventChannel> weaponShootEventChannel;
  bool isPlayer = false;  // nothing reads it
  IMover* mover = nullptr;
  CharacterController* controller = nullptr;
  std::shared_ptr<TimerShootCondition> aSpeedCondition;
  CounterBehavior* counter = nullptr;

  engine::Vector3 GetPosition() override;
  engine::Transform& GetTransform() { return transform(); }
  MoveState GetActorState() override;
  const Attribute& GetAttribute() override;
  std::string GetBulletLayer() override;
  HealthController* GetHealthController() override;
  engine::Transform* GetBulletHolder() override;
  void SetBulletHolder(engine::Transform* newHolder) override;
  // A second call without UnsetASpeed replaces the first condition instead of leaving it behind.
  void SetASpeed(float value) override;
  void UnsetASpeed() override;
  void IncreaseAttackCounter() override;

  void OnTakeHitEnd(float dmg, Bullet* bullet, bool hit);

 protected:
  void Start() override;
  void Update() override;

 private:
  void FindParts();
};
