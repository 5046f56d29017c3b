/*
 * Derives the camera's world rectangle from the view's aspect: 540 by 720 at size 5 gives
 * half-width 3.75.
 */
#include "MiniGame/Pin/level_view.h"

#include <algorithm>

namespace Pin {

Rect2 LevelView::CameraRect() const {
  const float aspect = std::max(rect().width, 1.0f) / std::max(rect().height, 1.0f);
  const float halfWidth = orthographicSize * aspect;
  return {-halfWidth, cameraY - orthographicSize, halfWidth, cameraY + orthographicSize};
}

}  // namespace Pin
