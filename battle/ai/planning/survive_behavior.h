#pragma once
// The opponent's health as its fuller capability reads it, and the health below which it flees
// (drawn once per unit).
#include "engine/core/component.h"
#include "engine/core/ref.h"

class HealthController;
namespace engine::planning {
class AgentBehaviour;
}

class SurviveBehavior : public engine::Component {
 public:
  float currentHealth = 0.0f;
  float fleeThreshold = 0.0f;
  engine::Ref<engine::planning::AgentBehaviour> agentBehaviour;
  engine::Ref<HealthController> healthController;

 protected:
  void Awake() override;
  void Update() override;
};
