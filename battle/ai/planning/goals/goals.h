#pragma once
// The arena opponent's goals. Defeating the player is never met (no sensor reports the player's
// health), so the opponent keeps planning moves and stands.
#include <memory>

#include "battle/ai/planning/goap_injectable.h"
#include "engine/planning/goal.h"

struct DifficultyConfig;

// Cost: the attack priority of the bot's difficulty.
class DefeatPlayerGoal : public engine::planning::Goal, public IGoapInjectable {
 public:
  std::shared_ptr<DifficultyConfig> difficulty;
  void Inject(GoapDependencyInjector& injector) override;
  float GetCost(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs) override;
};

// Cost: the health left, weighed by the dodge data, plus the dodge priority.
class SurviveGoal : public engine::planning::Goal, public IGoapInjectable {
 public:
  std::shared_ptr<DifficultyConfig> difficulty;
  void Inject(GoapDependencyInjector& injector) override;
  float GetCost(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs) override;
};

class WanderGoal : public engine::planning::Goal {};
