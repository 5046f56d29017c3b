/*
 * Computes a canvas's scale from the constant factor or from the screen's ratios to the reference
 * resolution, falling back to 1 when sizes or results are unusable.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  float factor = scaleFactor;
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
      return 1.0f;
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
      case ScreenMatchMode::MatchWidthOrHeight: {
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        const float logWidth = std::log2(byWidth);
        const float logHeight = std::log2(byHeight);
        // Ratios of 2 and 0.5 with match 0.5 have logs 1 and -1, which blend to 0 and give 1;
        // averaging the ratios would give 1.25.
        factor = std::exp2(logWidth + (logHeight - logWidth) * match);
        break;
      }
      case ScreenMatchMode::Expand:
        factor = std::min(byWidth, byHeight);
        break;
      case ScreenMatchMode::Shrink:
        factor = std::max(byWidth, byHeight);
        break;
    }
  }
  return factor > 1e-4f && std::isfinite(factor) ? factor : 1.0f;
}

}  // namespace engine::ui
