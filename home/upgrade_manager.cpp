/*
 * Runs a timed upgrade that lives in the player's record as an end time and a flag, while the
 * window counts down seconds of its own. Start reads the record and either resumes the countdown
 * or completes an upgrade whose end has passed. Speed-ups move the stored end and take the same
 * seconds off countTime, which the countdown routine reads again on its next pass. Both the
 * routine and Start finish through OnUpgradeDone, which raises the level and returns the window to
 * idle.
 */
#include "home/upgrade_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_format.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "home/cost_label.h"
#include "home/upgrade_time.h"

namespace {

const std::vector<StaticEnemyData>& Rows() { return Singleton<GameConfigManager>::Instance().DummyConfig().dummyConfig; }

// Weights are fractions of one: 0.25 is shown as 25 percent.
std::string RateText(float weight) { return engine::ui::Format("{0}", weight * 100.0f) + "%"; }

}  // namespace

void UpgradeManager::ShowToast(const char* text) {
  Singleton<UIManager>::Instance().ShowPopup<Toast>([text](Toast& toast) { toast.ShowNoti(text); });
}

void UpgradeManager::Save() { Singleton<UserDataManager>::Instance().SaveData(); }

// With five rows, level 2 gives the third row, level 7 the last and level -1 the first. Null comes
// back only without a record or a table, so code that has ruled those out may dereference the
// result.
const StaticEnemyData* UpgradeManager::CurrentRow() const {
  const auto& rows = Rows();
  if (rows.empty() || !userData) return nullptr;
  // A stored level past the table (a damaged save) reads as the last row.
  const int32_t level = userData->DummyLevel();
  if (level < 0) return &rows.front();
  return static_cast<size_t>(level) < rows.size() ? &rows[static_cast<size_t>(level)] : &rows.back();
}

// AtMaxLevel also answers true without a record or rows, so past this check both exist and the
// index stays inside the table. A negative level counts as 0, which gives row 1.
const StaticEnemyData* UpgradeManager::NextRow() const {
  if (AtMaxLevel()) return nullptr;
  return &Rows()[static_cast<size_t>(std::max(userData->DummyLevel(), 0) + 1)];
}

bool UpgradeManager::AtMaxLevel() const {
  const auto& rows = Rows();
  return !userData || rows.empty() || userData->DummyLevel() >= static_cast<int32_t>(rows.size()) - 1;
}

void UpgradeManager::Start() {
  btnExit->onClick.Subscribe(this, &UpgradeManager::Close);  // also on an inert window
  auto& data = Singleton<UserDataManager>::Instance();
  // On this path userData stays null, which is what makes the other handlers return early.
  if (!data.IsLoaded() || Rows().empty()) {
    engine::LogError("UpgradeManager: opened before the record and the dummy table were loaded; the window stays inert");
    return;
  }
  userData = &data.GetUserData();
  auto wire = [this](const engine::Ref<engine::ui::Button>& button, void (UpgradeManager::*action)()) {
    button->onClick.Subscribe(this, action);
  };
  wire(btnStartUpgrade, &UpgradeManager::StartUpgrade);
  wire(btnWachtAds, &UpgradeManager::WatchAds);
  wire(btnUseItem, &UpgradeManager::UseItem);
  // StartUpgrade works out the end time from countTime, so while idle it must hold the full delay
  // of the current row.
  countTime = CurrentRow()->DelayTime();
  userData->Inventory.OnItemChange.Subscribe(*this, [this](const GameItem& item) {
    OnSpeedUpItemChange(item);
    OnSpendMoneyUpgrade(item);
  });
  UpgradeRequire();
  SetUpDummyLevelTitle();
  FillData();
  SetSpeedupItem();
  engine::LogInfo("Dummy upgrade end: " + userData->GetDateTime().ToRoundTripString());
  FormatDelayDay(countTime);
  ShowIdle();

  // Only a flagged upgrade counts; its end is compared as an instant, and an end at or before
  // now completes at once.
  if (!userData->UpgradeTracking()) return;
  const engine::Clock& clock = engine().clock();
  // The stored end is converted to UTC before the comparison. An end 90 seconds ahead resumes the
  // countdown at 90; one already past takes the else branch and pays a single level, however long
  // ago it was.
  const int64_t left = SecondsUntil(UpgradeEndUtc(userData->GetDateTime(), clock.LocalOffsetMinutes()), clock.UtcNow());
  if (left > 0) {
    countTime = left;
    ShowRunning();
    FormatDelayDay(countTime);
    StartCountdown();
  } else {
    OnUpgradeDone();
    UpgradeRequire();
  }
}

// The label depends on running(), so this must be called after the countdown has been started or
// stopped, not before.
void UpgradeManager::UpgradeRequire() {
  const StaticEnemyData* row = CurrentRow();
  if (!row || !userData) return;
  coinRequirement->gameObject().SetActive(!running() && !AtMaxLevel());
  coinRequirement->SetText(CostLabel(userData->Inventory.GetValue(row->price.key), row->price.amount));
}

