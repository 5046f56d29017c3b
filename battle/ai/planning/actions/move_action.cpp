/*
 * Runs the bot's move through flags on CounterBehavior: Start lowers moved, Perform watches it
 * along with the distance, and End raises it and clears the hit counts.
 */
#include "battle/ai/planning/actions/move_action.h"

#include "battle/ai/planning/counter_behavior.h"
#include "engine/planning/agent_behaviour.h"

using engine::planning::ActionRunState;

void MoveAction::Start(engine::planning::AgentBehaviour&, MoveActionData& data) {
  // Lowered because the previous End left it raised, which would stop this run at its first
  // Perform.
  if (data.counter) data.counter->moved = false;
}

ActionRunState MoveAction::Perform(engine::planning::AgentBehaviour& agent, MoveActionData& data,
                                   const engine::planning::ActionContext&) {
  if (!data.counter) return ActionRunState::Stop;
  const auto& target = data.target;  // the agent's current target: this run's
  if (!target) return ActionRunState::Stop;
  const float distance = engine::Vector3::Distance(agent.position(), target->Position());
  // A distance of exactly 2 counts as arrived.
  return distance <= kArrivedDistance || data.counter->moved ? ActionRunState::Stop : ActionRunState::Continue;
}

void MoveAction::End(engine::planning::AgentBehaviour&, MoveActionData& data) {
  if (!data.counter) return;
  data.counter->attackTime = 0;
  data.counter->beHitTime = 0;
  data.counter->moved = true;
}
