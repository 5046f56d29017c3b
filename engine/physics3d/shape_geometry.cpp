/*
 * Does the distance, overlap, sweep and ray math for the collider shapes. Spheres and capsules
 * share one form, a core segment with a radius, where a sphere's core is a single point; boxes
 * have routines of their own. Signed distances, negative inside, come from PointToShape and
 * SegmentToShape, and the overlap and sweep tests build on them. Ray casts use closed formulas
 * that expect a direction of unit length.
 */
#include "engine/physics3d/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics3d {
namespace {

// Compared with lengths and with squared lengths alike; as a squared length it stands for about
// 0.0003 units.
constexpr float kTiny = 1e-7f;
// A golden-section step keeps about 0.618 of the interval, so 48 steps leave about 1e-10 of it,
// finer than a float near 1 can tell.
constexpr int kGoldenIterations = 48;
constexpr int kBisectIterations = 40;

float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
Vector3 Axis(int i) { return i == 0 ? Vector3::Right() : (i == 1 ? Vector3::Up() : Vector3::Forward()); }

// Some direction across the segment, for a point that lies exactly on a core.
Vector3 AnyNormalAcross(Vector3 a, Vector3 b) {
  const Vector3 axis = (b - a).Normalized();
  // A sphere's core has no direction, so up is as good as any other.
  if (axis == Vector3::Zero()) return Vector3::Up();
  Vector3 n = Vector3::Cross(axis, Vector3::Forward());
  // The first cross product vanishes for a core along the forward axis; right is across that one.
  if (n.SqrMagnitude() < 1e-6f) n = Vector3::Cross(axis, Vector3::Right());
  return n.Normalized();
}

// Clamps the point to the box in the box's own axes. If that moves the point, it was outside and
// the length of the move is its distance.
SurfaceDistance PointToBox(const WorldShape& box, Vector3 p) {
  const Vector3 local = box.rotation.Inverse() * (p - box.center);
  const Vector3 h = box.halfExtents;
  const Vector3 q{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
  SurfaceDistance out;
  const Vector3 d = local - q;
  const float outside = d.Magnitude();
  if (outside > 0.0f) {
    out.distance = outside;
    out.normal = box.rotation * (d / outside);
    return out;
  }
  // Inside: the nearest face decides.
  int best = 0;
  // Inside, the gaps are 0 or less and the largest belongs to the nearest face. Half extents (1,
  // 2, 3) and local (0.5, 0, 0) give -0.5, -2 and -3, so x wins with distance -0.5.
  float bestGap = -std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float gap = std::fabs(Component(local, i)) - Component(h, i);
    if (gap > bestGap) {
      bestGap = gap;
      best = i;
    }
  }
  out.distance = bestGap;
  out.normal = box.rotation * (Axis(best) * (Component(local, best) < 0.0f ? -1.0f : 1.0f));
  return out;
}

SurfaceDistance RoundedFromCore(Vector3 p, Vector3 onCore, float radius, Vector3 coreA, Vector3 coreB) {
  const Vector3 d = p - onCore;
  const float m = d.Magnitude();
  SurfaceDistance out;
  out.distance = m - radius;
  out.normal = m > kTiny ? d / m : AnyNormalAcross(coreA, coreB);
  return out;
}

// Solves for the first root of the ray against the sphere. From 5 units in front of the center
// with r = 1, b is -5, cc is 24 and h is 1, so t is 4.
std::optional<float> RayRoundSphere(Vector3 o, Vector3 d, Vector3 c, float r) {
  const Vector3 oc = o - c;
  const float b = Vector3::Dot(oc, d);
  const float cc = Vector3::Dot(oc, oc) - r * r;
  const float h = b * b - cc;
  if (h < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(h);
  // A negative first root means the sphere is behind the origin or around it, and neither is a
  // hit.
  if (t < 0.0f) return std::nullopt;
  return t;
}

// Meets the infinite cylinder around pa-pb, then keeps the hit if it lies between the ends. The
// terms carry a factor baba, which spares normalizing the axis.
std::optional<float> RayCylinderBody(Vector3 o, Vector3 d, Vector3 pa, Vector3 pb, float r) {
  const Vector3 ba = pb - pa;
  const Vector3 oa = o - pa;
  const float baba = Vector3::Dot(ba, ba);
  if (baba < kTiny) return std::nullopt;
  const float bard = Vector3::Dot(ba, d);
  const float baoa = Vector3::Dot(ba, oa);
  const float rdoa = Vector3::Dot(d, oa);
  const float oaoa = Vector3::Dot(oa, oa);
  const float a = baba - bard * bard;
  if (a < 1e-6f * baba) return std::nullopt;  // along the axis: only the caps can be met
  const float b = baba * rdoa - baoa * bard;
  const float c = baba * oaoa - baoa * baoa - r * r * baba;
  const float h = b * b - a * c;
  if (h < 0.0f) return std::nullopt;
  const float t = (-b - std::sqrt(h)) / a;
  if (t < 0.0f) return std::nullopt;
  const float y = baoa + t * bard;
  // y is the fraction along the axis times baba, so 0..baba spans the body; past that the end
  // spheres decide.
  if (y <= 0.0f || y >= baba) return std::nullopt;
  return t;
}

// In the box's axes, the ray is between each pair of opposite faces for a span of t. The latest
// entry and the earliest exit bound the part inside the box.
std::optional<RayShapeHit> RayBox(const WorldShape& box, Vector3 origin, Vector3 direction, float maxDistance) {
  const Quaternion inv = box.rotation.Inverse();
  const Vector3 o = inv * (origin - box.center);
  const Vector3 d = inv * direction;
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int axis = -1;
  float axisSign = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float oi = Component(o, i);
    const float di = Component(d, i);
    const float hi = Component(box.halfExtents, i);
    // Parallel to this pair of faces: the ray is between them all along or not at all, and
    // dividing by di would be meaningless.
    if (std::fabs(di) < kTiny) {
      if (oi < -hi || oi > hi) return std::nullopt;
      continue;
    }
    float t1 = (-hi - oi) / di;
    float t2 = (hi - oi) / di;
    float sign = -1.0f;  // entering through the face on the negative side
    // A ray running in the negative direction meets the positive face first. With hi = 1, oi = 3
    // and di = -1, t1 is 4 and t2 is 2; swapped, it enters at 2 with sign 1.
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
      axisSign = sign;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return std::nullopt;
  }
  // axis is still -1 when the direction was near zero on all three axes; a negative tFar puts the
  // box behind the origin.
  if (axis < 0 || tFar < 0.0f) return std::nullopt;
  tNear = std::max(tNear, 0.0f);
  if (tNear > maxDistance) return std::nullopt;
  RayShapeHit hit;
  hit.distance = tNear;
  hit.normal = box.rotation * (Axis(axis) * axisSign);
  return hit;
}

// Box against box by separating axes.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  Vector3 A[3], B[3];
  for (int i = 0; i < 3; ++i) {
    A[i] = a.rotation * Axis(i);
    B[i] = b.rotation * Axis(i);
  }
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = Vector3::Dot(A[i], B[j]);
      // The small addition guards the edge tests: for nearly parallel edges both sides come close
      // to 0, and rounding alone could report a gap.
      AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
    }
  const Vector3 d = b.center - a.center;
  const float t[3] = {Vector3::Dot(d, A[0]), Vector3::Dot(d, A[1]), Vector3::Dot(d, A[2])};
  const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
  // The face axes of a. One axis along which the centers are further apart than both projected
  // extents proves a gap: extents 1 and 1 with centers 2.5 apart give 2.5 > 2. Touching boxes
  // count as overlapping.
  for (int i = 0; i < 3; ++i) {
    const float ra = ea[i];
    const float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  // The face axes of b, with the center offset carried over from a's axes through R.
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
    const float rb = eb[j];
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
  }
  // The nine cross products of an edge of a with an edge of b, needed for boxes that meet edge to
  // edge. They are not normalized, as both sides of the comparison scale alike.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
      const float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
      if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
  WorldShape s;
  s.kind = ShapeKind::Sphere;
  // With both core ends on the center, the segment routines handle a sphere as a capsule of no
  // length.
  s.center = s.coreA = s.coreB = center;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
  WorldShape s;
  s.kind = ShapeKind::Capsule;
  s.center = (a + b) * 0.5f;
  s.coreA = a;
  s.coreB = b;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  WorldShape s;
  s.kind = ShapeKind::Box;
  s.center = s.coreA = s.coreB = center;
  s.rotation = rotation;
  s.halfExtents = halfExtents;
  return s;
}

