#pragma once
// The scene's planner: makes the agent types once, from its factories and through its
// configuration's injector, and steps every enabled agent once a frame, in the order they were
// enabled, after the frame's updates.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/planning/agent_type.h"
#include "engine/planning/injector.h"

namespace engine::planning {

class ActionProvider;

// Sets up the configuration (its injector) before the agent types are made.
class ConfigInitializer : public Component {
 public:
  virtual void InitConfig(GoapConfig& config) = 0;
};

class AgentTypeFactory : public Component {
 public:
  virtual AgentTypeConfig Create() = 0;
};

class GoapRunner : public Component {
 public:
  Ref<ConfigInitializer> configInitializer;
  std::vector<Ref<AgentTypeFactory>> agentTypeFactories;

  // The agent type of that name, or null (with an error in the log).
  const AgentType* GetAgentType(const std::string& name);

  void Register(ActionProvider& provider);
  void Unregister(ActionProvider& provider);

 protected:
  void Awake() override { EnsureBuilt(); }
  void LateUpdate() override;

 private:
  void EnsureBuilt();

  bool built_ = false;
  GoapConfig config_;
  std::vector<std::unique_ptr<AgentType>> agentTypes_;
  std::vector<Ref<ActionProvider>> providers_;
};

}  // namespace engine::planning
