#pragma once
// A battle unit's two skeletons, one seen from the front and one from the back: keeps one of them
// shown, mirrors them for left and right, switches between run and idle from the unit's movement
// channel and plays the attack when the unit's weapon opens.
#include <memory>
#include <string>

#include "battle/control/event_channels.h"
#include "battle/units/animation_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class AnimationControllerWrapper : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;
  std::shared_ptr<Vector3EventChannel> moveVectorChannel;
  std::shared_ptr<WeaponEventChannel> weaponShootEventChannel;
  engine::Vector3 moveVector;
  engine::Ref<AnimationController> frontAnimController;
  engine::Ref<AnimationController> backAnimController;
  std::string IDLE = "idle";
  std::string RUN = "run";
  std::string ATTACK = "attack";
  std::string DIE = "die";  // nothing plays it
  bool cachedRunAnimState = false;
  bool cachedFrontState = false;
  bool cachedLeftState = false;
  std::string currentAnimation;
  float currentTrackTime = 0.0f;
  bool currentLoop = false;
  bool registeredWeaponEvent = false;
  float aSpeed = 1.0f;
  ITarget* currentTarget = nullptr;

  void SetASpeed(float newASpeed) { aSpeed = newASpeed; }
  void HandleMovementChange(engine::Vector3 v) { moveVector = v; }
  void HandleWeaponStartShoot(WeaponEventChannel::Action action, ITarget* target);

  void HandleAnimation();
  void HandleShootDirection();
  void RegisterWeaponEvent(WeaponEventChannel::Action action);
  void SwitchToFront();
  void SwitchToBack();
  void SwitchToLeft();
  void SwitchToRight();
  void SetRun();
  void SetIdle();
  void CaptureAnimationState(AnimationController& skeleton);
  void RestoreAnimationState(AnimationController& skeleton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { HandleAnimation(); }

 private:
  // The three steps shared by movement and shooting: facing and side from `look`, run or idle
  // from the movement.
  void ApplyDirection(engine::Vector3 look);
  static void SetShown(AnimationController* skeleton, bool shown);
  static void SetFacingSign(AnimationController* skeleton, float sign);
};
