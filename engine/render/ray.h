#pragma once
// A half-line in world space: what a screen point sees (Camera::ScreenPointToRay), for picking.
#include "engine/math/vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
