#pragma once
// The root of a UI tree. Its widgets draw in tree order (a later sibling on top) as one block in
// the frame's draw order:
//   - screen-space overlay: over everything else, ordered among overlays by `sortingOrder`;
//   - screen-space camera: fills the screen too, but sorts with the world by sorting layer and
//     order, and its objects sit in the world on a plane `planeDistance` in front of the camera
//     (so world effects can line up with widgets). Without a camera it acts as an overlay;
//   - world space: a rectangle in the world (its Transform and size), seen through the camera.
// A CanvasScaler on the same object picks the scale factor (canvas units to screen pixels).
#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Canvas plane (canvas units, y up, origin at the canvas's pivot) <-> screen pixels (y down).
struct CanvasProjection {
  bool world = false;
  // Screen space: the canvas origin's pixel and pixels per canvas unit.
  Vector2 centre;
  float scale = 1.0f;
  // World space: the plane's origin and unit axes in the world, seen through `view`.
  Vector3 origin;
  Vector3 axisX{1, 0, 0};
  Vector3 axisY{0, 1, 0};
  render::CameraView view;

  Vector2 ToScreen(Vector2 canvasPoint) const;
  bool FromScreen(Vector2 screen, Vector2& canvasPoint) const;
};

class Canvas : public UiBehaviour {
 public:
  Canvas() : UiBehaviour(Role::Canvas) {}

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  render::Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(render::Camera* camera);
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  // Whether pointers hit this canvas's widgets at all (off for decoration such as damage numbers).
  bool raycastEnabled() const { return raycastEnabled_; }
  void SetRaycastEnabled(bool on) { raycastEnabled_ = on; }

  // Canvas units -> screen pixels (1 in world space).
  float scaleFactor() const { return scaleFactor_; }
  // False for a canvas inside another one: it is drawn as part of the outer canvas's tree.
  bool IsRootCanvas() const;
  // True when it draws over everything (overlay mode, or camera mode without a camera).
  bool IsOverlay() const;
  // The camera it is seen through: its own for camera and world modes, else the main camera for
  // world mode; null for overlays.
  render::Camera* ViewCamera() const;
  RectTransform& rectTransform();

  // Sizes its rectangle from the screen and scaler, and places its Transform (the UI system does
  // this every frame; conversions call it to see the current screen).
  void Refresh();
  CanvasProjection Projection() const { return projection_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<render::Camera> worldCamera_;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  float planeDistance_ = 100.0f;
  bool raycastEnabled_ = true;
  float scaleFactor_ = 1.0f;
  CanvasProjection projection_;
  Ref<RectTransform> rect_;  // a weak handle: an implicit rectangle can be replaced and freed
};

}  // namespace engine::ui