void UpgradeManager::SetUpDummyLevelTitle() {
  if (!userData) return;
  // Levels are stored from 0 and shown from 1: a stored 0 reads as current 1, next 2. Widening
  // first keeps the additions from overflowing.
  const int64_t level = static_cast<int64_t>(userData->DummyLevel()) + 1;
  curentDummyLevel->SetText("Current Level: " + std::to_string(level));
  nextDummyLevel->SetText(AtMaxLevel() ? std::string("Next level: MAX") : "Next level: " + std::to_string(level + 1));
}

// Labels without a matching rate are blanked, so nothing stays from the previous level, and the
// whole next column is empty at the last level.
void UpgradeManager::FillData() {
  const StaticEnemyData* row = CurrentRow();
  const StaticEnemyData* next = NextRow();
  for (size_t i = 0; i < currentLevelRate.size(); ++i)
    currentLevelRate[i]->SetText(row && i < row->rate.size() ? RateText(row->rate[i]) : std::string());
  for (size_t i = 0; i < nextLevelRate.size(); ++i)
    nextLevelRate[i]->SetText(next && i < next->rate.size() ? RateText(next->rate[i]) : std::string());
}

void UpgradeManager::SetSpeedupItem() {
  const StaticEnemyData* row = CurrentRow();
  if (!row) return;
  speedUpItem->SetText(CostLabel(userData->Inventory.GetValue(row->speedUpPrice.key), row->speedUpPrice.amount));
}

void UpgradeManager::FormatDelayDay(int64_t countTimeUpgrade) { delayCountTime->SetText(FormatCountdown(countTimeUpgrade)); }

void UpgradeManager::ShowRunning() {
  timeTitle->SetText(kTimeLeft);
  speedPopup->SetActive(true);
  btnStartUpgrade->gameObject().SetActive(false);
  coinRequirement->gameObject().SetActive(false);
}

void UpgradeManager::ShowIdle() {
  const bool more = !AtMaxLevel();
  timeTitle->SetText(kTimeRequire);
  speedPopup->SetActive(false);
  // At the last level there is nothing to buy and no time to show.
  btnStartUpgrade->gameObject().SetActive(more);
  coinRequirement->gameObject().SetActive(more);
  timeTitle->gameObject().SetActive(more);
  delayCountTime->gameObject().SetActive(more);
}

// Stopping the old routine first keeps two of them from both taking seconds off countTime.
void UpgradeManager::StartCountdown() {
  StopCountdown();
  countdown_ = StartRoutine(CountDownTime());
}

void UpgradeManager::StopCountdown() {
  if (countdown_ != 0) StopRoutine(countdown_);
  countdown_ = 0;
}

engine::Routine UpgradeManager::CountDownTime() {
  // Speed-ups change countTime during the wait. With 100 left, a speed-up of 60 leaves 40 to
  // count; with 30 left, the value drops below zero and the loop ends once the current wait is
  // over.
  while (countTime > 0) {
    co_await engine::WaitForSeconds(1.0f);
    countTime -= 1;
    FormatDelayDay(countTime);
  }
  // Clearing the id first marks the window as not running and keeps StopCountdown, called from
  // OnUpgradeDone, from stopping the routine it is being called from.
  countdown_ = 0;
  OnUpgradeDone();
}

void UpgradeManager::OnUpgradeDone() {
  // Completion pays one level per flagged upgrade, however it is reached.
  if (!userData || !userData->UpgradeTracking()) return;
  StopCountdown();
  // A new number makes any advertisement reward still on its way for this upgrade fail its check
  // in WatchAds.
  ++upgradeRun_;
  const int32_t last = static_cast<int32_t>(Rows().size()) - 1;
  const int32_t level = userData->DummyLevel();
  // Saves are held until the function returns, so the cleared flag and the new level are stored
  // together.
  auto hold = Singleton<UserDataManager>::Instance().HoldSaves();
  userData->SetUpgradeTracking(false);
  if (level < last) userData->SetDummyLevel(level + 1);
  else engine::LogError("UpgradeManager: an upgrade ran at the dummy's last level; the level stays " + std::to_string(level));
  Save();
  // The level has just changed, so CurrentRow now gives the new level's delay; the labels below
  // are refreshed from that row too.
  countTime = CurrentRow()->DelayTime();
  ShowIdle();
  FillData();
  FormatDelayDay(countTime);
  UpgradeRequire();
  SetUpDummyLevelTitle();
}

