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
  // Slides the camera in world space by direction x frame time x speed, but never further sideways
  // than the followed hero has gone since the battle view was entered: a hero stopped at a wall
  // stops the slide, so the fight stays in view.
  void MoveCamera(engine::Vector3 direction);
  void SetSpeed(float value) { movementSpeed = value; }
  // The unit the slide may not run ahead of (the hero); set before EnterPvp. Unset: the plain slide.
  void Follow(engine::Ref<engine::GameObject> unit) { followed_ = unit; }
  // The opponent, whom the slide does not push out of the view while the hero stays in it.
  void KeepInView(engine::Ref<engine::GameObject> unit) { kept_ = unit; }
  // Room kept between a fighter and the canvas's side, as a share of its width.
  static constexpr float kViewMargin = 0.06f;

  bool inBattleView() const { return inBattleView_; }

 private:
  bool inBattleView_ = false;
  float KeepFightersInView(float stepX) const;

  engine::Ref<engine::GameObject> followed_;
  engine::Ref<engine::GameObject> kept_;
  float followedStartX_ = 0.0f;
  float poseStartX_ = 0.0f;
};
