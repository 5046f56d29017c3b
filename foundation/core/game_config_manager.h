#pragma once
// Loads the configuration asset by address when it is created and raises OnConfigLoaded once it
// is in place; the player record's manager waits for that. A configuration that fails to load
// (missing, unreadable or breaking the checks of CheckGameConfig) is logged with what is wrong
// and where, and OnConfigLoaded is never raised: the game stays at its hidden home screen.
//
// The catalogue gives the load two frames, so that it completes after the first-enable steps of
// the scene's first frame, where the screens subscribe to the record's loaded event.
#include <memory>
#include <string>

#include "engine/assets/asset_handle.h"
#include "engine/events/event.h"
#include "foundation/core/singleton.h"
#include "foundation/data/game_config.h"

class GameConfigManager : public Singleton<GameConfigManager> {
 public:
  static constexpr const char* kConfigAddress = "GameConfig";

  GameConfigManager() = default;
  explicit GameConfigManager(std::string configAddress) : gameConfigRef(std::move(configAddress)) {}

  // None until the load completes.
  std::shared_ptr<const GameConfig> gameConfig;
  engine::Event<> OnConfigLoaded;

  bool IsLoaded() const { return gameConfig != nullptr; }

  // The records. Each throws std::logic_error (with an error log) before the load completes.
  const ::CharacterConfig& CharacterConfig() const { return Config().CharacterConfig(); }
  const ::RandomGearConfig& GearConfig() const { return Config().GearConfig(); }
  const ::StaticEnemyConfig& DummyConfig() const { return Config().DummyConfig(); }
  const ::CampaignConfig& CampaignConfig() const { return Config().CampaignConfig(); }
  const ::BonusGiftConfig& BonusGiftConfig() const { return Config().BonusGiftConfig(); }
  const ::SpecialRewardConfig& SpecialRewardConfig() const { return Config().SpecialRewardConfig(); }
  const ::PowerConfig& PowerConfig() const { return Config().PowerConfig(); }
  const ::MissionRewardConfig& MissionRewardConfig() const { return Config().MissionRewardConfig(); }
  const ::PvPConfig& pvPConfig() const { return Config().PvPConfig(); }

  const std::string& configAddress() const { return gameConfigRef; }

 protected:
  // Own creation step: sets the frame rate to 60 and starts the load.
  void Awake() override;

 private:
  const GameConfig& Config() const;
  void OnLoadCompleted(const engine::AssetHandle<GameConfig>& handle);

  std::string gameConfigRef = kConfigAddress;
};
