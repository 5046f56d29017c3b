#pragma once
// Anything in a battle that has a place: units, their shooters and their targets.
#include "engine/math/vector3.h"

class IEntity {
 public:
  virtual ~IEntity() = default;
  virtual engine::Vector3 GetPosition() = 0;
};
