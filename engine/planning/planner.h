#pragma once
// The search: from a goal's unmet conditions back to the world as it is. A node is the set of
// conditions still to be met; an action can follow when one of its effects moves a key towards
// one of them, and it adds those of its own conditions the world does not meet. A key no sensor
// gave a value is unmet by every condition. Cheapest plan first (an action costs its base cost);
// equal costs go to the earlier-registered action.
#include <optional>
#include <vector>

#include "engine/planning/agent_type.h"
#include "engine/planning/target.h"

namespace engine::planning {

// What the sensors gave at one planning pass, indexed as the agent type numbers its keys.
struct WorldState {
  std::vector<std::optional<int>> values;
  std::vector<std::optional<Target>> targets;

  explicit WorldState(const AgentType& type)
      : values(static_cast<size_t>(type.worldKeyCount())), targets(static_cast<size_t>(type.targetKeyCount())) {}
  bool Meets(const AgentType::IndexedCondition& condition) const;
};

struct Plan {
  int goalIndex = -1;
  std::vector<int> actions;  // indices into the agent type's actions, first to run first
  float cost = 0.0f;         // of the actions
};

struct SearchLimits {
  int maxDepth = 8;
  int maxExpandedNodes = 2000;
};

// The conditions of the agent type that the world meets now.
AgentType::ConditionSet MetConditions(const AgentType& type, const WorldState& world);

// The cheapest plan for the goal, or none. A goal the world already meets gives an empty plan.
std::optional<Plan> FindPlan(const AgentType& type, int goalIndex, const WorldState& world, SearchLimits limits = {});

}  // namespace engine::planning
