#pragma once
// Not reached by the game, but part of the arena opponent as designed (built and tested): the
// fuller capability, which no agent type uses: wander, defeat the
// player by melee or ranged attacks, and survive by dodging bullets or fleeing. Its costs and
// stopping distances come from "Attack Config". Wandering and fleeing have no target sensor here
// (they read the behaviour-tree enemy's wander points), so the planner never picks them.
#include <memory>

#include "engine/planning/capability.h"

struct AttackConfig;
namespace engine {
class AssetLoader;
}

class PvPBotCapability {
 public:
  static constexpr const char* kName = "GeneralEnemyCapability";
  std::shared_ptr<AttackConfig> attackConfig;

  void InjectAttackConfig(engine::AssetLoader& loader);
  engine::planning::CapabilityConfig Create(engine::AssetLoader& loader);

 private:
  void BuildGoals(engine::planning::CapabilityBuilder& builder);
  void BuildActions(engine::planning::CapabilityBuilder& builder);
  void BuildSensors(engine::planning::CapabilityBuilder& builder);
};
