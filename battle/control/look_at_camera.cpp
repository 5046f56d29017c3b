#include "battle/control/look_at_camera.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

void LookAtCamera::Face() {
  engine::render::Camera* main = engine().Get<engine::render::Renderer>().mainCamera();
  if (!main) return;
  // The camera's rotation, not angles read off its forward vector: a direction's components
  // are not angles, and an upright plane seen from above leans with its place on the screen.
  transform().SetRotation(main->transform().rotation());
}
