/*
 * Teaches the asset loader to make three kinds of event channel, each looked up by the string it
 * is registered under. Every builder returns a bare channel with no subscribers, and a battle
 * channel made here has no starter yet.
 */
#include "battle/control/battle_channel_assets.h"

#include <memory>

#include "battle/control/battle_event_channel.h"
#include "battle/control/event_channels.h"
#include "engine/assets/asset_loader.h"

void RegisterBattleChannelAssets(engine::AssetLoader& loader) {
  loader.RegisterBuilder<Vector3EventChannel>("Vector3EventChannelSO",
                                                [] { return std::make_shared<Vector3EventChannel>(); });
  loader.RegisterBuilder<WeaponEventChannel>("WeaponEventChannelSO",
                                               [] { return std::make_shared<WeaponEventChannel>(); });
  loader.RegisterBuilder<BattleEventChannel>("BattleEventChannelSO",
                                               [] { return std::make_shared<BattleEventChannel>(); });
}
