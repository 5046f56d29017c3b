#pragma once
// The camera that orbits the block: while the primary pointer is held, its movement turns the
// view around the block's centre; the pitch stops at plus or minus 90 degrees.
#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"

namespace TapMaster {

class CameraController : public engine::Component {
 public:
  engine::Vector3 target;  // the block's centre
  float rotSpeed = 44.0f;
  float distanceFromTarget = 14.0f;
  float xRotation = 0.0f;  // degrees
  float yRotation = 0.0f;
  float fieldOfView = 67.0f;

  // Turns the view by pointer axes ("Mouse X", "Mouse Y").
  void Orbit(float mouseX, float mouseY);
  engine::Quaternion rotation() const;
  engine::Vector3 position() const;
  // The view onto a screen of `screen` pixels.
  engine::render::CameraView View(engine::Vector2 screen) const;

 protected:
  void Update() override;
};

}  // namespace TapMaster
