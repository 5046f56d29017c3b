/*
 * Steers in a straight line on each physics step, with no path finding. A step is unit direction x
 * speed x fixed time: at speed 3 and 0.02 s it covers 0.06 units.
 */
#include "battle/control/enemy_mover.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

void EnemyMover::Start() { initialPosition = transform().position(); }

void EnemyMover::Publish(engine::Vector3 direction) {
  if (enemyMovementEventChannel) enemyMovementEventChannel->Vector3Event.Invoke(direction);
}

void EnemyMover::FixedUpdate() {
  engine::Vector3 toDestination = destination - transform().position();
  // The early return also keeps a zero-length vector away from Normalized.
  if (toDestination.SqrMagnitude() <= 1.0f) {
    Publish(engine::Vector3::Zero());
    currentState = MoveState::IDLE;
    return;
  }
  engine::Vector3 direction = toDestination.Normalized();
  if (controller) controller->Move(direction * speed * engine().time().fixedDeltaTime());
  Publish(direction);
  currentState = MoveState::MOVING;
}
