#include "foundation/core/foundation_managers.h"

#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/services/ads_manager.h"
#include "foundation/services/purchase_manager.h"
#include "foundation/services/tracking_manager.h"
#include "foundation/ui/foundation_popups.h"
#include "foundation/ui/ui_manager.h"

void AddFoundationManagers(engine::Scene& scene) {
  scene.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
  // Without its lists the manager still stands (the errors are logged), so start-up goes on.
  auto data = GameDataManager::LoadEditorData(scene.engine().Get<engine::AssetLoader>());
  scene.CreateObject("GameDataManager").AddComponent<GameDataManager>(data ? std::move(*data) : GameDataManagerData{});
  // Popups, sound and advertising: first enabled in this order, ahead of the home screen, so the
  // sound manager waits for the record before the home does.
  RegisterFoundationPopups(scene.engine().Get<engine::AssetLoader>());
  UIManager::AddToScene(scene);
  SoundManager::AddToScene(scene);
  AdsManager::AddToScene(scene);
  scene.CreateObject("TrackingManager").AddComponent<TrackingManager>();
  scene.CreateObject("PurchaseManager").AddComponent<PurchaseManager>();
}
