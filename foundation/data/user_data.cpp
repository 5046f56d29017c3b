/*
 * Stores values of the player record and raises the matching event afterwards, so a listener reads
 * the new value. The two Pass methods count a won level or stage in the same way, stopping at the
 * 32-bit maximum instead of overflowing.
 */
#include "foundation/data/user_data.h"

#include <cstdint>
#include <limits>

#include "foundation/services/tracking_manager.h"

namespace {

// A level or stage one higher, held at the 32-bit bound.
int32_t OneMore(int32_t value) { return value < std::numeric_limits<int32_t>::max() ? value + 1 : value; }

}  // namespace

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
  OnTimeUpgradeChange.Invoke();
  OnStageOrTowerChange.Invoke();
}

void UserData::SetDummyLevel(int32_t value) {
  dummyLevel = value;
  OnDummyLevelChange.Invoke();
}

void UserData::SetUpgradeTracking(bool value) {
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
  // A type for which LevelOf gives no counter skips the level and the analytics event but still
  // pays the gems.
  if (int32_t* level = minigameData.LevelOf(type)) {
    *level = OneMore(*level);
    // Gets the level after the increase: a win at level 4 sends 5.
    Singleton<TrackingManager>::Instance().PassMiniGame(type, *level);
  }
  // The wallet's change saves the record, the new level with it.
  Inventory.CollectItem(GameItem(ItemKey::Gem, MinigameWinGems()));
  OnStageOrTowerChange.Invoke();
}

void UserData::PassStage() {
  currentStage = OneMore(currentStage);
  OnStageOrTowerChange.Invoke();
}
