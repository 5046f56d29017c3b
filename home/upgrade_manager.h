#pragma once
// The dummy upgrade window. Coins buy the next dummy level, which arrives when a real-time
// countdown runs out; a speed-up item or a rewarded advertisement shortens a running upgrade.
//
// Every change of the upgrade's state reaches the store at once: the end time and the running
// flag go out in the same save as the coins spent, a speed-up's new end in the same save as its
// item (or in its own save after an advertisement), and completion's new level and cleared flag
// in one save. A kill at any point can neither lose paid coins nor pay a level twice.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/time/routine.h"
#include "foundation/data/game_item.h"
#include "foundation/ui/popup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class UserData;
struct StaticEnemyData;

class UpgradeManager : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;
  static constexpr const char* kNotEnoughCoins = "Not enough coins to upgrade";
  static constexpr const char* kNotEnoughItem = "Not enough item quantity to speed up!";
  static constexpr const char* kTimeRequire = "Time require:";
  static constexpr const char* kTimeLeft = "Time left";
  static constexpr int kTierCount = 6;

  engine::Ref<engine::ui::Button> btnStartUpgrade;
  engine::Ref<engine::ui::Button> btnWachtAds;
  engine::Ref<engine::ui::Button> btnUseItem;
  engine::Ref<engine::ui::Button> btnExit;
  UserData* userData = nullptr;
  engine::Ref<engine::GameObject> speedPopup;
  std::vector<engine::Ref<engine::ui::Text>> currentLevelRate;
  std::vector<engine::Ref<engine::ui::Text>> nextLevelRate;
  engine::Ref<engine::ui::Text> curentDummyLevel;
  engine::Ref<engine::ui::Text> nextDummyLevel;
  engine::Ref<engine::ui::Text> coinRequirement;
  engine::Ref<engine::ui::Text> delayCountTime;
  engine::Ref<engine::ui::Text> timeTitle;
  engine::Ref<engine::ui::Text> speedUpItem;
  int64_t countTime = 0;  // seconds left while running, the full delay while idle

  void UpgradeRequire();
  void SetUpDummyLevelTitle();
  void FillData();
  void SetSpeedupItem();
  void FormatDelayDay(int64_t countTimeUpgrade);
  void OnUpgradeDone();
  void StartUpgrade();
  void UseItem();
  void WatchAds();
  void ReduceTime();
  void OnSpeedUpItemChange(const GameItem& item);
  void OnSpendMoneyUpgrade(const GameItem& item);
  void Close() { Disappear(); }

  // An upgrade runs (its countdown is under way in this window).
  bool running() const { return countdown_ != 0; }
  // The dummy stands at the table's last row: nothing further to buy.
  bool AtMaxLevel() const;

 protected:
  void Start() override;

 private:
  engine::Routine CountDownTime();
  const StaticEnemyData* CurrentRow() const;
  const StaticEnemyData* NextRow() const;
  void ShowRunning();
  void ShowIdle();
  void StartCountdown();
  void StopCountdown();
  // Moves the stored end earlier by the current level's speed-up. Callers check that it runs.
  void MoveEndEarlier();
  static void ShowToast(const char* text);
  static void Save();

  engine::RoutineId countdown_ = 0;
  uint64_t upgradeRun_ = 0;  // counts upgrades started and finished, so a late ad reward finds its own
};
