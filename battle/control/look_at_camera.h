#pragma once
// Turns its object once, at start, by the Euler angles (degrees) read off the main camera's
// forward vector. Only the look of billboards depends on it.
#include "engine/core/component.h"

class LookAtCamera : public engine::Component {
 protected:
  void Start() override;
};
