/*
 * Turns movement and shots into what the unit's two skeletons show. The movement channel only
 * stores a vector, which Update applies each frame; a weapon start plays the attack at once and
 * turns the unit to its target. Both paths end in ApplyDirection, which compares the wanted state
 * with the cached flags and acts on changes alone. Run, idle and attack go to both skeletons, and
 * a front/back switch copies the animation and its time from the one being hidden to the one being
 * shown.
 */
#include "battle/units/animation_controller_wrapper.h"

#include "battle/weapons/i_target.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/transform.h"

void AnimationControllerWrapper::OnEnable() {
  // A channel assigned after this point is not listened to until the component is enabled again.
  if (moveVectorChannel) moveVectorChannel->Vector3Event.Subscribe(this, &AnimationControllerWrapper::HandleMovementChange);
  if (weaponShootEventChannel)
    weaponShootEventChannel->WeaponStartEvent.Subscribe(this, &AnimationControllerWrapper::HandleWeaponStartShoot);
}

void AnimationControllerWrapper::OnDisable() {
  if (moveVectorChannel) moveVectorChannel->Vector3Event.Unsubscribe(this, &AnimationControllerWrapper::HandleMovementChange);
  if (weaponShootEventChannel)
    weaponShootEventChannel->WeaponStartEvent.Unsubscribe(this, &AnimationControllerWrapper::HandleWeaponStartShoot);
  // A movement left over from the last battle would keep the unit running in the next one.
  moveVector = engine::Vector3::Zero();
}

void AnimationControllerWrapper::HandleAnimation() { ApplyDirection(moveVector); }

void AnimationControllerWrapper::ApplyDirection(engine::Vector3 look) {
  // A zero component matches neither branch, so a unit that stops keeps the side it last faced,
  // including one chosen by a shot.
  if (look.z < 0.0f && !cachedFrontState) SwitchToFront();
  else if (look.z > 0.0f && cachedFrontState) SwitchToBack();

  if (look.x < 0.0f && !cachedLeftState) {
    SwitchToLeft();
    cachedLeftState = true;
  } else if (look.x > 0.0f && cachedLeftState) {
    SwitchToRight();
    cachedLeftState = false;
  }

  // Read from the movement and not from `look`, so turning to a target while standing does not
  // start the run. The cached flag keeps the loop from restarting every frame, which would also
  // cut off an attack on the same track.
  const bool moving = moveVector.SqrMagnitude() > 0.0f;
  if (moving && !cachedRunAnimState) {
    SetRun();
    cachedRunAnimState = true;
  } else if (!moving && cachedRunAnimState) {
    SetIdle();
    cachedRunAnimState = false;
  }
}

void AnimationControllerWrapper::HandleWeaponStartShoot(WeaponEventChannel::Action action, ITarget* target) {
  // Registration has to come before the target is stored, because RegisterWeaponEvent clears
  // currentTarget.
  if (!registeredWeaponEvent) RegisterWeaponEvent(action);
  backAnimController->PlayAnimation(ATTACK, false, aSpeed);
  frontAnimController->PlayAnimation(ATTACK, false, aSpeed);
  currentTarget = target;
  // Turning comes after the attack has started, so a front/back switch carries the attack over
  // instead of the earlier run or idle.
  HandleShootDirection();
}

void AnimationControllerWrapper::HandleShootDirection() {
  engine::Vector3 look;
  if (currentTarget) {
    engine::Vector3 offset = currentTarget->GetPosition() - transform().position();
    // A target at practically the same spot gives no usable direction, and dividing by such a
    // length is avoided. An offset of (-3, 0, 4) becomes (-0.6, 0, 0.8): back view, facing left.
    if (offset.Magnitude() > 1e-5f) look = offset.Normalized();
  }
  ApplyDirection(look);
}

void AnimationControllerWrapper::RegisterWeaponEvent(WeaponEventChannel::Action action) {
  registeredWeaponEvent = true;
  // Attached once for good: the units and their weapons are reused for every battle, so the first
  // shot's action keeps firing at the same opponent.
  auto fire = [action] {
    if (action) action();
  };
  frontAnimController->OnEventEnter.Subscribe(*this, fire);
  backAnimController->OnEventEnter.Subscribe(*this, fire);
  currentTarget = nullptr;
}

void AnimationControllerWrapper::SetShown(AnimationController* skeleton, bool shown) {
  if (skeleton) skeleton->gameObject().SetActive(shown);
}

void AnimationControllerWrapper::SetFacingSign(AnimationController* skeleton, float sign) {
  if (!skeleton) return;
  engine::Transform& t = skeleton->transform();
  engine::Vector3 scale = t.localScale();
  // Overwrites the x scale, size included, so these skeletons are expected to have an x scale of 1
  // or -1.
  scale.x = sign;
  t.SetLocalScale(scale);
}

void AnimationControllerWrapper::SwitchToFront() {
  // Captured before anything is hidden or replaced, as the restore below reads the fields filled
  // here.
  CaptureAnimationState(*backAnimController);
  SetShown(backAnimController.Get(), false);
  SetShown(frontAnimController.Get(), true);
  RestoreAnimationState(*frontAnimController);
  cachedFrontState = true;
}

void AnimationControllerWrapper::SwitchToBack() {
  CaptureAnimationState(*frontAnimController);
  SetShown(frontAnimController.Get(), false);
  SetShown(backAnimController.Get(), true);
  RestoreAnimationState(*backAnimController);
  cachedFrontState = false;
}

void AnimationControllerWrapper::CaptureAnimationState(AnimationController& skeleton) {
  if (!skeleton.mAnimation) return;
  // With an empty track the values of the last capture stay in place.
  if (auto entry = skeleton.mAnimation->state().GetCurrent(0)) {
    currentAnimation = entry->animationName();
    currentTrackTime = entry->trackTime();
    currentLoop = entry->loop;
  }
}

void AnimationControllerWrapper::RestoreAnimationState(AnimationController& skeleton) {
  if (currentAnimation.empty() || !skeleton.mAnimation) return;
  // A jump: the events before the kept time do not fire again, so a switch in mid-attack cannot
  // release a second shot.
  if (auto entry = skeleton.mAnimation->state().SetAnimation(0, currentAnimation, currentLoop))
    entry->SetTrackTime(currentTrackTime);
}

void AnimationControllerWrapper::SwitchToLeft() {
  // The two skeletons always get opposite signs: left is -1 for the front and 1 for the back, and
  // right is the reverse.
  SetFacingSign(frontAnimController.Get(), -1.0f);
  SetFacingSign(backAnimController.Get(), 1.0f);
}

void AnimationControllerWrapper::SwitchToRight() {
  SetFacingSign(frontAnimController.Get(), 1.0f);
  SetFacingSign(backAnimController.Get(), -1.0f);
}

void AnimationControllerWrapper::SetRun() {
  frontAnimController->PlayAnimation(RUN, true);
  backAnimController->PlayAnimation(RUN, true);
}

void AnimationControllerWrapper::SetIdle() {
  frontAnimController->PlayAnimation(IDLE, true);
  backAnimController->PlayAnimation(IDLE, true);
}

void AnimationControllerWrapper::RequiredLinks(engine::LinkList& links) {
  // Both references are used without a null check when playing and switching, so a unit needs
  // both.
  links.Add("frontAnimController", frontAnimController);
  links.Add("backAnimController", backAnimController);
}
