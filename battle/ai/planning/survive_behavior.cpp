/*
 * Awake gathers the references and draws the flee threshold; Update then copies the unit's hit
 * points into currentHealth, which starts at 0 and keeps its last value while there is no health
 * controller to read.
 */
#include "battle/ai/planning/survive_behavior.h"

#include "battle/units/character_controller.h"
#include "battle/units/health_controller.h"
#include "engine/core/engine.h"
#include "engine/planning/agent_behaviour.h"

void SurviveBehavior::Awake() {
  if (auto* agent = GetComponent<engine::planning::AgentBehaviour>())
    agentBehaviour = agent->RefAs<engine::planning::AgentBehaviour>();
  // The unit's health sits on its bar, which the unit knows.
  if (auto* unit = GetComponent<CharacterController>()) healthController = unit->healthController;
  fleeThreshold = static_cast<float>(engine().random().Range(0, 40));
}

void SurviveBehavior::Update() {
  if (healthController) currentHealth = static_cast<float>(healthController->currentHP);
}
