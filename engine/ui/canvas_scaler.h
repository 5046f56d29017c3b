#pragma once
// Picks a screen-space canvas's scale factor: a constant factor, or one that follows the screen
// against a reference resolution, matching its width, its height or a blend of both (in log
// space, so that 0.5 treats a doubled width and a halved height alike).
#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine::ui {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;  // constant pixel size
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;  // 0 width, 1 height

  void SetScaleWithScreenSize(Vector2 reference, float match) {
    uiScaleMode = ScaleMode::ScaleWithScreenSize;
    referenceResolution = reference;
    screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    matchWidthOrHeight = match;
  }

  // The factor for a screen of this many pixels; never zero or negative.
  float ComputeScaleFactor(Vector2 screen) const;
};

}  // namespace engine::ui