void UpgradeManager::StartUpgrade() {
  // The routine and the stored flag are both checked, so an upgrade recorded as under way cannot
  // be paid for again.
  if (!userData || running() || userData->UpgradeTracking() || AtMaxLevel()) return;
  const StaticEnemyData& row = *CurrentRow();
  if (userData->Inventory.GetValue(row.price.key) < row.price.amount) {
    ShowToast(kNotEnoughCoins);
    return;
  }
  // The end, the flag and the coins reach the store in one save.
  auto hold = Singleton<UserDataManager>::Instance().HoldSaves();
  const engine::DateTime previousEnd = userData->GetDateTime();
  const engine::DateTime end = UpgradeEndFrom(engine().clock().Now(), countTime);
  userData->SetDateTime(end);
  userData->SetUpgradeTracking(true);
  // The end and the flag are set before the price is taken, so a refused payment has to put both
  // back before the held save goes out.
  if (!userData->Inventory.SpentItem(row.price)) {
    userData->SetUpgradeTracking(false);
    userData->SetDateTime(previousEnd);
    ShowToast(kNotEnoughCoins);
    return;
  }
  ++upgradeRun_;
  engine::LogInfo("Dummy upgrade ends at " + end.ToRoundTripString());
  ShowRunning();
  SetSpeedupItem();
  StartCountdown();
}

void UpgradeManager::MoveEndEarlier() {
  const StaticEnemyData& row = *CurrentRow();
  // The seconds are widened before the multiplication, so the tick count is worked out in 64 bits.
  userData->SetDateTime(userData->GetDateTime().AddTicks(-int64_t{row.speedUpTime} * engine::DateTime::kTicksPerSecond));
}

void UpgradeManager::UseItem() {
  if (!userData || !running()) return;  // speed-ups shorten a running upgrade only
  const StaticEnemyData& row = *CurrentRow();
  if (userData->Inventory.GetValue(row.speedUpPrice.key) < row.speedUpPrice.amount) {
    ShowToast(kNotEnoughItem);
    return;
  }
  // The new end and the item spent reach the store in one save.
  auto hold = Singleton<UserDataManager>::Instance().HoldSaves();
  const engine::DateTime previousEnd = userData->GetDateTime();
  MoveEndEarlier();
  // Only the record has changed so far. If the item cannot be spent, restoring the end is enough,
  // because countTime is shortened later, in ReduceTime.
  if (!userData->Inventory.SpentItem(row.speedUpPrice)) {
    userData->SetDateTime(previousEnd);
    ShowToast(kNotEnoughItem);
    return;
  }
  SetSpeedupItem();
  ReduceTime();
}

void UpgradeManager::WatchAds() {
  if (!userData || !running()) return;
  auto self = RefAs<UpgradeManager>();
  // The callback compares this number with the current one. If the advertisement began in run 1
  // and that upgrade finishes, the counter is 2, and 3 once another starts, so the reward cannot
  // shorten the later upgrade.
  const uint64_t run = upgradeRun_;
  Singleton<AdsManager>::Instance().ShowRewardedAd([self, run] {
    // The reward may come after the upgrade it was watched for has finished: it then buys nothing.
    if (!self || self->upgradeRun_ != run) {
      engine::LogWarning("UpgradeManager: a speed-up reward came after its upgrade had ended; it is dropped");
      return;
    }
    self->MoveEndEarlier();
    Save();
    self->ReduceTime();
  });
}

// Takes off the same speedUpTime that MoveEndEarlier took from the stored end, so the two must be
// called as a pair. Completion is left to the countdown routine.
void UpgradeManager::ReduceTime() {
  const StaticEnemyData* row = CurrentRow();
  if (!row) return;
  countTime -= row->speedUpTime;
  FormatDelayDay(countTime);
}

void UpgradeManager::OnSpeedUpItemChange(const GameItem& item) {
  const StaticEnemyData* row = CurrentRow();
  if (!row || item.key != row->speedUpPrice.key) return;
  FormatDelayDay(countTime);
  speedUpItem->SetText(CostLabel(item.amount, row->speedUpPrice.amount));
}

// Only the text is updated here; whether the price is visible is decided by UpgradeRequire,
// ShowRunning and ShowIdle.
void UpgradeManager::OnSpendMoneyUpgrade(const GameItem& item) {
  const StaticEnemyData* row = CurrentRow();
  if (!row) return;
  FormatDelayDay(countTime);
  if (item.key == row->price.key) coinRequirement->SetText(CostLabel(item.amount, row->price.amount));
}

// The window's methods use these references unchecked, so a new one used that way should be added
// here.
void UpgradeManager::RequiredLinks(engine::LinkList& links) {
  links.Add("btnStartUpgrade", btnStartUpgrade);
  links.Add("btnWachtAds", btnWachtAds);
  links.Add("btnUseItem", btnUseItem);
  links.Add("btnExit", btnExit);
  links.Add("speedPopup", speedPopup);
  links.Add("currentLevelRate", currentLevelRate);
  links.Add("nextLevelRate", nextLevelRate);
  links.Add("curentDummyLevel", curentDummyLevel);
  links.Add("nextDummyLevel", nextDummyLevel);
  links.Add("coinRequirement", coinRequirement);
  links.Add("delayCountTime", delayCountTime);
  links.Add("timeTitle", timeTitle);
  links.Add("speedUpItem", speedUpItem);
}
