#pragma once
// The hook through which pointers reach world objects (physics colliders, 3D boxes). A picker is
// registered with the event system; when no UI raycast target is under the pointer, pickers are
// asked in the order they were added and the first object returned gets the pointer events, with
// the same handler interfaces as widgets.
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class WorldPicker {
 public:
  virtual ~WorldPicker() = default;
  // The object under a screen point (pixels, y down), or null.
  virtual GameObject* Pick(Vector2 screen) = 0;
};

}  // namespace engine::ui
