#include "engine/planning/goap_runner.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/planning/action_provider.h"

namespace engine::planning {

void GoapRunner::EnsureBuilt() {
  if (built_) return;
  built_ = true;
  if (configInitializer) configInitializer->InitConfig(config_);
  for (const auto& factory : agentTypeFactories) {
    if (!factory) continue;
    if (auto type = AgentType::Make(factory->Create(), config_.injector)) agentTypes_.push_back(std::move(type));
  }
}

const AgentType* GoapRunner::GetAgentType(const std::string& name) {
  EnsureBuilt();
  for (const auto& type : agentTypes_)
    if (type->name() == name) return type.get();
  LogError("GoapRunner: no agent type \"" + name + "\"");
  return nullptr;
}

void GoapRunner::Register(ActionProvider& provider) {
  Unregister(provider);
  providers_.push_back(provider.RefAs<ActionProvider>());
}

void GoapRunner::Unregister(ActionProvider& provider) {
  std::erase_if(providers_, [&](const Ref<ActionProvider>& p) { return !p || p.Get() == &provider; });
}

void GoapRunner::LateUpdate() {
  const float dt = engine().time().deltaTime();
  // A step may disable agents (and so unregister them): walk a copy.
  const std::vector<Ref<ActionProvider>> providers = providers_;
  for (const auto& p : providers)
    if (ActionProvider* provider = p.Get(); provider && provider->IsActiveAndEnabled()) provider->Run(dt);
}

}  // namespace engine::planning
