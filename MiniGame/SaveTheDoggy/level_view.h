#pragma once
// SaveTheDoggy's level on the game screen: the host's world view, 12 units tall and centred on the
// world's origin, showing the world's sprites and the drawn line.
#include "MiniGame/host/world_view.h"

namespace SaveTheDoggy {

class LevelView : public Communication::WorldView {
 public:
  static constexpr float kHalfHeight = 6.0f;

  LevelView() { orthographicSize = kHalfHeight; }
};

}  // namespace SaveTheDoggy
