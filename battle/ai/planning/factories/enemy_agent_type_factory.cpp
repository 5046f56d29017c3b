/*
 * Builds the agent type under the name kept in GoapSetBinder. The capability object lives only for
 * this call; the config it creates is what goes into the type.
 */
#include "battle/ai/planning/factories/enemy_agent_type_factory.h"

#include "battle/ai/planning/factories/new_pvp_bot_capability.h"
#include "battle/ai/planning/goap_set_binder.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"

engine::planning::AgentTypeConfig EnemyAgentTypeFactory::Create() {
  NewPvPBotCapability capability;
  return engine::planning::AgentTypeBuilder(GoapSetBinder::kAgentTypeName)
      .AddCapability(capability.Create(engine().Get<engine::AssetLoader>()))
      .Build();
}
