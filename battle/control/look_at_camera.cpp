#include "battle/control/look_at_camera.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

void LookAtCamera::Start() {
  engine::render::Camera* main = engine().Get<engine::render::Renderer>().mainCamera();
  if (!main) return;
  engine::Vector3 forward = main->transform().forward();
  transform().SetRotation(engine::Quaternion::Euler(forward.x, forward.y, forward.z));
}
