#include "battle/control/battle_channel_assets.h"

#include <memory>

#include "battle/control/battle_event_channel_so.h"
#include "battle/control/event_channels.h"
#include "engine/assets/asset_loader.h"

void RegisterBattleChannelAssets(engine::AssetLoader& loader) {
  loader.RegisterBuilder<Vector3EventChannelSO>("Vector3EventChannelSO",
                                                [] { return std::make_shared<Vector3EventChannelSO>(); });
  loader.RegisterBuilder<WeaponEventChannelSO>("WeaponEventChannelSO",
                                               [] { return std::make_shared<WeaponEventChannelSO>(); });
  loader.RegisterBuilder<BattleEventChannelSO>("BattleEventChannelSO",
                                               [] { return std::make_shared<BattleEventChannelSO>(); });
}
