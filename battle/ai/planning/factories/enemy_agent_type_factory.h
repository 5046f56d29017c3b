#pragma once
// The agent type the arena opponent plays: "GeneralEnemyAgent", one capability.
#include "engine/planning/goap_runner.h"

class EnemyAgentTypeFactory : public engine::planning::AgentTypeFactory {
 public:
  engine::planning::AgentTypeConfig Create() override;
};
