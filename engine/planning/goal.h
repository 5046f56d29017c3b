#pragma once
// What an agent wants: conditions on world keys. Of several goals asked for at once the agent
// pursues the one whose cost plus its plan's cost is lowest.
#include <string>
#include <vector>

#include "engine/planning/conditions.h"

namespace engine::planning {

class AgentBehaviour;
class ComponentLookup;

class Goal {
 public:
  virtual ~Goal() = default;
  virtual void Created() {}
  // On the main thread, at each planning pass.
  virtual float GetCost(AgentBehaviour& /*agent*/, ComponentLookup& /*refs*/) { return baseCost_; }

  const std::string& name() const { return name_; }
  float baseCost() const { return baseCost_; }
  const std::vector<Condition>& conditions() const { return conditions_; }

 private:
  friend class AgentType;
  std::string name_;
  float baseCost_ = 1.0f;
  std::vector<Condition> conditions_;
};

}  // namespace engine::planning
