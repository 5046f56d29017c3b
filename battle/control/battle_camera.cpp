#include "battle/control/battle_camera.h"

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
  camera->transform().Translate(direction * engine().time().deltaTime() * movementSpeed);
}
