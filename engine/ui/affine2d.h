#pragma once
// A 2D affine map p -> (a*x + c*y + tx, b*x + d*y + ty): how a UI element's local plane sits in
// its canvas's plane (translation, z rotation and scale composed down the tree).
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine::ui {

struct Affine2D {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Affine2D Identity() { return {}; }
  // Translate, then rotate counter-clockwise by `degrees`, then scale: the order of a transform.
  static Affine2D FromTRS(Vector2 t, float degrees, Vector2 s) {
    const float r = degrees * mathf::kDeg2Rad;
    const float cs = degrees == 0.0f ? 1.0f : std::cos(r);
    const float sn = degrees == 0.0f ? 0.0f : std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // (this * o)(p) = this(o(p)).
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  float Determinant() const { return a * d - b * c; }
  bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
  // Callers check Invertible() first; a degenerate map inverts to the identity.
  Affine2D Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) <= 1e-12f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace engine::ui
