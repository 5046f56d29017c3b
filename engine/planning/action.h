#pragma once
// A step of a plan. The agent makes a fresh data object for every run of an action, lets it take
// the components it wants from the agent's object, gives it the action's target, then calls
// start once, perform every frame until it answers stop or completed, and end once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/planning/conditions.h"
#include "engine/planning/target.h"

namespace engine::planning {

class AgentBehaviour;
class ComponentLookup;

enum class ActionRunState { Continue, Stop, Completed };

class ActionData {
 public:
  virtual ~ActionData() = default;
  // Takes what the action needs from the agent's object, before start.
  virtual void InjectComponents(ComponentLookup& /*refs*/) {}

  std::optional<Target> target;  // set by the agent when the run begins
};

struct ActionContext {
  float deltaTime = 0.0f;
};

class Action {
 public:
  virtual ~Action() = default;
  virtual void Created() {}
  virtual std::unique_ptr<ActionData> CreateData() { return std::make_unique<ActionData>(); }
  virtual void StartRun(AgentBehaviour& /*agent*/, ActionData& /*data*/) {}
  virtual ActionRunState PerformRun(AgentBehaviour& agent, ActionData& data, const ActionContext& context) = 0;
  virtual void EndRun(AgentBehaviour& /*agent*/, ActionData& /*data*/) {}

  const std::string& name() const { return name_; }
  bool needsTarget() const { return hasTarget_; }
  const KeyRef& targetKey() const { return targetKey_; }
  const std::vector<Condition>& conditions() const { return conditions_; }
  const std::vector<Effect>& effects() const { return effects_; }
  float baseCost() const { return baseCost_; }
  float stoppingDistance() const { return stoppingDistance_; }

 private:
  friend class AgentType;
  std::string name_;
  bool hasTarget_ = false;
  KeyRef targetKey_;
  std::vector<Condition> conditions_;
  std::vector<Effect> effects_;
  float baseCost_ = 1.0f;
  float stoppingDistance_ = 0.5f;
};

// An action with its own data type: the hooks receive that type.
template <typename TData>
class ActionOf : public Action {
 public:
  std::unique_ptr<ActionData> CreateData() override { return std::make_unique<TData>(); }
  void StartRun(AgentBehaviour& agent, ActionData& data) final { Start(agent, static_cast<TData&>(data)); }
  ActionRunState PerformRun(AgentBehaviour& agent, ActionData& data, const ActionContext& context) final {
    return Perform(agent, static_cast<TData&>(data), context);
  }
  void EndRun(AgentBehaviour& agent, ActionData& data) final { End(agent, static_cast<TData&>(data)); }

 protected:
  virtual void Start(AgentBehaviour& /*agent*/, TData& /*data*/) {}
  virtual ActionRunState Perform(AgentBehaviour& agent, TData& data, const ActionContext& context) = 0;
  virtual void End(AgentBehaviour& /*agent*/, TData& /*data*/) {}
};

}  // namespace engine::planning
