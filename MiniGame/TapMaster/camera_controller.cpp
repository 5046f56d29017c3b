/*
 * Adds held-pointer movement to two angles and works out rotation, position and view from them at
 * each call, so a changed target or distance shows at once.
 */
#include "MiniGame/TapMaster/camera_controller.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/box_drawing.h"

namespace TapMaster {

void CameraController::Update() {
  const engine::Input& input = engine().Get<engine::Input>();
  // The press itself is no movement: a finger that lands elsewhere would jump the view.
  if (input.GetMouseButton() && !input.GetMouseButtonDown()) Orbit(input.GetAxis("Mouse X"), input.GetAxis("Mouse Y"));
}

void CameraController::Orbit(float mouseX, float mouseY) {
  // With rotSpeed 44, movement adding up to 3 would give 132 and stops at 90; the yaw below has no
  // limit.
  xRotation = engine::mathf::Clamp(xRotation + mouseY * rotSpeed, -90.0f, 90.0f);
  yRotation += mouseX * rotSpeed;
}

engine::Quaternion CameraController::rotation() const { return engine::Quaternion::Euler(-xRotation, yRotation, 0.0f); }

engine::Vector3 CameraController::position() const {
  // With both angles 0 and distance 14, this is target + (0, 0, -14).
  return target + rotation() * engine::Vector3{0.0f, 0.0f, -distanceFromTarget};
}

engine::render::CameraView CameraController::View(engine::Vector2 screen) const {
  return engine::render::PerspectiveView(position(), rotation(), fieldOfView, screen);
}

}  // namespace TapMaster
