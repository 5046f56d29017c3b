/*
 * Turns the tree state's running node into text, and logs it only when it differs from the one
 * logged before.
 */
#include "battle/ai/behaviour_tree/running_node_trace.h"

#include <cstdio>

#include "engine/log/log.h"

std::string RunningNodeName(const BehaviourTree& tree, const TreeState& state) {
  const NodeId running = state.runningNode();
  return running == kNoNode ? std::string() : tree.node(running).name;
}

void RunningNodeTrace::Note(const std::string& agent, const BehaviourTree& tree, const TreeState& state, double when) {
  const NodeId running = state.runningNode();
  // last_ starts as kNoNode, so noted_ is what lets a first call with no running node log its
  // line.
  if (noted_ && running == last_) return;
  noted_ = true;
  last_ = running;
  char time[32];
  std::snprintf(time, sizeof time, "%8.2f s", when);
  const std::string what = running == kNoNode ? std::string("nothing to run") : "running \"" + tree.node(running).name + "\"";
  engine::LogInfo(std::string("Trace ") + time + " " + agent + ": " + what);
}
