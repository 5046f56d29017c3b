#pragma once
// One log line each time an agent's running node changes, so a run can be followed (and two runs
// with one seed compared line by line).
#include <string>

#include "battle/ai/behaviour_tree/behaviour_tree.h"

class RunningNodeTrace {
 public:
  // `label` leads the line; `when` says at what time of the scene it happened.
  void Note(const std::string& agent, const BehaviourTree& tree, const TreeState& state, double when);
  NodeId last() const { return last_; }

 private:
  NodeId last_ = kNoNode;
  bool noted_ = false;
};

// The running node's name, or "" when the tree did not answer RUNNING.
std::string RunningNodeName(const BehaviourTree& tree, const TreeState& state);
