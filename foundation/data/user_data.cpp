#include "foundation/data/user_data.h"

#include <cstdint>
#include <limits>

#include "foundation/services/tracking_manager.h"

namespace {

// A level or stage one higher, held at the 32-bit bound.
int32_t OneMore(int32_t value) { return value < std::numeric_limits<int32_t>::max() ? value + 1 : value; }

}  // namespace

int32_t* MiniGameData::LevelOf(MiniGameType type) {
  return const_cast<int32_t*>(static_cast<const MiniGameData&>(*this).LevelOf(type));
}

const int32_t* MiniGameData::LevelOf(MiniGameType type) const {
  switch (type) {
    case MiniGameType::PIN_GAME: return &pullThePinCurrentLevel;
    case MiniGameType::ONE_LINE: return &oneLineCurrentLevel;
    case MiniGameType::SAVE_THE_DOGGY: return &saveTheDoggyCurrentLevel;
    case MiniGameType::BLOCK_PUZZLE: return &blockPuzzleCurrentLevel;
    case MiniGameType::TWO_DOTS: return &twoDotsCurrentLevel;
    case MiniGameType::ZEMBRIO: return &zembrioCurrentLevel;
    case MiniGameType::WATER_SORT: return &waterSortCurrentLevel;
    case MiniGameType::TAP_MASTER: return &tapMasterCurrentLevel;
    case MiniGameType::THREE_TILES: return &threeTilesCurrentLevel;
    case MiniGameType::OTHER: return nullptr;
  }
  return nullptr;
}

void UserData::SetCurrentStage(int32_t value) {
  currentStage = value;
  OnStageOrTowerChange.Invoke();
}

void UserData::SetRankTower(int32_t value) {
  rankTower = value;
  OnStageOrTowerChange.Invoke();
}

void UserData::SetDateTime(const engine::DateTime& value) {
  timeEndUpgrade = value;
  OnTimeUpgreadeChange.Invoke();
  OnStageOrTowerChange.Invoke();
}

void UserData::SetDummyLevel(int32_t value) {
  dummyLevel = value;
  OnDummyLevelChange.Invoke();
}

void UserData::SetUpgreadeTracking(bool value) {
  isUpgrade = value;
  OnStageOrTowerChange.Invoke();
}

void UserData::SetMiniGameData(const MiniGameData& value) {
  minigameData = value;
  OnStageOrTowerChange.Invoke();
}

void UserData::SetCombatPower(int64_t value) {
  combatPower = value;
  OnStageOrTowerChange.Invoke();
}

void UserData::PassMinigame(MiniGameType type) {
  if (int32_t* level = minigameData.LevelOf(type)) {
    *level = OneMore(*level);
    Singleton<TrackingManager>::Instance().PassMiniGame(type, *level);
  }
  // The wallet's change saves the record, the new level with it.
  Inventory.CollectItem(GameItem(ItemKey::Gem, premiumMember ? 20 : 40));
  OnStageOrTowerChange.Invoke();
}

void UserData::PassStage() {
  currentStage = OneMore(currentStage);
  OnStageOrTowerChange.Invoke();
}
