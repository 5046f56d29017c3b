#pragma once
// A pooled projectile: flies straight (or homes) at its target and, on meeting a unit of the
// target's side or a wall, has the target take its hit and reports the damage to its shooter.
// It also checks the stretch it flew each frame, so a fast bullet cannot skip over a thin wall.
#include <memory>
#include <string>
#include <vector>

#include "battle/units/hit.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/contact_listeners_3d.h"

class BulletHolder;
class CharacterController;

namespace engine::render {
class WorldDrawable;
}

class Bullet : public engine::Component, public engine::physics3d::TriggerListener3D {
 public:
  float maximumHitDistance = 0.02f;  // nothing reads it
  float despawnTimer = 2.0f;         // nothing reads it
  std::shared_ptr<BulletHolder> liveBullets;
  engine::Vector3 source;
  engine::Ref<CharacterController> mTarget;
  float mSpeed = 0.0f;
  Hit mHit;
  std::vector<engine::Ref<engine::render::WorldDrawable>> renderers;
  engine::Event<float, Bullet*, bool> OnTakeHitEnd;
  engine::EventToken shotReport{};  // the handler of the shot that fired it, detached by its shooter
  bool isHoming = false;
  bool isUpdateMove = false;
  engine::Vector3 direction;

  void SetTarget(CharacterController* target);
  CharacterController* GetTarget() const { return mTarget.Get(); }
  engine::Vector3 GetSource() const { return source; }
  void InitUpdateMove(float speed, const Hit& hit, bool lookTarget);
  void CompleteMove(bool hit);
  void SetLayer(const std::string& layerName);
  bool IsLive() const { return live_; }
  // Ends the flight without a hit or a report (the battle is over).
  void StopFlight() {
    live_ = false;
    isUpdateMove = false;
  }

  void OnTriggerEnter(engine::physics3d::Collider3D& other) override;

 protected:
  void Update() override;

 private:
  void HandleContact(engine::physics3d::Collider3D& other);
  void GatherRenderers();

  bool live_ = false;  // between its firing and its end: a flight ends once
};

class CharacterBullet : public Bullet {};
