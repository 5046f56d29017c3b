#pragma once
// Pin's level on the game screen: the host's world view through the game's orthographic camera
// (size 5, centred on the origin until the end's zoom moves it), and the camera's rectangle in the
// world, which decides when a pin has left the screen.
#include "MiniGame/Pin/pin_rules.h"
#include "MiniGame/host/world_view.h"

namespace Pin {

class LevelView : public Communication::WorldView {
 public:
  static constexpr float kOrthographicSize = 5.0f;

  Rect2 CameraRect() const;
};

}  // namespace Pin
