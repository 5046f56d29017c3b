/*
 * Finds the bot's difficulty data and health through the planner's component lookup, and turns
 * health into a fraction.
 */
#include "battle/ai/planning/bot_parts.h"

#include "battle/ai/planning/config/difficulty_config.h"
#include "battle/ai/planning/difficulty_behavior.h"
#include "battle/units/character_controller.h"
#include "battle/units/health_controller.h"

const DifficultyData* BotDifficultyData(engine::planning::ComponentLookup& refs, const DifficultyConfig* config) {
  auto* difficulty = refs.Get<DifficultyBehavior>();
  // Testing for an empty list here means the pointer returned below is into the config's own list,
  // so it must not outlive a change to that list.
  if (!difficulty || !config || config->difficultyLevelList.empty()) return nullptr;
  return &config->GetDifficultyData(difficulty->difficultyLevel);
}

HealthController* BotHealth(engine::planning::ComponentLookup& refs) {
  auto* unit = refs.Get<CharacterController>();
  return unit ? unit->healthController.Get() : nullptr;
}

float HealthFraction(const HealthController& health) {
  if (health.maxHP <= 0) return 0.0f;
  // Converting before dividing keeps the fraction: 30 of 120 gives 0.25, where whole-number
  // division would give 0.
  return static_cast<float>(health.currentHP) / static_cast<float>(health.maxHP);
}
