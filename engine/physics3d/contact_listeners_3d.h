#pragma once
// What components implement to hear about 3D contacts. A callback reaches every enabled
// component of an active object that implements the interface; what a callback throws is logged.
// Once a callback has deactivated (or disabled) a collider, nothing more is reported about it in
// that pass.
#include "engine/math/vector3.h"

namespace engine::physics3d {

class Collider3D;
class CharacterController3D;

// Trigger contacts, evaluated after each physics step, between a trigger and a collider that is
// not a trigger (two triggers never report each other). Both objects hear of it, each with the
// other collider. Activating a collider where it already overlaps reports enter again; a
// collider that is deactivated, disabled or destroyed reports no exit.
class TriggerListener3D {
 public:
  virtual ~TriggerListener3D() = default;
  virtual void OnTriggerEnter(Collider3D& /*other*/) {}
  virtual void OnTriggerExit(Collider3D& /*other*/) {}
};

// A character mover began touching a collider that is not a trigger (its moves during the
// physics step touched it; the step before they did not). Reported after the physics step to
// both objects: the mover's side gets the collider, the collider's side gets the mover.
struct Collision3D {
  Collider3D* collider = nullptr;  // the other one
  Vector3 point;                   // on the touched surface
  Vector3 normal;                  // pointing towards the object that hears of it
};

class CollisionListener3D {
 public:
  virtual ~CollisionListener3D() = default;
  virtual void OnCollisionEnter(const Collision3D& /*collision*/) {}
};

// Each collider a CharacterController3D::Move touched, reported during that Move to the mover's
// own object, once per collider per move.
struct ControllerColliderHit3D {
  CharacterController3D* controller = nullptr;
  Collider3D* collider = nullptr;
  Vector3 point;          // on the touched surface
  Vector3 normal;         // of the touched surface, pointing at the mover
  Vector3 moveDirection;  // unit direction of the move
  float moveLength = 0.0f;
};

class ControllerHitListener3D {
 public:
  virtual ~ControllerHitListener3D() = default;
  virtual void OnControllerColliderHit(const ControllerColliderHit3D& /*hit*/) {}
};

}  // namespace engine::physics3d
