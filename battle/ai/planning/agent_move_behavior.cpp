/*
 * Turns the planner's target events into destinations for the mover. Awake finds the two
 * components, and OnEnable and OnDisable add and remove the same three subscriptions.
 * TargetChanged sends the first destination and FixedUpdate follows a target that drifts; the two
 * share lastPosition, the place last acted on.
 */
#include "battle/ai/planning/agent_move_behavior.h"

#include "battle/control/enemy_mover.h"
#include "engine/planning/agent_behaviour.h"

void AgentMoveBehavior::Awake() {
  if (auto* mover = GetComponent<EnemyMover>()) enemyMover = mover->RefAs<EnemyMover>();
  if (auto* agent = GetComponent<engine::planning::AgentBehaviour>())
    agentBehaviour = agent->RefAs<engine::planning::AgentBehaviour>();
}

void AgentMoveBehavior::OnEnable() {
  if (!agentBehaviour) return;
  auto& events = agentBehaviour->Events;
  events.OnTargetInRange.Subscribe(this, &AgentMoveBehavior::TargetInRange);
  events.OnTargetChanged.Subscribe(this, &AgentMoveBehavior::TargetChanged);
  events.OnTargetLost.Subscribe(this, &AgentMoveBehavior::TargetLost);
}

void AgentMoveBehavior::OnDisable() {
  if (!agentBehaviour) return;
  auto& events = agentBehaviour->Events;
  events.OnTargetInRange.Unsubscribe(this, &AgentMoveBehavior::TargetInRange);
  events.OnTargetChanged.Unsubscribe(this, &AgentMoveBehavior::TargetChanged);
  events.OnTargetLost.Unsubscribe(this, &AgentMoveBehavior::TargetLost);
}

void AgentMoveBehavior::TargetChanged(const engine::planning::Target& target) {
  currentTarget = target;
  lastPosition = target.Position();
  if (enemyMover) enemyMover->SetDestination(lastPosition);
}

// With the default minMoveDistance of 1, a drift of 0.6 sends nothing and leaves lastPosition
// alone, so another 0.6 the same way measures 1.2 and sends a destination. Small steps add up this
// way instead of being lost.
void AgentMoveBehavior::FixedUpdate() {
  if (!currentTarget) return;
  const engine::Vector3 now = currentTarget->Position();
  if (engine::Vector3::Distance(now, lastPosition) < minMoveDistance) return;
  lastPosition = now;
  if (enemyMover) enemyMover->SetDestination(now);
}
