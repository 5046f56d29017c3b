/*
 * Builds world shapes from local sizes and the object's transform, afresh on each call. Negative
 * sizes and scales count by their magnitude.
 */
#include "engine/physics3d/shape_colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine::physics3d {

WorldShape BoxCollider::GetWorldShape() const {
  const Vector3 s = AbsScale();
  const Vector3 half{std::fabs(size.x) * s.x * 0.5f, std::fabs(size.y) * s.y * 0.5f, std::fabs(size.z) * s.z * 0.5f};
  return WorldShape::Box(WorldCenter(), transform().rotation(), half);
}

WorldShape SphereCollider::GetWorldShape() const {
  const Vector3 s = AbsScale();
  return WorldShape::Sphere(WorldCenter(), std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

WorldShape CapsuleCollider::GetWorldShape() const { return VerticalCapsuleShape(transform(), center, radius, height); }

WorldShape VerticalCapsuleShape(const Transform& transform, Vector3 center, float radius, float height) {
  const Vector3 scale = transform.lossyScale();
  const float r = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
  const float h = std::fabs(height) * std::fabs(scale.y);
  // Half the distance between the cap centers: height 2 and radius 0.5 give 0.5. When the height
  // is no more than twice the radius this is 0, and the capsule becomes a sphere of radius r.
  const float half = std::max(0.0f, h * 0.5f - r);
  const Vector3 mid = transform.TransformPoint(center);
  const Vector3 up = transform.rotation() * Vector3::Up();
  return WorldShape::Capsule(mid - up * half, mid + up * half, r);
}

}  // namespace engine::physics3d
