/*
 * Turns the player sensor's events into goal requests to the action provider. Start makes the
 * first request, and later enter and exit events switch the wish between defeating and wandering.
 * playerSensor has to be set before OnEnable, or nothing is subscribed.
 */
#include "battle/ai/planning/enemy_brain.h"

#include "battle/ai/planning/config/attack_config.h"
#include "battle/ai/planning/goals/goals.h"
#include "battle/ai/planning/player_sensor.h"
#include "engine/planning/action_provider.h"

void EnemyBrain::Awake() {
  if (auto* provider = GetComponent<engine::planning::ActionProvider>())
    actionProvider = provider->RefAs<engine::planning::ActionProvider>();
}

void EnemyBrain::OnEnable() {
  if (!playerSensor) return;
  playerSensor->OnPlayerEnter.Subscribe(this, &EnemyBrain::PlayerEnter);
  playerSensor->OnPlayerExit.Subscribe(this, &EnemyBrain::PlayerExit);
}

void EnemyBrain::OnDisable() {
  if (!playerSensor) return;
  playerSensor->OnPlayerEnter.Unsubscribe(this, &EnemyBrain::PlayerEnter);
  playerSensor->OnPlayerExit.Unsubscribe(this, &EnemyBrain::PlayerExit);
}

void EnemyBrain::Start() {
  if (actionProvider) actionProvider->RequestGoal<DefeatPlayerGoal>(true);
  // The configured radius replaces the collider's own only when sensor, collider and config are
  // all there; otherwise the collider keeps the radius it had.
  if (playerSensor && playerSensor->collider && attackConfig) playerSensor->collider->radius = attackConfig->sensorRadius;
}

void EnemyBrain::PlayerEnter(engine::Transform&) {
  if (actionProvider) actionProvider->RequestGoal<DefeatPlayerGoal>(true);
  playerIsInRange = true;
}

// The position is left unnamed because the goal request carries no place.
void EnemyBrain::PlayerExit(engine::Vector3) {
  if (actionProvider) actionProvider->RequestGoal<WanderGoal>(true);
  playerIsInRange = false;
}
