#pragma once
// The arena opponent's authored data: "Attack Config", the difficulty levels and the rank ranges,
// read from the built-in resources. A file that is missing or wrong is logged with its path and
// what is wrong, and the defaults stand in, so a battle can still be fought.
#include <memory>
#include <string>

#include "battle/ai/planning/config/attack_config.h"
#include "battle/ai/planning/config/difficulty_config.h"

namespace engine {
class AssetLoader;
}

struct PlanningConfig {
  std::shared_ptr<AttackConfig> attackConfig;
  std::shared_ptr<DifficultyConfig> difficultyConfig;
  std::shared_ptr<DifficultyRangeConfig> difficultyRangeConfig;
};

// Teaches the loader the three kinds of file (once is enough; again is harmless).
void RegisterPlanningConfigDecoders(engine::AssetLoader& loader);
PlanningConfig LoadPlanningConfig(engine::AssetLoader& loader);

// The readers behind the decoders; they throw std::runtime_error saying what is wrong.
AttackConfig ReadAttackConfig(const std::string& text);
DifficultyConfig ReadDifficultyConfig(const std::string& text);
DifficultyRangeConfig ReadDifficultyRangeConfig(const std::string& text);
