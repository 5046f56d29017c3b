#pragma once
// An agent that ticks its behaviour tree on a timer and walks an EnemyMover: the base of the
// behaviour-tree enemy. StartAgent sets it up and starts ticking; a subclass calls the base first,
// then hangs its nodes on `tree`.
#include "battle/ai/behaviour_tree/behaviour_tree.h"
#include "battle/ai/behaviour_tree/timed_tree_agent.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

#include <string>

class EnemyMover;

// A dependency sequence over the mover: when its dependency fails, the mover heads back to where
// it started.
NodeId DepSequence_Custom(BehaviourTree& tree, std::string name, NodeId dependency, engine::Ref<EnemyMover> agent);

class BTAgent_Custom : public TimedTreeAgent {
 public:
  BTAgent_Custom() : TimedTreeAgent(0.15f) {}
  enum class ActionState : int32_t { IDLE = 0, WORKING = 1 };

  engine::Ref<EnemyMover> agent;
  ActionState state = ActionState::IDLE;
  engine::Vector3 rememberedLocation;  // kept for agents that flee; the enemy does not

  virtual void StartAgent();
  // Sends the mover on its way and answers RUNNING until it is less than 2 from the destination.
  // It never fails.
  Node::Status GoToLocation(engine::Vector3 destination);
};
