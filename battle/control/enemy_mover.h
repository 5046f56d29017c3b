#pragma once
// Walks the challenger toward the destination its planner or behaviour tree sets, and tells the
// challenger's movement channel which way it goes (zero once it is within 1 unit).
#include <memory>

#include "battle/control/event_channels.h"
#include "battle/weapons/i_mover.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/character_controller_3d.h"

class EnemyMover : public engine::Component, public IMover {
 public:
  float speed = 3.0f;
  engine::Vector3 destination;  // kept between battles
  engine::Ref<engine::physics3d::CharacterController3D> controller;
  engine::Vector3 initialPosition;
  std::shared_ptr<Vector3EventChannel> enemyMovementEventChannel;
  MoveState currentState = MoveState::IDLE;

  void SetSpeed(float value) { speed = value; }
  void SetDestination(engine::Vector3 newDestination) { destination = newDestination; }
  void ResetPath() { destination = initialPosition; }
  MoveState GetCurrentState() override { return currentState; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Publish(engine::Vector3 direction);
};
