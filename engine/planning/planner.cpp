#include "engine/planning/planner.h"

#include <queue>
#include <unordered_set>

namespace engine::planning {

bool WorldState::Meets(const AgentType::IndexedCondition& condition) const {
  const auto& value = values[static_cast<size_t>(condition.keyIndex)];
  return value.has_value() && Holds(condition.comparison, *value, condition.amount);
}

AgentType::ConditionSet MetConditions(const AgentType& type, const WorldState& world) {
  AgentType::ConditionSet met = 0;
  const auto& table = type.conditionTable();
  for (size_t i = 0; i < table.size(); ++i)
    if (world.Meets(table[i])) met |= AgentType::ConditionSet{1} << i;
  return met;
}

namespace {

struct Node {
  AgentType::ConditionSet unmet;
  float cost;
  int depth;
  int parent;  // index into the node list, -1 for the goal
  int action;  // the action that led here from the parent
};

struct Open {
  float cost;
  long order;  // first pushed first among equal costs
  int node;
  bool operator>(const Open& o) const { return cost != o.cost ? cost > o.cost : order > o.order; }
};

}  // namespace

std::optional<Plan> FindPlan(const AgentType& type, int goalIndex, const WorldState& world, SearchLimits limits) {
  if (goalIndex < 0 || goalIndex >= static_cast<int>(type.goals().size())) return std::nullopt;
  const AgentType::ConditionSet met = MetConditions(type, world);
  std::vector<Node> nodes;
  nodes.push_back({type.goals()[static_cast<size_t>(goalIndex)].conditions & ~met, 0.0f, 0, -1, -1});
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  long order = 0;
  open.push({0.0f, order++, 0});
  std::unordered_set<AgentType::ConditionSet> closed;
  int expanded = 0;

  while (!open.empty()) {
    const int current = open.top().node;
    open.pop();
    const Node node = nodes[static_cast<size_t>(current)];
    if (node.unmet == 0) {
      Plan plan;
      plan.goalIndex = goalIndex;
      plan.cost = node.cost;
      // Walking back from here to the goal gives the actions in the order they run.
      for (int n = current; nodes[static_cast<size_t>(n)].parent >= 0; n = nodes[static_cast<size_t>(n)].parent)
        plan.actions.push_back(nodes[static_cast<size_t>(n)].action);
      return plan;
    }
    if (!closed.insert(node.unmet).second) continue;
    if (node.depth >= limits.maxDepth || ++expanded > limits.maxExpandedNodes) continue;

    const auto& actions = type.actions();
    for (size_t i = 0; i < actions.size(); ++i) {
      const AgentType::ActionEntry& a = actions[i];
      if ((node.unmet & a.satisfies) == 0) continue;
      if (a.targetIndex >= 0 && !world.targets[static_cast<size_t>(a.targetIndex)].has_value()) continue;
      const AgentType::ConditionSet next = (node.unmet & ~a.satisfies) | (a.conditions & ~met);
      if (closed.count(next)) continue;
      const float cost = node.cost + a.action->baseCost();
      nodes.push_back({next, cost, node.depth + 1, current, static_cast<int>(i)});
      open.push({cost, order++, static_cast<int>(nodes.size() - 1)});
    }
  }
  return std::nullopt;
}

}  // namespace engine::planning
