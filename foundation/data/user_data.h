#pragma once
// The player record: all progress of the hero game, saved as one JSON text under "USER_DATA".
// Fields are public and keep their declared order (the save format lists them in this order);
// the properties store first and then raise their events, in the order given at each setter.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/date_time.h"
#include "foundation/data/attribute_item.h"
#include "foundation/data/attribute_kind.h"
#include "foundation/data/claim_reward_process.h"
#include "foundation/data/mini_game_data.h"
#include "foundation/data/record_event.h"
#include "foundation/data/user_character_data.h"
#include "foundation/data/user_inventory.h"

// Auto-attack settings.
class UserDataSaveAuto {
 public:
  int32_t foodAmount = 0;
  int32_t rarityAuto = 0;
  IAttribute attributeAuto11 = IAttribute::ATK;
  IAttribute attributeAuto12 = IAttribute::ATK;

  int32_t RarityNumber() const { return rarityAuto; }
  void SetRarityNumber(int32_t value) {
    rarityAuto = value;
    OnRarityChange.Invoke();
  }
  RecordEvent<> OnRarityChange;
};

// Music and sound-effect switches.
class Sounds {
 public:
  bool music = false;
  bool sound = false;

  bool SoundStatus() const { return sound; }
  void SetSoundStatus(bool value) {
    sound = value;
    OnStatusChange.Invoke();
  }
  bool MusicStatus() const { return music; }
  void SetMusicStatus(bool value) {
    music = value;
    OnStatusChange.Invoke();
  }
  RecordEvent<> OnStatusChange;
};

class UserData {
 public:
  UserInventory Inventory;
  UserCharacterData Character;
  MiniGameData minigameData;
  std::optional<std::string> userName = std::string("Guest 1");  // null in JSON when absent
  int32_t currentStage = 0;
  ClaimRewardProcess claimProcess;
  std::optional<IAttributeItem> statSelect;  // null until the home screen first binds the record
  int32_t rankTower = 0;
  int32_t levelFigure = 0;
  bool premiumMember = false;
  bool battlePass = false;
  int32_t npcRewardReceived = 0;
  std::optional<std::string> timeLogin;  // null until the first daily login
  int32_t attackAmount = 0;
  int32_t PvEcombatPower = 0;
  int64_t combatPower = 0;
  int32_t dummyLevel = 0;
  bool isUpgrade = false;
  engine::DateTime timeEndUpgrade;  // local time while an upgrade runs; unset otherwise
  UserDataSaveAuto userDataSaveAuto;
  Sounds sound;

  // Properties: store, then raise.
  int32_t CurrentStage() const { return currentStage; }
  void SetCurrentStage(int32_t value);  // OnStageOrTowerChange
  int32_t RankTower() const { return rankTower; }
  void SetRankTower(int32_t value);  // OnStageOrTowerChange
  const engine::DateTime& GetDateTime() const { return timeEndUpgrade; }
  void SetDateTime(const engine::DateTime& value);  // OnTimeUpgradeChange, then OnStageOrTowerChange
  int32_t DummyLevel() const { return dummyLevel; }
  void SetDummyLevel(int32_t value);  // OnDummyLevelChange
  bool UpgradeTracking() const { return isUpgrade; }
  void SetUpgradeTracking(bool value);  // OnStageOrTowerChange
  const MiniGameData& GetMiniGameData() const { return minigameData; }
  void SetMiniGameData(const MiniGameData& value);  // OnStageOrTowerChange
  int64_t CombatPower() const { return combatPower; }
  void SetCombatPower(int64_t value);  // OnStageOrTowerChange

  // The reward of a won mini-game level: its level +1 with an analytics event (types 0 to 8),
  // 40 gems (20 for a premium member) into the wallet, which saves, then OnStageOrTowerChange.
  void PassMinigame(MiniGameType type);
  // The gems a won mini-game level pays: what PassMinigame adds, and what a win view says.
  int32_t MinigameWinGems() const { return premiumMember ? 20 : 40; }
  // currentStage +1, then OnStageOrTowerChange.
  void PassStage();

  // Events (not saved). OnExpChange and OnPowerChange exist but nothing raises them.
  RecordEvent<> OnDummyLevelChange;
  RecordEvent<> OnStageOrTowerChange;
  RecordEvent<> OnExpChange;
  RecordEvent<> OnTimeUpgradeChange;
  RecordEvent<> OnPowerChange;
};
