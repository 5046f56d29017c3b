#include "battle/control/battle_camera.h"

#include <algorithm>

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
  }
  t.Translate(step);
}
