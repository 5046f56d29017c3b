/*
 * Turns tree ticks into orders for an EnemyMover: one GoToLocation call sends it off, and later
 * calls only measure the distance left.
 */
#include "battle/ai/behaviour_tree/bt_agent_custom.h"

#include "battle/control/enemy_mover.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

NodeId DepSequence_Custom(BehaviourTree& tree, std::string name, NodeId dependency, engine::Ref<EnemyMover> agent) {
  return tree.DepSequence(std::move(name), dependency, [agent] {
    if (EnemyMover* mover = agent.Get()) mover->ResetPath();
  });
}

void BTAgent_Custom::StartAgent() {
  EnemyMover* mover = gameObject().GetComponent<EnemyMover>();
  agent = mover ? mover->RefAs<EnemyMover>() : engine::Ref<EnemyMover>();
  StartTicking(0.1f, 0.2f);
}

Node::Status BTAgent_Custom::GoToLocation(engine::Vector3 destination) {
  EnemyMover* mover = agent.Get();
  // IDLE means no walk is under way, so the order goes out once. Even an agent already at the
  // destination answers RUNNING on this tick and SUCCESS on the next.
  if (state == ActionState::IDLE) {
    if (mover) mover->SetDestination(destination);
    state = ActionState::WORKING;
    return Node::Status::RUNNING;
  }
  if (engine::Vector3::Distance(transform().position(), destination) < 2.0f) {
    state = ActionState::IDLE;
    return Node::Status::SUCCESS;
  }
  return Node::Status::RUNNING;
}
