#pragma once
// The opponent's sphere trigger: tells its brain when the player's unit comes within reach and
// where it was when it left. Colliders without a PlayerMover are not the player.
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/contact_listeners_3d.h"
#include "engine/physics3d/shape_colliders.h"

namespace engine {
class Transform;
}

class PlayerSensor : public engine::Component, public engine::physics3d::TriggerListener3D {
 public:
  engine::Ref<engine::physics3d::SphereCollider> collider;
  engine::Event<engine::Transform&> OnPlayerEnter;
  engine::Event<engine::Vector3> OnPlayerExit;  // where the player was when it left

  void OnTriggerEnter(engine::physics3d::Collider3D& other) override;
  void OnTriggerExit(engine::physics3d::Collider3D& other) override;

 protected:
  void Awake() override;
};
