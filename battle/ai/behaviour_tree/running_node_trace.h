#pragma once
// One log line each time an agent's running node changes, so a run can be followed (and two runs
// with one seed compared line by line).
#include <string>

#include "battle/ai/behaviour_tree/behaviour_tree.h"

class RunningNodeTrace {
 public:
  // `agent` names the agent on the line; `when` is the scene's time.
  void Note(const std::string& agent, const BehaviourTree& tree, const TreeState& state, double when);
  NodeId last() const { return last_; }

 private:
  NodeId last_ = kNoNode;
  bool noted_ = false;
};

// The running node's name, or "" for an empty tree.
std::string RunningNodeName(const BehaviourTree& tree, const TreeState& state);
