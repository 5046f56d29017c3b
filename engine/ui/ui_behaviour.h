#pragma once
// Base of the UI components the canvas walk looks for on every object. The role lets one cast per
// component tell the walk what it found, which keeps drawing thousands of widgets cheap.
#include <cstdint>

#include "engine/core/component.h"

namespace engine::ui {

class UiBehaviour : public Component {
 public:
  enum class Role : uint8_t { Other, RectTransform, Graphic, CanvasGroup, Mask, Canvas };
  Role uiRole() const { return role_; }

 protected:
  explicit UiBehaviour(Role role) : role_(role) {}

 private:
  Role role_;
};

}  // namespace engine::ui
