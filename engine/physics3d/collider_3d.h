#pragma once
// Base of the 3D colliders. A collider takes part in the physics world (contacts, queries, the
// character mover's collisions) while it is enabled and its object is active; its object's layer
// and tag are what filters and callbacks look at. Shape fields are read live, so they may be
// changed at any time.
//
// Colliders are ordered by creation (the order their creation steps ran): queries that return
// several colliders and contact callbacks of one step follow that order.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/shape_geometry.h"

namespace engine::physics3d {

class PhysicsWorld3D;

class Collider3D : public Component {
 public:
  Vector3 center;          // local offset from the object's position
  bool isTrigger = false;  // reports enter and exit instead of blocking movers

  virtual ShapeKind kind() const = 0;
  // The shape where the object is now, with the transform's rotation and scale applied.
  virtual WorldShape GetWorldShape() const = 0;

  // In the world now: enabled, object active, not destroyed.
  bool registered() const { return registered_; }

 protected:
  void Awake() final;
  void OnEnable() final;
  void OnDisable() final;
  // For subclasses that keep per-activation state.
  virtual void OnRegistered() {}
  virtual void OnUnregistered() {}

  Vector3 WorldCenter() const;
  Vector3 AbsScale() const;

 private:
  friend class PhysicsWorld3D;
  friend class CharacterController3D;

  uint64_t serial_ = 0;
  bool registered_ = false;
  uint64_t registration_ = 0;  // counts activations: a re-activated collider is a new contact
  // Trigger spheres are swept from where they were at the last contact pass; a collider that has
  // not been through one since it was activated is tested where it stands.
  bool sweepPrimed_ = false;
  Vector3 sweepFrom_;
};

}  // namespace engine::physics3d
