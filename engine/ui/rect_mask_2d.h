#pragma once
// Clips the drawing and the pointer hits of everything below it to its own rectangle (the
// viewport of a scroll list). Nested masks clip to their overlap.
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class RectMask2D : public UiBehaviour {
 public:
  RectMask2D() : UiBehaviour(Role::Mask) {}
};

}  // namespace engine::ui
