#include "battle/control/player_mover.h"

#include "engine/core/engine.h"

void PlayerMover::OnEnable() {
  if (moveVectorChannel) moveVectorChannel->Vector3Event.Subscribe(this, &PlayerMover::HandleMovementChange);
}

void PlayerMover::OnDisable() {
  if (moveVectorChannel) moveVectorChannel->Vector3Event.Unsubscribe(this, &PlayerMover::HandleMovementChange);
  // The stick may still have been held when the battle ended; a campaign battle has no joystick
  // to overwrite it, so the hero would walk on by itself.
  moveVector = engine::Vector3::Zero();
  currentState = MoveState::IDLE;
}

void PlayerMover::HandleMovementChange(engine::Vector3 v) {
  moveVector = v;
  currentState = (v.x == 0.0f && v.y == 0.0f && v.z == 0.0f) ? MoveState::IDLE : MoveState::MOVING;
}

void PlayerMover::FixedUpdate() {
  if (!controller) return;
  controller->Move(moveVector * movementSpeed * engine().time().fixedDeltaTime());
}
