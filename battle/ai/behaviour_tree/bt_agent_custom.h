#pragma once
// An agent that ticks its behaviour tree on a timer and walks an EnemyMover: the base of the
// behaviour-tree enemy. StartAgent sets it up and starts ticking; a subclass calls the base first,
// then hangs its nodes on `tree`.
#include "battle/ai/behaviour_tree/behaviour_tree.h"
#include "battle/ai/behaviour_tree/running_node_trace.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/time/routine.h"

#include <string>

class EnemyMover;

// A dependency sequence over the mover: when its dependency fails, the mover heads back to where
// it started.
NodeId DepSequence_Custom(BehaviourTree& tree, std::string name, NodeId dependency, engine::Ref<EnemyMover> agent);

class BTAgent_Custom : public engine::Component {
 public:
  enum class ActionState : int32_t { IDLE = 0, WORKING = 1 };

  BehaviourTree tree;
  engine::Ref<EnemyMover> agent;
  ActionState state = ActionState::IDLE;
  Node::Status treeStatus = Node::Status::RUNNING;
  engine::Vector3 rememberedLocation;  // kept for agents that flee; the enemy does not

  virtual void StartAgent();
  // Sends the mover on its way and answers RUNNING until it is less than 2 from the destination.
  // It never fails.
  Node::Status GoToLocation(engine::Vector3 destination);

  float tickInterval() const { return waitForSeconds; }
  const TreeState& progress() const { return progress_; }
  TreeState& progress() { return progress_; }
  // One tick of the tree, as the timer runs it.
  Node::Status Tick();

 protected:
  engine::Routine Behave();

 private:
  float waitForSeconds = 0.15f;
  TreeState progress_;
  RunningNodeTrace trace_;
};
