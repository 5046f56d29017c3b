#pragma once
// The plain collider shapes. Sizes are in local units, scaled by the object's world scale.
#include "engine/physics3d/collider_3d.h"

namespace engine::physics3d {

// An oriented box: turns with the object.
class BoxCollider : public Collider3D {
 public:
  Vector3 size = Vector3::One();

  ShapeKind kind() const override { return ShapeKind::Box; }
  WorldShape GetWorldShape() const override;
};

// Radius scaled by the largest axis of the object's scale.
class SphereCollider : public Collider3D {
 public:
  float radius = 0.5f;

  ShapeKind kind() const override { return ShapeKind::Sphere; }
  WorldShape GetWorldShape() const override;
};

// A capsule along the object's up axis (vertical unless the object is turned). `height` is the
// whole length, caps included; the radius is scaled by the larger horizontal scale.
class CapsuleCollider : public Collider3D {
 public:
  float radius = 0.5f;
  float height = 2.0f;

  ShapeKind kind() const override { return ShapeKind::Capsule; }
  WorldShape GetWorldShape() const override;
};

// The world capsule of a vertical capsule collider or mover.
WorldShape VerticalCapsuleShape(const Transform& transform, Vector3 center, float radius, float height);

}  // namespace engine::physics3d
