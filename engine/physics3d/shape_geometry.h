#pragma once
// The geometry under the 3D colliders: shapes in world space and the distance, overlap, sweep
// and ray tests between them. Pure functions, no scene.
//
// Spheres and capsules are a core (a point, a segment) grown by a radius; boxes are oriented.
// Touching counts as overlapping everywhere (distance 0 is an overlap).
#include <cstdint>
#include <optional>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::physics3d {

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

struct WorldShape {
  ShapeKind kind = ShapeKind::Sphere;
  Vector3 center;
  Quaternion rotation;   // boxes
  Vector3 halfExtents;   // boxes
  float radius = 0.0f;   // spheres and capsules
  Vector3 coreA, coreB;  // the core segment of spheres (both the centre) and capsules

  bool rounded() const { return kind != ShapeKind::Box; }
  // The radius of a sphere about `center` that holds the whole shape (for quick rejections).
  float BoundingRadius() const;

  static WorldShape Sphere(Vector3 center, float radius);
  static WorldShape Capsule(Vector3 a, Vector3 b, float radius);
  static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
};

// Signed distance from a point to the surface (negative inside) and the outward normal at the
// surface point nearest to it.
struct SurfaceDistance {
  float distance = 0.0f;
  Vector3 normal{0.0f, 1.0f, 0.0f};
};
SurfaceDistance PointToShape(const WorldShape& shape, Vector3 p);

// The point of segment [a, b] nearest to the shape (deepest inside it when they cross): its
// parameter t in [0, 1], the point, and its signed distance.
struct SegmentDistance {
  float t = 0.0f;
  Vector3 point;
  SurfaceDistance surface;
};
SegmentDistance SegmentToShape(const WorldShape& shape, Vector3 a, Vector3 b);

bool Overlaps(const WorldShape& a, const WorldShape& b);

// The first moment t in [0, 1] at which a sphere of `radius` moving from `from` to `to` touches
// the shape (0 when it touches at the start); nullopt when it never does.
std::optional<float> SweepSphere(const WorldShape& shape, Vector3 from, Vector3 to, float radius);

// A ray (unit direction) against the shape, up to maxDistance. A ray that starts inside the shape
// does not hit it.
struct RayShapeHit {
  float distance = 0.0f;
  Vector3 normal;
};
std::optional<RayShapeHit> RayCast(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance);

// Closest points of two segments: parameters s on [p1, q1] and t on [p2, q2].
struct SegmentPair {
  float s = 0.0f;
  float t = 0.0f;
};
SegmentPair ClosestSegmentParameters(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);

}  // namespace engine::physics3d
