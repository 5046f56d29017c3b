/*
 * Builds the list of reward paths the kill tool plays, each a set of callbacks: one sets up the
 * stored record, one drives the game's windows through a GameDriver to the payment, one reads back
 * the values the tool compares. Preparing and playing happen in different child processes, so only
 * the saved store passes between them. A play callback gives up with false when a button, window
 * or battle does not come as expected, and the tool then reports the path as not played. Watched
 * values begin with the wallet and end with the path's guard, such as a claim flag or a stage.
 */
#include "tools/reward_kill_tool/reward_paths.h"

#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/game_attempt.h"
#include "MiniGame/host/mini_game_popup.h"
#include "MiniGame/host/output_comms.h"
#include "MiniGame/mini_game_table.h"
#include "battle/flow/battle_controller.h"
#include "engine/services/ad_network.h"
#include "engine/time/date_time.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"
#include "foundation/ui/ui_manager.h"
#include "home/auto_manager.h"
#include "home/popup_ascend.h"
#include "home/popup_battle_result.h"
#include "home/popup_npc_reward.h"
#include "home/popup_pve.h"
#include "home/popup_receive_reward.h"
#include "home/popup_reward_preview.h"
#include "home/pvp_manager.h"
#include "home/upgrade_manager.h"

namespace reward_kill {
namespace {

using test_support::GameDriver;

constexpr int kWindowFrames = 60;
// 10,800 frames, the limit on a whole battle; FightAndContinue stops stepping as soon as the
// battle is over and its result is shown.
constexpr int kBattleFrames = 60 * 180;
constexpr const char* kReceiveOk = "PopupReceiveReward/Content/Panel/BtnClaim";
constexpr const char* kResultContinue = "PopupBattleResult/Content/Panel/BtnContinue";
// A prefix, not a whole path: adding "1/ClaimReward" gives the claim button inside the row
// Chapter1.
constexpr const char* kChapterRows = "PopupRewardPreview/Content/Panel/RewardList/RewardGroup/Chapter";
// The day the driver boots on (test_support::BootGame), and the login stamp of that morning.
constexpr const char* kLoggedInToday = "03/04/2026 09:00:00";
constexpr const char* kLoggedInYesterday = "03/03/2026 09:00:00";

const GameConfigManager& Config() { return Singleton<GameConfigManager>::Instance(); }

// Clicks the button, then asks UIManager again on each frame, as the window may not exist yet when
// the click returns. Null means the click failed or the window was not shown within kWindowFrames;
// the callers here use the result only as a yes or no.
template <typename T>
T* OpenWindow(GameDriver& driver, const std::string& button) {
  if (!driver.Click(button)) return nullptr;
  T* window = nullptr;
  driver.StepUntil([&] {
    window = Singleton<UIManager>::Instance().GetOpened<T>();
    return window && window->IsShown();
  }, kWindowFrames);
  driver.Step(2);
  // Checked again after the two extra frames, since a window that closed during them must not
  // count as open.
  return window && window->IsShown() ? window : nullptr;
}

// The reward window after a claim, closed with its button; false when it did not come.
bool CloseReceivedReward(GameDriver& driver) {
  const bool shown = driver.StepUntil([] {
    auto* window = Singleton<UIManager>::Instance().GetOpened<PopupReceiveReward>();
    return window && window->IsShown();
  }, kWindowFrames);
  if (shown) driver.Click(kReceiveOk);
  driver.Step(2);
  return shown;
}

// A battle started from its window, fought to its end; the result window closed. True on a win.
bool FightAndContinue(GameDriver& driver, const std::string& startButton) {
  // The battle must be running as soon as the click returns: no frame is stepped between the click
  // and the check.
  if (!driver.Click(startButton) || !Singleton<BattleController>::Instance().IsRunning()) return false;
  PopupBattleResult* result = nullptr;
  driver.StepUntil([&] {
    result = Singleton<UIManager>::Instance().GetOpened<PopupBattleResult>();
    return !Singleton<BattleController>::Instance().IsRunning() && result && result->IsShown();
  }, kBattleFrames);
  if (!result || !result->IsShown()) return false;
  // Read before the click on Continue, which closes the window that holds the answer.
  const bool won = driver.IsVisible("PopupBattleResult/Content/Panel/PopupWin");
  driver.Click(kResultContinue);
  driver.Step(2);
  return won;
}

// An advertisement watched to its end and closed, as a player does.
bool WatchAdvertisement(GameDriver& driver) {
  engine::AdNetwork& network = driver.engine().Get<engine::AdNetwork>();
  driver.Step();
  if (!network.IsShowing()) return false;
  // Skipping to the end comes before Close, with a wait and two frames between, so the game meets
  // a finished advertisement rather than one cut short.
  network.SkipToEnd();
  network.WaitUntilIdle();
  driver.Step(2);
  network.Close();
  driver.Step(2);
  return true;
}

// Puts the wallet first and the path's own values after it. The tool's test for a double payment
// looks at no more than the first six values, and its other comparisons go index by index, so
// order and length must stay the same for a given path.
std::vector<int64_t> With(const UserData& record, std::initializer_list<int64_t> more) {
  std::vector<int64_t> values = WalletOf(record);
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

// Only the number of gears is watched, so one gear exchanged for another would not show.
int64_t GearCount(const UserData& r) { return static_cast<int64_t>(r.Character.gears.size()); }

// Every path starts from a record logged in this morning (no login save on the way) with all
// three daily gifts left.
void Morning(UserData& record) {
  record.timeLogin = kLoggedInToday;
  record.npcRewardReceived = 3;
}

// A row titled "Pin" gives the path name "Pin win", a button ending in "BtnPin" and the panel
// "PinGame". The lambdas hold copies of the strings and the type, so the path does not depend on
// the row afterwards.
RewardPath MiniGameWin(const Communication::MiniGameRow& row) {
  const std::string button = std::string("MiniGamePopup/Content/Panel/Games/Btn") + row.title;
  const std::string panel = std::string(row.title) + "Game";
  const MiniGameType type = row.type;
  RewardPath path;
  path.name = std::string(row.title) + " win";
  path.prepare = [](GameDriver&, UserData& record) { Morning(record); };
  // A won level reported as the game reports it (its attempt's outcome), through the real bridge:
  // launched from its button, its stored level handed over, the win paid by the listener. The
  // level itself is not played: each game's own flow tests win their levels on the board.
  path.play = [button, panel](GameDriver& driver) {
    if (!OpenWindow<MiniGamePopup>(driver, "HomeCanvas/HomeUI/BtnMiniGame")) return false;
    if (!driver.Click(button)) return false;
    auto& listener = driver.GetComponent<Communication::CommsListener>(button);
    // The wait ends when loading stops, which does not yet mean it worked, so IsTemplateLoaded is
    // asked as well. The first click was for loading; the next one launches the game.
    if (!driver.StepUntil([&] { return !listener.IsLoading(); }, 120) || !listener.IsTemplateLoaded()) return false;
    if (!driver.Click(button)) return false;
    driver.Step(5);
    auto* attempt = driver.Find(panel) ? driver.Get(panel).GetComponent<Communication::GameAttempt>() : nullptr;
    if (!attempt || !attempt->IsOpen()) return false;
    attempt->ReportOutcome(true, Communication::AfterReport::Leaves);
    driver.Step(3);
    const auto adShown = [&] { return driver.Find("Ad Placeholder/Overlay") && driver.IsVisible("Ad Placeholder/Overlay"); };
    // An advertisement may or may not follow the win. It gets up to 60 frames to appear and is
    // closed if it does; its absence is no failure.
    driver.StepUntil(adShown, 60);
    if (adShown()) driver.Click("Ad Placeholder/Overlay/Close");
    driver.Step(2);
    return true;
  };
  // The stored level is the guard: a level moved on without its pay, or the reverse, counts as
  // half. A null level reads as -1.
  path.watched = [type](const UserData& r) {
    const int32_t* level = r.minigameData.LevelOf(type);
    return With(r, {level ? *level : -1});
  };
  return path;
}

}  // namespace

// Each amount stands at the index of its ItemKey, so a caller can address one by its key, as the
// arena path does with the ticket.
std::vector<int64_t> WalletOf(const UserData& record) {
  std::vector<int64_t> amounts;
  for (int k = 0; k < kItemKeyCount; ++k) amounts.push_back(record.Inventory.GetValue(static_cast<ItemKey>(k)));
  return amounts;
}

// The braces fill a path in the order name, prepare, play, watched; units and oneTime are set
// afterwards where needed. The tool plays the paths in this order, and its --only option takes the
// exact name.
std::vector<RewardPath> RewardPaths() {
  std::vector<RewardPath> paths;
  const auto morning = [](GameDriver&, UserData& record) { Morning(record); };

  paths.push_back({"campaign win", morning,
                   [](GameDriver& driver) {
                     return OpenWindow<PopupPvE>(driver, "HomeCanvas/HomeUI/BtnPve") &&
                            FightAndContinue(driver, "PopupPvE/Content/Panel/BtnChallenge");
                   },
                   [](const UserData& r) { return With(r, {r.currentStage}); }});

  paths.push_back({"dummy hit", morning,
                   [](GameDriver& driver) {
                     if (!driver.Click("HomeCanvas/HomeUI/BtnAttack")) return false;
                     // Nothing here confirms that the hit paid; the tool finds that out by
                     // comparing the watched values before and after.
                     driver.AdvanceSeconds(3.0f);
                     return true;
                   },
                   [](const UserData& r) { return With(r, {r.Character.exp, GearCount(r)}); }});

  {
    // Three hits typed into the window; each hit is paid (food for experience) in its own save.
    constexpr int kHits = 3;
    RewardPath run{"auto run", morning,
                   [](GameDriver& driver) {
                     if (!OpenWindow<AutoManager>(driver, "HomeCanvas/HomeUI/BtnAuto")) return false;
                     const std::string field = "AutoManager/Content/Panel/InputAmount";
                     driver.Click(field);
                     // Clears up to six characters already in the field; any left over would join
                     // the typed 3 into another number.
                     for (int i = 0; i < 6; ++i) driver.PressKey(engine::Key::Backspace);
                     driver.Type(field, std::to_string(kHits));
                     if (!driver.Click("AutoManager/Content/Panel/BtnStart")) return false;
                     driver.AdvanceSeconds(10.0f);
                     return true;
                   },
                   [](const UserData& r) { return With(r, {r.Character.exp}); }};
    // Lets the tool accept a kill between hits. If experience goes from 100 to 160, one hit is 60
    // / 3 = 20, so 120 or 140 counts as paid whole, while 130 counts as half. Every watched value
    // must have moved by the same number of parts.
    run.units = kHits;
    paths.push_back(run);
  }

  {
    RewardPath login{"daily login",
                     [](GameDriver&, UserData& record) {
                       record.timeLogin = kLoggedInYesterday;
                       record.npcRewardReceived = 0;
                     },
                     [](GameDriver& driver) {
                       // No click is needed: starting the game on a new day is the login, so the
                       // path only steps a few frames.
                       driver.Step(5);
                       return true;
                     },
                     [](const UserData& r) {
                       const auto login = engine::DateTime::ParseLenient(r.timeLogin.value_or(""));
                       return With(r, {r.npcRewardReceived, login ? login->Day() : 0});
                     }};
    // After a kill the tool plays a oneTime path again on the surviving record and expects exactly
    // the "after" values: paid now if the kill came first, unchanged if it was already paid. The
    // replay may return false, since only its record is read.
    login.oneTime = true;
    login.atStart = true;
    paths.push_back(login);
  }

  const auto gift = [](bool byAdvertisement) {
    return [byAdvertisement](GameDriver& driver) {
      if (!OpenWindow<PopupNpcReward>(driver, "HomeCanvas/HomeUI/BtnNpcReward")) return false;
      if (!byAdvertisement) return driver.Click("PopupNpcReward/Content/Panel/BtnGemClaim") && CloseReceivedReward(driver);
      // The button is of use only once a rewarded advertisement is ready, so up to 300 frames are
      // allowed for one to load.
      if (!driver.StepUntil([] { return Singleton<AdsManager>::Instance().HasRewardedAd(); }, 300)) return false;
      return driver.Click("PopupNpcReward/Content/Panel/BtnClaim") && WatchAdvertisement(driver) &&
             CloseReceivedReward(driver);
    };
  };
  // Three gifts are left at the start, so another claim is a new payment and not a double one; the
  // gift paths therefore do not set oneTime.
  const auto giftsLeft = [](const UserData& r) { return With(r, {r.npcRewardReceived}); };
  paths.push_back({"daily gift by gems", morning, gift(false), giftsLeft});
  paths.push_back({"daily gift by advertisement", morning, gift(true), giftsLeft});

  // `pass` decides whether the record already owns the battle pass: the bonus claim starts with
  // it, the plain claim and the purchase itself without it.
  const auto wonThreeChapters = [](bool pass) {
    return [pass](GameDriver&, UserData& record) {
      Morning(record);
      record.SetCurrentStage(31);
      record.battlePass = pass;
    };
  };
  const auto chapterClaim = [](const std::string& button) {
    return [button](GameDriver& driver) {
      return OpenWindow<PopupRewardPreview>(driver, "HomeCanvas/HomeUI/BtnChapterRewards") && driver.Click(button) &&
             CloseReceivedReward(driver);
    };
  };
  {
    RewardPath claim{"chapter claim", wonThreeChapters(false), chapterClaim(std::string(kChapterRows) + "1/ClaimReward"),
                     [](const UserData& r) { return With(r, {r.claimProcess.IsChapterRewardClaimed(1) ? 1 : 0}); }};
    claim.oneTime = true;
    paths.push_back(claim);
    RewardPath bonus{"chapter bonus", wonThreeChapters(true),
                     chapterClaim(std::string(kChapterRows) + "1/ClaimBonusReward"),
                     [](const UserData& r) { return With(r, {r.claimProcess.IsChapterBonusRewardClaimed(1) ? 1 : 0}); }};
    bonus.oneTime = true;
    paths.push_back(bonus);
    RewardPath pass{"battle pass", wonThreeChapters(false),
                    [](GameDriver& driver) {
                      if (!OpenWindow<PopupRewardPreview>(driver, "HomeCanvas/HomeUI/BtnChapterRewards")) return false;
                      if (!driver.Click("PopupRewardPreview/Content/Panel/BtnPurchaseBP")) return false;
                      // The purchase window opens from the preview window and gets three frames to
                      // come up before its button is clicked.
                      driver.Step(3);
                      return driver.Click("PopupPurchaseBp/Content/Panel/BtnBuy") && CloseReceivedReward(driver);
                    },
                    [](const UserData& r) { return With(r, {r.battlePass ? 1 : 0}); }};
    pass.oneTime = true;
    paths.push_back(pass);
  }

  {
    RewardPath ascension{"ascension claim",
                         [](GameDriver&, UserData& record) {
                           Morning(record);
                           // The level comes from the game's configuration, so the mission stays
                           // claimable when the required level is changed there.
                           record.SetDummyLevel(Config().CharacterConfig().RequiredDummyLevel(2));
                         },
                         [](GameDriver& driver) {
                           return OpenWindow<PopupAscend>(driver, "HomeCanvas/HomeUI/BtnAscend") &&
                                  driver.Click("PopupAscend/Content/Panel/Mission1/BtnClaim") && CloseReceivedReward(driver);
                         },
                         [](const UserData& r) { return With(r, {r.claimProcess.isClaimQuestUpgrade1 ? 1 : 0}); }};
    ascension.oneTime = true;
    paths.push_back(ascension);
  }

  paths.push_back({"arena win", morning,
                   [](GameDriver& driver) {
                     return OpenWindow<PvPManager>(driver, "HomeCanvas/HomeUI/BtnPvp") &&
                            FightAndContinue(driver, "PvPManager/Content/Panel/Challenger0/BtnBattle");
                   },
                   // The ticket is the fight's price, spent (and saved) when it starts, before there
                   // is anything to win: the reward is what the win pays and the rank it takes.
                   [](const UserData& r) {
                     std::vector<int64_t> held = With(r, {r.rankTower});
                     // With 5 tickets at the start, a kill after the fight's first save leaves 4
                     // and no prize. That matches neither the start nor the end and would count as
                     // half; with the ticket held at 0 in each reading it equals the start.
                     held[static_cast<size_t>(ItemKey::ArenaTicket)] = 0;
                     return held;
                   }});

  {
    // An upgrade paid for earlier and due in 30 seconds: its completion is the reward.
    RewardPath upgrade{"upgrade completion",
                       [](GameDriver& driver, UserData& record) {
                         Morning(record);
                         record.SetUpgradeTracking(true);
                         // Taken from the driver's clock, not the machine's, because the due time
                         // is compared with game time when the path is played.
                         record.SetDateTime(driver.engine().clock().Now().AddSeconds(30));
                       },
                       [](GameDriver& driver) {
                         if (!OpenWindow<UpgradeManager>(driver, "HomeCanvas/HomeUI/BtnUpgradeDummy")) return false;
                         // Two seconds past the 30 set in the prepared record, so the upgrade
                         // falls due while its window is open.
                         driver.AdvanceSeconds(32.0f);
                         return true;
                       },
                       [](const UserData& r) { return With(r, {r.dummyLevel, r.isUpgrade ? 1 : 0}); }};
    upgrade.oneTime = true;
    paths.push_back(upgrade);
  }

  // Rows without a plug get no path, so the length of the list follows the table.
  for (const Communication::MiniGameRow& row : Communication::MiniGameTable())
    if (row.plug) paths.push_back(MiniGameWin(row));
  return paths;
}

}  // namespace reward_kill
