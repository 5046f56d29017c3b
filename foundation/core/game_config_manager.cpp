/*
 * Starts the configuration load on creation, stores the result when it completes and then notifies
 * subscribers; the record accessors all pass through Config(), which throws until then.
 */
#include "foundation/core/game_config_manager.h"

#include <stdexcept>

#include "engine/assets/asset_loader.h"
#include "engine/log/log.h"
#include "foundation/data/foundation_assets.h"

void GameConfigManager::Awake() {
  engine().time().SetTargetFrameRate(60);
  auto& loader = engine().Get<engine::AssetLoader>();
  // Registered before the load is requested, so the decoders are in place when it runs.
  RegisterFoundationDecoders(loader);
  auto handle = loader.LoadAsync<GameConfig>(gameConfigRef);
  handle.Completed().Subscribe(*this, [this](const engine::AssetHandle<GameConfig>& done) { OnLoadCompleted(done); });
}

void GameConfigManager::OnLoadCompleted(const engine::AssetHandle<GameConfig>& handle) {
  // A load that succeeds with a null result counts as failed too.
  if (handle.Status() != engine::AsyncOperationStatus::Succeeded || !handle.Result()) {
    engine::LogError("Cannot load Asset: " + gameConfigRef + " (" + handle.OperationException() +
                     "); the game cannot go past its home screen");
    return;
  }
  // Stored before the event is raised, so handlers can already read the records.
  gameConfig = handle.Result();
  OnConfigLoaded.Invoke();
}

const GameConfig& GameConfigManager::Config() const {
  if (!gameConfig) {
    const char* what = "GameConfigManager: the configuration was read before it had loaded";
    engine::LogError(what);
    throw std::logic_error(what);
  }
  return *gameConfig;
}
