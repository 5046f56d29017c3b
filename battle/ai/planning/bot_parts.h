#pragma once
// What the opponent's goals, actions and sensors look up on the bot. A part that is missing
// gives null (the callers then answer as if there were nothing to sense), never a crash.
#include "engine/planning/component_lookup.h"

struct DifficultyConfig;
struct DifficultyData;
class HealthController;

// The bot's difficulty data at its current level; null without a DifficultyBehavior or levels.
const DifficultyData* BotDifficultyData(engine::planning::ComponentLookup& refs, const DifficultyConfig* config);
HealthController* BotHealth(engine::planning::ComponentLookup& refs);
// currentHP / maxHP as real numbers; 0 for a unit without maximum health (no division by zero).
float HealthFraction(const HealthController& health);
