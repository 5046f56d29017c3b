#include "foundation/core/foundation_managers.h"

#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/services/purchase_manager.h"
#include "foundation/services/tracking_manager.h"

void AddFoundationManagers(engine::Scene& scene) {
  scene.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
  // Without its lists the manager still stands (the errors are logged), so start-up goes on.
  auto data = GameDataManager::LoadEditorData(scene.engine().Get<engine::AssetLoader>());
  scene.CreateObject("GameDataManager").AddComponent<GameDataManager>(data ? std::move(*data) : GameDataManagerData{});
  scene.CreateObject("TrackingManager").AddComponent<TrackingManager>();
  scene.CreateObject("PurchaseManager").AddComponent<PurchaseManager>();
}