// Reaches from the center to the farthest point of the shape in whatever rotation; a smaller value
// would make the trigger pass skip real contacts. A core of length 1 with radius 0.5 gives 1.
float WorldShape::BoundingRadius() const {
  if (kind == ShapeKind::Box) return halfExtents.Magnitude();
  return (coreB - coreA).Magnitude() * 0.5f + radius;
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  const Vector3 ab = b - a;
  const float len2 = ab.SqrMagnitude();
  if (len2 < kTiny) return a;
  const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Finds the closest points of two segments, as s along the first and t along the second. Segments
// with no length are dealt with first, because the general case divides by both squared lengths.
SegmentPair ClosestSegmentParameters(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  const Vector3 d1 = q1 - p1;
  const Vector3 d2 = q2 - p2;
  const Vector3 r = p1 - p2;
  const float a = Vector3::Dot(d1, d1);
  const float e = Vector3::Dot(d2, d2);
  const float f = Vector3::Dot(d2, r);
  SegmentPair out;
  if (a <= kTiny && e <= kTiny) return out;
  if (a <= kTiny) {
    out.t = std::clamp(f / e, 0.0f, 1.0f);
    return out;
  }
  const float c = Vector3::Dot(d1, r);
  if (e <= kTiny) {
    out.s = std::clamp(-c / a, 0.0f, 1.0f);
    return out;
  }
  const float b = Vector3::Dot(d1, d2);
  const float denom = a * e - b * b;
  // For parallel segments denom is about 0 and many pairs are equally close, so s starts at 0 and
  // t follows from it.
  float s = denom > kTiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
  float t = (b * s + f) / e;
  // When t leaves 0..1 it is pinned to that end and s is worked out anew, since the old s belonged
  // to a point off the segment.
  if (t < 0.0f) {
    t = 0.0f;
    s = std::clamp(-c / a, 0.0f, 1.0f);
  } else if (t > 1.0f) {
    t = 1.0f;
    s = std::clamp((b - c) / a, 0.0f, 1.0f);
  }
  out.s = s;
  out.t = t;
  return out;
}

SurfaceDistance PointToShape(const WorldShape& shape, Vector3 p) {
  if (shape.kind == ShapeKind::Box) return PointToBox(shape, p);
  return RoundedFromCore(p, ClosestPointOnSegment(shape.coreA, shape.coreB, p), shape.radius, shape.coreA, shape.coreB);
}

// Finds the point of a-b with the least signed distance to the shape: directly from the two
// segments for a rounded shape, by search for a box.
SegmentDistance SegmentToShape(const WorldShape& shape, Vector3 a, Vector3 b) {
  SegmentDistance out;
  if ((b - a).SqrMagnitude() < kTiny) {
    out.point = a;
    out.surface = PointToShape(shape, a);
    return out;
  }
  if (shape.rounded()) {
    const SegmentPair st = ClosestSegmentParameters(a, b, shape.coreA, shape.coreB);
    out.t = st.s;
    out.point = Vector3::LerpUnclamped(a, b, st.s);
    const Vector3 onCore = Vector3::LerpUnclamped(shape.coreA, shape.coreB, st.t);
    out.surface = RoundedFromCore(out.point, onCore, shape.radius, shape.coreA, shape.coreB);
    return out;
  }
  // A box's signed distance is convex along a line, so a golden-section search finds its least.
  auto f = [&](float t) { return PointToBox(shape, Vector3::LerpUnclamped(a, b, t)).distance; };
  constexpr float kInvPhi = 0.6180339887f;
  float lo = 0.0f, hi = 1.0f;
  // The probes start near 0.382 and 0.618. If the left one is no worse, the interval shrinks to
  // 0..0.618 and the old x1 serves as the new x2, so a step costs one new evaluation.
  float x1 = hi - kInvPhi * (hi - lo), x2 = lo + kInvPhi * (hi - lo);
  float f1 = f(x1), f2 = f(x2);
  for (int i = 0; i < kGoldenIterations; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kInvPhi * (hi - lo);
      f1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kInvPhi * (hi - lo);
      f2 = f(x2);
    }
  }
  float bestT = 0.5f * (lo + hi);
  float best = f(bestT);
  // The search closes in on an end without landing on it, so both ends are tried themselves; on a
  // tie the smaller t wins.
  for (float end : {0.0f, 1.0f}) {
    const float v = f(end);
    if (v < best || (v == best && end < bestT)) {
      best = v;
      bestT = end;
    }
  }
  out.t = bestT;
  out.point = Vector3::LerpUnclamped(a, b, bestT);
  out.surface = PointToBox(shape, out.point);
  return out;
}

