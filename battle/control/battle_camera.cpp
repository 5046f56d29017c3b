#include "battle/control/battle_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/core/transform.h"

void BattleCamera::EnterPvp() {
  if (!camera) {
    engine::LogError("BattleCamera.EnterPvp: no camera is set");
    return;
  }
  // A second call would overwrite the kept home pose with the battle pose, and the camera could
  // never go home again.
  if (inBattleView_) {
    engine::LogWarning("BattleCamera.EnterPvp: already in the battle view; ignored");
    return;
  }
  engine::Transform& t = camera->transform();
  cameraInitialPos = t.position();
  cameraInitialRot = t.rotation();
  if (cameraPos) t.SetPositionAndRotation(cameraPos->transform().position(), cameraPos->transform().rotation());
  else engine::LogError("BattleCamera.EnterPvp: no battle pose is set; the camera stays where it is");
  camera->orthographic = false;
  inBattleView_ = true;
  poseStartX_ = t.position().x;
  if (followed_) followedStartX_ = followed_->transform().position().x;
}

void BattleCamera::ExitPvp() {
  if (!camera) {
    engine::LogError("BattleCamera.ExitPvp: no camera is set");
    return;
  }
  // Without a kept pose there is nothing to go back to.
  if (!inBattleView_) {
    engine::LogWarning("BattleCamera.ExitPvp: not in the battle view; ignored");
    return;
  }
  camera->transform().SetPositionAndRotation(cameraInitialPos, cameraInitialRot);
  camera->orthographic = true;
  inBattleView_ = false;
}

void BattleCamera::MoveCamera(engine::Vector3 direction) {
  if (!camera) return;
  engine::Vector3 step = direction * engine().time().deltaTime() * movementSpeed;
  engine::Transform& t = camera->transform();
  if (inBattleView_ && followed_) {
    const float heroOffset = followed_->transform().position().x - followedStartX_;
    const float cameraOffset = t.position().x - poseStartX_;
    float wanted = cameraOffset + step.x;
    // Toward the hero's offset, never past it; a camera already past it (the hero pushed back)
    // does not slide further out.
    if (step.x > 0.0f) wanted = std::min(wanted, std::max(cameraOffset, heroOffset));
    else if (step.x < 0.0f) wanted = std::max(wanted, std::min(cameraOffset, heroOffset));
    step.x = wanted - cameraOffset;
    step.x = KeepFightersInView(step.x);
  }
  t.Translate(step);
}

float BattleCamera::KeepFightersInView(float stepX) const {
  if (stepX == 0.0f) return 0.0f;
  const engine::render::CameraView view = camera->View();
  // The sideways slide by which a unit at this point would reach the canvas edge the slide moves
  // it toward (the camera slides along its own right, which is the world's x).
  auto room = [&](const engine::GameObject& unit) {
    const engine::Vector3 at = view.WorldToScreen(unit.transform().position());
    const float perPixel = 1.0f / std::max(view.ScaleAt(at.z), 1e-6f);
    const float margin = kViewMargin * view.screen.x;
    return stepX > 0.0f ? (at.x - margin) * perPixel : (view.screen.x - margin - at.x) * perPixel;
  };
  float allowed = std::fabs(stepX);
  // The opponent is not slid out of view...
  if (kept_) allowed = std::min(allowed, std::max(0.0f, room(*kept_)));
  // ...unless the hero would leave it otherwise: the hero's side of the view comes first.
  if (followed_) {
    const engine::Vector3 hero = view.WorldToScreen(followed_->transform().position());
    const float margin = kViewMargin * view.screen.x;
    const float perPixel = 1.0f / std::max(view.ScaleAt(hero.z), 1e-6f);
    const float heroNeeds = stepX > 0.0f ? (hero.x - (view.screen.x - margin)) * perPixel : (margin - hero.x) * perPixel;
    allowed = std::max(allowed, std::min(std::fabs(stepX), heroNeeds));
  }
  return stepX > 0.0f ? allowed : -allowed;
}
