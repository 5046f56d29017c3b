#pragma once
// A billboard: turns its object to the main camera's own rotation, so that a health bar or a
// floating number lies in a plane parallel to the screen and reads level wherever it stands.
// Kept up every frame, after the camera has moved.
#include "engine/core/component.h"

class LookAtCamera : public engine::Component {
 protected:
  void Start() override { Face(); }
  void LateUpdate() override { Face(); }

 private:
  void Face();
};
