/*
 * Inject stores the shared difficulty config, and GetCost looks up the bot's level in it at each
 * call, falling back to the goal's base cost when that level or, for survival, the health is not
 * found.
 */
#include "engine/planning/component_lookup.h"
#include "battle/ai/planning/goals/goals.h"

#include "battle/ai/planning/bot_parts.h"
#include "battle/ai/planning/config/difficulty_config.h"
#include "battle/ai/planning/goap_dependency_injector.h"
#include "battle/units/health_controller.h"

void DefeatPlayerGoal::Inject(GoapDependencyInjector& injector) { difficulty = injector.difficulty; }

float DefeatPlayerGoal::GetCost(engine::planning::AgentBehaviour&, engine::planning::ComponentLookup& refs) {
  const DifficultyData* data = BotDifficultyData(refs, difficulty.get());
  return data ? static_cast<float>(data->attackData.attackPriority) : baseCost();
}

void SurviveGoal::Inject(GoapDependencyInjector& injector) { difficulty = injector.difficulty; }

float SurviveGoal::GetCost(engine::planning::AgentBehaviour&, engine::planning::ComponentLookup& refs) {
  const DifficultyData* data = BotDifficultyData(refs, difficulty.get());
  HealthController* health = BotHealth(refs);
  if (!data || !health) return baseCost();
  // Survival gets cheaper as health falls: with a ratio of 50 and a priority of 10, full health
  // costs 60 and half health 35.
  return HealthFraction(*health) * static_cast<float>(data->dodgeData.dodgePriorityIncreaseByHealthPercentRatio) +
         static_cast<float>(data->dodgeData.dodgePriority);
}
