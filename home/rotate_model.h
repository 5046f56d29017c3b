#pragma once
// Not reached by the game, but part of the reward views as designed (built and tested): turns a
// display model about its vertical axis at 100 degrees a second of game time. The home screen's
// hero is a flat skeleton, not a model, so nothing turns.
#include "engine/core/component.h"
#include "engine/math/vector3.h"

class RotateModel : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 100.0f;
  engine::Vector3 angle;  // Euler angles in degrees

 protected:
  void Start() override;
  void Update() override;
};