// A rounded shape is reduced to its core: it overlaps when the other shape is no further from the
// core than the radius, so mere touching counts. Only two boxes need the axis test.
bool Overlaps(const WorldShape& a, const WorldShape& b) {
  if (a.rounded()) return SegmentToShape(b, a.coreA, a.coreB).surface.distance <= a.radius;
  if (b.rounded()) return SegmentToShape(a, b.coreA, b.coreB).surface.distance <= b.radius;
  return BoxesOverlap(a, b);
}

// Gives the fraction of the path at which the moving sphere first touches the shape, which is
// taken as standing still. Going from x = 0 to 10 with radius 1 towards a face at x = 6, the gap
// reaches 0 at 0.5.
std::optional<float> SweepSphere(const WorldShape& shape, Vector3 from, Vector3 to, float radius) {
  auto gap = [&](float t) { return PointToShape(shape, Vector3::LerpUnclamped(from, to, t)).distance - radius; };
  if (gap(0.0f) <= 0.0f) return 0.0f;
  const SegmentDistance nearest = SegmentToShape(shape, from, to);
  // If the sphere is clear even at the nearest point, it is clear all along. Otherwise the gap is
  // above 0 at the start and not above 0 at nearest.t, which is the bracket the bisection needs.
  if (nearest.surface.distance - radius > 0.0f) return std::nullopt;
  // The gap falls steadily from the start to the nearest point: bisect for where it reaches 0.
  float lo = 0.0f, hi = nearest.t;
  for (int i = 0; i < kBisectIterations; ++i) {
    const float mid = 0.5f * (lo + hi);
    if (gap(mid) <= 0.0f)
      hi = mid;
    else
      lo = mid;
  }
  // hi is the end of the bracket on the touching side, while lo still has a gap.
  return hi;
}

std::optional<RayShapeHit> RayCast(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance) {
  if (!(maxDistance >= 0.0f)) return std::nullopt;
  // Strictly inside is no hit; an origin exactly on the surface has distance 0 and goes on.
  if (PointToShape(shape, origin).distance < 0.0f) return std::nullopt;
  if (shape.kind == ShapeKind::Box) return RayBox(shape, origin, direction, maxDistance);
  std::optional<float> best;
  auto consider = [&](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  // A capsule is the union of two end spheres and a body, so the ray enters it at the earliest of
  // their hits.
  consider(RayRoundSphere(origin, direction, shape.coreA, shape.radius));
  if (shape.kind == ShapeKind::Capsule) {
    consider(RayRoundSphere(origin, direction, shape.coreB, shape.radius));
    consider(RayCylinderBody(origin, direction, shape.coreA, shape.coreB, shape.radius));
  }
  if (!best || *best > maxDistance) return std::nullopt;
  RayShapeHit hit;
  hit.distance = *best;
  // Taken from the hit point itself, so it does not matter which part of the capsule was met.
  hit.normal = PointToShape(shape, origin + direction * *best).normal;
  return hit;
}

}  // namespace engine::physics3d
