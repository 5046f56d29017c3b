#pragma once
// An agent's behaviour tree ticked on a timer of its own, each change of its running node traced:
// the part the enemy's and the demonstration agents' bases share. A base starts the timer once its
// walker is found; a subclass then hangs its nodes on `tree`.
#include "battle/ai/behaviour_tree/behaviour_tree.h"
#include "battle/ai/behaviour_tree/running_node_trace.h"
#include "engine/core/component.h"
#include "engine/time/routine.h"

class TimedTreeAgent : public engine::Component {
 public:
  BehaviourTree tree;
  Node::Status treeStatus = Node::Status::RUNNING;

  float tickInterval() const { return waitForSeconds; }
  const TreeState& progress() const { return progress_; }
  TreeState& progress() { return progress_; }
  // One tick of the tree, as the timer runs it.
  Node::Status Tick();

 protected:
  // `interval`: the time between ticks until StartTicking draws one.
  explicit TimedTreeAgent(float interval) : waitForSeconds(interval) {}
  // An empty tree and progress, a time between ticks drawn from lowest..highest, and the timer on.
  void StartTicking(float lowest, float highest);
  engine::Routine Behave();

  TreeState progress_;

 private:
  float waitForSeconds;
  RunningNodeTrace trace_;
};
