#pragma once
// A battle unit's combat side: holds its attributes, builds its outgoing hit from them, passes
// incoming hits to its health and counts them, and tells the battle when it dies.
#include <cstdint>
#include <string>

#include "battle/units/hit.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/events/event.h"
#include "engine/physics3d/contact_listeners_3d.h"
#include "foundation/data/attribute.h"

class AnimationController;
class Bullet;
class CounterBehavior;
class HealthController;

class CharacterController : public engine::Component, public engine::physics3d::CollisionListener3D {
 public:
  int32_t multiAttack = 1;
  std::string eventAttack = "fire";
  engine::Ref<HealthController> healthController;
  engine::Ref<engine::GameObject> posFire;
  engine::Template prefabBullet;  // no builder: melee
  bool isPlayer = false;
  engine::Ref<AnimationController> animationController;
  Attribute attribute;
  CharacterController* mTarget = nullptr;
  Hit outputHit;
  std::string mLayer;
  int32_t mOrder = 0;
  bool isStopAction = false;
  float sec = 0.0f;
  engine::Event<CharacterController*> Dead;
  engine::Template fxHit;
  CounterBehavior* counterBehavior = nullptr;

  void SetData(const Attribute& newAttribute, bool isReset);
  // The damage dealt, 0 for a miss. Every hit taken counts, misses included.
  float TakeHit(Bullet& bullet);
  float TakeHit(Hit hit);

  Attribute& GetAttribute() { return attribute; }
  const std::string& GetBulletLayer() const { return mLayer; }
  HealthController* GetHealthController() const;
  bool IsPlayer() const { return isPlayer; }
  void SetTarget(CharacterController* target) { mTarget = target; }
  bool GetTarget() const { return mTarget != nullptr; }
  void SetIdle() { mTarget = nullptr; }

  void OnCollisionEnter(const engine::physics3d::Collision3D& collision) override;

 protected:
  void Start() override;

 private:
  CounterBehavior* Counter();
  void OnDeath();
  void OnStun() {}
  void OnFrozen() {}
  void OnSlow(float) {}
};
