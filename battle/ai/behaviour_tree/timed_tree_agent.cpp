/*
 * Runs a behaviour tree from an endless routine, with the tree and its progress held separately.
 */
#include "battle/ai/behaviour_tree/timed_tree_agent.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

void TimedTreeAgent::StartTicking(float lowest, float highest) {
  // This drops every node added earlier, so nodes have to be added after this call.
  tree = BehaviourTree();
  progress_ = TreeState();
  waitForSeconds = engine().random().Range(lowest, highest);
  StartRoutine(Behave());
}

Node::Status TimedTreeAgent::Tick() {
  treeStatus = Process(tree, progress_, engine().random());
  trace_.Note(gameObject().name(), tree, progress_, engine().time().time());
  return treeStatus;
}

engine::Routine TimedTreeAgent::Behave() {
  for (;;) {
    Tick();
    co_await engine::WaitForSeconds(waitForSeconds);
  }
}
