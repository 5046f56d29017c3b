#pragma once
// A camera: where the world is seen from, and how world points map to screen pixels.
//
// Screen points are pixels with the origin at the top-left and y pointing down, as pointer
// positions are everywhere in the engine. A screen point's z is the distance in front of the
// camera, along its forward axis, in world units. The camera looks along its transform's forward
// (+z) with +y up, so the usual 2D set-up is a camera at (0, 0, -10) with no rotation.
//
// Orthographic: `orthographicSize` is half the view's height in world units. Perspective:
// `fieldOfView` is the vertical angle in degrees.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/ray.h"

namespace engine::render {

class RenderTexture;

// One camera's projection for one frame, frozen: drawables transform many points through it.
struct CameraView {
  Vector3 position;
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  Vector3 forward{0, 0, 1};
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float focal = 1.0f;  // perspective: pixels per unit of (view offset / depth)
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Vector2 screen{540.0f, 960.0f};

  float PixelsPerUnit() const { return screen.y / (2.0f * orthographicSize); }
  Vector3 ToView(Vector3 world) const {
    Vector3 d = world - position;
    return {Vector3::Dot(d, right), Vector3::Dot(d, up), Vector3::Dot(d, forward)};
  }
  // x, y in pixels; z the view depth.
  Vector3 WorldToScreen(Vector3 world) const;
  Vector3 ScreenToWorld(Vector3 screenPoint) const;
  // How far back-to-front sorting puts a point: larger draws first.
  float SortDepth(Vector3 world) const;
  // Pixels per world unit at a view depth (the orthographic scale, or focal / depth).
  float ScaleAt(float depth) const;
  bool InFront(float depth) const { return orthographic || depth >= nearClip; }
};

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor = Color::FromBytes(49, 77, 121);
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draws objects of layer n
  // The camera the game's world is shown through (also found through the tag "MainCamera").
  bool isMain = false;
  // When set, the camera draws into this texture instead of the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  bool IsMain() const;

  // Uses the screen size of the frame (or of the target texture).
  CameraView View() const;
  Vector2 PixelSize() const;

  Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreen(world); }
  Vector3 ScreenToWorldPoint(Vector3 screenPoint) const { return View().ScreenToWorld(screenPoint); }
  Ray ScreenPointToRay(Vector2 screenPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::render
