#pragma once
// The character mover: a vertical capsule that is moved by Move and collides and slides against
// colliders that are not triggers (walls, other movers). There is no gravity: it stays at the
// height it is given. It is a collider itself, so triggers (bullets) meet it and other movers are
// blocked by it.
//
// Move advances in short steps (at most half the radius) and after each one pushes the capsule
// out of whatever it went into, along that surface's normal: the part of the motion into a wall
// is lost, the part along it is kept. Colliders of the mover's own object are ignored, and so
// are those whose layers do not collide with the mover's. One move is cut into at most 256 such
// steps, so a move longer than 128 radii can pass a thin wall: use Teleport for jumps.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/contact_listeners_3d.h"

namespace engine::physics3d {

// Where the last move touched something, from the surfaces' normals.
enum CollisionFlags3D : uint8_t {
  kCollidedNone = 0,
  kCollidedSides = 1,
  kCollidedAbove = 2,  // something over the capsule (normal pointing down)
  kCollidedBelow = 4,  // something under it (normal pointing up)
};

class CharacterController3D : public Collider3D {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  // A surface this close that the move heads into counts as touched even when not entered.
  float contactOffset = 0.01f;

  // Moves the object by `displacement` (world units), colliding and sliding. Reports each
  // touched collider to the object's ControllerHitListener3D components and returns where it
  // was touched. A zero move does nothing. An inactive mover does not move (logged).
  uint8_t Move(Vector3 displacement);

  // Puts the object at `position` without colliding on the way (spawn points).
  void Teleport(Vector3 position);

  uint8_t collisionFlags() const { return collisionFlags_; }
  // The colliders the last Move touched, in the order they were first touched (those destroyed
  // since are left out).
  std::vector<ControllerColliderHit3D> lastHits() const;

  ShapeKind kind() const override { return ShapeKind::Capsule; }
  WorldShape GetWorldShape() const override;

 protected:
  void OnUnregistered() override;

 private:
  friend class PhysicsWorld3D;

  struct Blocker {
    Collider3D* collider;
    WorldShape shape;
  };
  // Pushes the capsule, moved by `offset` from where the move began, out of what it went into;
  // records what it touched.
  void ResolveAt(Vector3& offset, Vector3 stepDisplacement, const WorldShape& startShape,
                 const std::vector<Blocker>& blockers, Vector3 moveDirection, float moveLength);
  void RecordHit(Collider3D& other, Vector3 point, Vector3 normal, Vector3 moveDirection, float moveLength);

  uint8_t collisionFlags_ = kCollidedNone;
  struct KeptHit {
    ControllerColliderHit3D hit;
    Ref<Collider3D> collider;
  };
  std::vector<KeptHit> lastHits_;

  // For the world's collision enters: what this step's moves touched, and the step before.
  struct StepTouch {
    Ref<Collider3D> collider;
    uint64_t registration = 0;
    Vector3 point;
    Vector3 normal;
  };
  std::vector<StepTouch> touchedThisStep_;
  std::vector<std::pair<uint64_t, uint64_t>> contactsLastStep_;  // (creation order, registration)
};

}  // namespace engine::physics3d
