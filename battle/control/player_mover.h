#pragma once
// Moves the hero by the joystick's direction, read from the hero's movement channel, through the
// unit's character mover (which stops it at walls and at the other unit).
#include <memory>

#include "battle/control/event_channels.h"
#include "battle/weapons/i_mover.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/character_controller_3d.h"

class PlayerMover : public engine::Component, public IMover {
 public:
  float movementSpeed = 5.0f;
  engine::Ref<engine::physics3d::CharacterController3D> controller;
  std::shared_ptr<Vector3EventChannel> moveVectorChannel;
  engine::Vector3 moveVector;
  MoveState currentState = MoveState::IDLE;

  void SetSpeed(float value) { movementSpeed = value; }
  float GetSpeed() const { return movementSpeed; }
  MoveState GetCurrentState() override { return currentState; }
  void HandleMovementChange(engine::Vector3 v);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
};
