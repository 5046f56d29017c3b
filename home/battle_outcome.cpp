#include "home/battle_outcome.h"

#include <algorithm>

#include "foundation/data/user_data_manager.h"

void RecordBattleOutcome(const BattleOutcome& outcome) {
  if (!outcome.won) return;
  UserDataManager& manager = Singleton<UserDataManager>::Instance();
  auto hold = manager.HoldSaves();
  UserData& record = manager.GetUserData();
  if (outcome.kind == BattleKind::Campaign) {
    record.PassStage();
  } else {
    // The challenger list is not redrawn after a win, so a beaten challenger may rank below the
    // player: the better rank is kept.
    record.SetRankTower(std::min(record.RankTower(), outcome.opponentRank));
  }
  manager.ItemChange(outcome.rewards);
  manager.SaveData();  // also when the rewards are empty: the stage or the rank is stored
}
