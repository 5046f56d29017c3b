#pragma once
// The one camera of the home screen and the battles: orthographic at home, perspective from the
// battle pose during a battle, sliding sideways with the joystick.
#include "engine/core/ref.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "foundation/core/singleton.h"

class BattleCamera : public Singleton<BattleCamera> {
 public:
  float movementSpeed = 0.0f;
  engine::Ref<engine::GameObject> cameraPos;  // the battle view's pose
  engine::Ref<engine::render::Camera> camera;
  engine::Vector3 cameraInitialPos;
  engine::Quaternion cameraInitialRot;

  void EnterPvp();
  void ExitPvp();
  void MoveCamera(engine::Vector3 direction);
  void SetSpeed(float value) { movementSpeed = value; }

  bool inBattleView() const { return inBattleView_; }

 private:
  bool inBattleView_ = false;
};
