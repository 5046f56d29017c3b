#pragma once
// The capability the arena opponent uses: defeat the player by moving when shots or hits have
// earned it and standing to shoot otherwise.
#include <memory>

#include "engine/planning/capability.h"

struct AttackConfig;
namespace engine {
class AssetLoader;
}

class NewPvPBotCapability {
 public:
  static constexpr const char* kName = "GeneralEnemyCapability";
  std::shared_ptr<AttackConfig> attackConfig;  // loaded as the fuller capability does; unread here

  void InjectAttackConfig(engine::AssetLoader& loader);
  engine::planning::CapabilityConfig Create(engine::AssetLoader& loader);

 private:
  void BuildGoals(engine::planning::CapabilityBuilder& builder);
  void BuildActions(engine::planning::CapabilityBuilder& builder);
  void BuildSensors(engine::planning::CapabilityBuilder& builder);
};
