/*
 * Stores a rotation as four floats, with no rotation as the default, and gives the products that
 * combine rotations and turn vectors. The formulas expect unit length, which the four-float
 * constructor does not enforce.
 */
#pragma once
// Rotations. Euler angles are in degrees, applied z, then x, then y (the usual game-engine order).
#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quaternion AngleAxis(float deg, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static float Angle(Quaternion a, Quaternion b);
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  Vector3 EulerAngles() const;  // each in [0, 360)
  // Flipping the vector part inverts a unit quaternion only; normalize first if the length may
  // have drifted.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;

  // The right operand applies first: (a * b) * v turns v by b, then by a, so swapping them changes
  // the result.
  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const;
  // Compares components exactly, so q and -q differ here although Angle gives about 0 for them.
  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
