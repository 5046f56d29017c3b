// The arena as a player meets it: the real home scene in the headless host, the window opened
// from the home's button, real arena battles against the planning opponent, the result window,
// and the tickets' countdown under simulated time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/battle_controller.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_json.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "home/challenger.h"
#include "home/popup_battle_result.h"
#include "home/pvp_manager.h"
#include "home/pvp_ticket.h"
#include "home/reward_item.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/home_reads.h"

namespace {

constexpr const char* kArenaButton = "HomeCanvas/HomeUI/BtnPvp";
// Ends with a slash, so that paths inside the panel can be appended directly.
constexpr const char* kPanel = "PvPManager/Content/Panel/";
constexpr const char* kLeave = "BattleUI/LeaveButton";
// 10800 frames, three minutes at sixty frames a second. The limit turns a battle that never ends
// into a failed test and not an endless run.
constexpr int kBattleFrameLimit = 60 * 180;

// A snapshot of the values that a battle or a refresh may change. Comparing it as a whole also
// proves that the other values stayed as they were.
struct Held {
  int32_t rank;
  int64_t tickets, food, gem;
  bool operator==(const Held&) const = default;
};

// Boots the game afresh for each test and reads the arena through its labels. Live state comes
// from the singletons and the stored state from the saved record, so that tests can compare the
// two.
class Arena : public ::testing::Test {
 protected:
  // The options are a parameter so that a derived fixture can choose another frame length.
  explicit Arena(test_support::GameDriver::Options options = {}) : driver(options) {}
  void SetUp() override {
    ASSERT_TRUE(test_support::BootGame(driver));
    driver.Step(2);
  }

  UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
  BattleController& Battle() { return Singleton<BattleController>::Instance(); }
  // Takes any record, so the live one, the saved one and one decoded in the middle of a save are
  // all measured alike.
  static Held Of(const UserData& record) {
    const auto& w = record.Inventory;
    return {record.RankTower(), w.GetValue(ItemKey::ArenaTicket), w.GetValue(ItemKey::Food), w.GetValue(ItemKey::Gem)};
  }
  Held Now() { return Of(Record()); }
  UserData Saved() { return test_support::StoredRecord(driver); }
  std::string ShownToast() { return test_support::ShownToast(driver); }

  // Presses the home button and waits up to 30 frames until the window is started and shown,
  // because its labels are read straight afterwards. It throws when no window appears: a reference
  // has to be returned, and the fatal assertions of the test library work only in functions that
  // return void.
  PvPManager& OpenArena() {
    EXPECT_TRUE(driver.Click(kArenaButton));
    PvPManager* window = nullptr;
    EXPECT_TRUE(driver.StepUntil([&] {
      window = Singleton<UIManager>::Instance().GetOpened<PvPManager>();
      return window && window->started() && window->IsShown();
    }, 30));
    if (!window) throw std::runtime_error("the arena window did not open");
    return *window;
  }
  std::string Label(const std::string& path) { return driver.LabelText(kPanel + path); }
  int32_t RowRank(int row) {
    const std::string text = Label("Challenger" + std::to_string(row) + "/Point");
    // Parses what follows the first space, so "Rank: 97000" gives 97000. Without a space, npos + 1
    // wraps round to 0 and the whole text is parsed; text that does not begin with a number makes
    // stoi throw.
    return std::stoi(text.substr(text.find(' ') + 1));
  }
  // Runs the battle to its end and returns the result window, or null when the frame limit passes
  // first. Both conditions are needed, since the battle can stop before its window is up. A window
  // left from an earlier battle may still exist, so it has to be hidden before this is called
  // again.
  PopupBattleResult* AwaitResult() {
    PopupBattleResult* result = nullptr;
    driver.StepUntil([&] {
      result = Singleton<UIManager>::Instance().GetOpened<PopupBattleResult>();
      return !Battle().IsRunning() && result && result->IsShown();
    }, kBattleFrameLimit);
    return result && result->IsShown() ? result : nullptr;
  }
  // Reads the amounts in the order of the cells. Destroyed cells are skipped, as are children that
  // are not reward cells.
  std::vector<std::string> ResultRewards() {
    std::vector<std::string> amounts;
    for (engine::Transform* cell : driver.Get("PopupBattleResult/Content/Panel/RewardGroup").transform().children()) {
      auto* view = cell->gameObject().GetComponent<RewardItem>();
      if (!cell->gameObject().IsDestroyed() && view && view->amount) amounts.push_back(view->amount->PlainText());
    }
    return amounts;
  }

  test_support::GameDriver driver;
};

TEST_F(Arena, AFreshHeroSeesItsRankTicketsTopPlayersAndFourChallengersFromBetterRanks) {
  PvPManager& window = OpenArena();
  EXPECT_EQ(Label("PlayerRank"), "Rank: 100000");
  EXPECT_EQ(Label("PvpTicket"), "5/5");
  EXPECT_EQ(Label("TicketCountDown"), "") << "at the limit there is no countdown";
  EXPECT_EQ(Label("TopPlayer1/CombatPower"), "CP: 24000000");
  EXPECT_EQ(Label("TopPlayer3/CombatPower"), "CP: 13856406");
  // Ten opponents are generated, while the window has rows for four of them.
  ASSERT_EQ(window.userCharacterDatas.size(), 10u);
  // Starts below any rank, so the first row passes the order check.
  int32_t previous = 0;
  for (int row = 0; row < 4; ++row) {
    const int32_t rank = RowRank(row);
    EXPECT_TRUE(rank >= 95000 && rank <= 99999) << rank;
    EXPECT_GT(rank, previous) << "best ranks first";
    previous = rank;
    // Ranks 50001..100000 pay 10 food and 15 gems.
    EXPECT_EQ(Label("Challenger" + std::to_string(row) + "/FoodReward"), "10");
    EXPECT_EQ(Label("Challenger" + std::to_string(row) + "/GemReward"), "15");
  }
  // Gems held over gems needed: the hero starts with 50 and a refresh costs 10.
  EXPECT_EQ(window.refreshRequirement->text(), "<color=#98FFFD>50/10</color>");
  EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/home/golden/arena_window.png"));
}

TEST_F(Arena, AWinTakesTheRankAndPaysTheBandOnceInOneSaveWithTheTicketSpent) {
  OpenArena();
  const Held before = Now();
  // Read before the fight, as the expected new rank of the player.
  const int32_t opponent = RowRank(0);
  std::vector<Held> written;
  engine::PrefsStore& prefs = driver.engine().prefs();
  // Looks into each save just before it is put in place, which catches states in between that a
  // later save would cover up.
  prefs.SetBeforeRenameHook([&] {
    if (auto record = UserDataFromJson(prefs.GetString(UserDataManager::USER_DATA)).record) written.push_back(Of(*record));
  });
  ASSERT_TRUE(driver.Click(std::string(kPanel) + "Challenger0/BtnBattle"));
  ASSERT_TRUE(Battle().IsRunning());
  // The ticket is paid when the battle starts, whatever its outcome.
  EXPECT_EQ(Now().tickets, before.tickets - 1);
  driver.Step(240);
  EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/home/golden/arena_battle.png"));

  PopupBattleResult* result = AwaitResult();
  ASSERT_NE(result, nullptr) << "the battle did not end with a result";
  ASSERT_TRUE(driver.IsVisible("PopupBattleResult/Content/Panel/PopupWin")) << "a fresh hero beats rank " << opponent;
  EXPECT_EQ(ResultRewards(), (std::vector<std::string>{"10", "15"}));
  const Held won{opponent, before.tickets - 1, before.food + 10, before.gem + 15};
  EXPECT_EQ(Now(), won);
  EXPECT_EQ(Of(Saved()), won) << "the rank is saved with the reward";
  // Only two states may ever be written: ticket spent with the old rank and no reward, or the
  // complete win. A save with the new rank but the old gems would match neither.
  for (const Held& h : written) {
    const bool isWin = h.rank == opponent;
    const Held expected = isWin ? won : Held{before.rank, before.tickets - 1, before.food, before.gem};
    EXPECT_EQ(h, expected) << "a save holds rank " << h.rank << " with " << h.gem << " gems";
  }
  // The hook refers to local variables of this test, so it is removed while they still exist.
  prefs.SetBeforeRenameHook({});
  EXPECT_EQ(Label("PlayerRank"), "Rank: " + std::to_string(opponent));
  EXPECT_EQ(RowRank(0), opponent) << "the same list, the beaten challenger still in it";

  // A late second report of the same battle pays nothing more.
  Battle().WinGame(nullptr);
  driver.Step(2);
  EXPECT_EQ(Now(), won);

  // Beating a challenger now ranked below the player keeps the better rank.
  ASSERT_TRUE(driver.Click("PopupBattleResult/Content/Panel/BtnContinue"));
  // The list runs from the best rank down, so row 3 is worse than the rank just won from row 0.
  // With ranks 95200 and 98000, for example, the player has to stay at 95200.
  driver.Step(2);
  const int32_t worse = RowRank(3);
  ASSERT_GT(worse, opponent);
  ASSERT_TRUE(driver.Click(std::string(kPanel) + "Challenger3/BtnBattle"));
  ASSERT_NE(AwaitResult(), nullptr);
  ASSERT_TRUE(driver.IsVisible("PopupBattleResult/Content/Panel/PopupWin"));
  EXPECT_EQ(Record().RankTower(), opponent);
  EXPECT_EQ(Saved().RankTower(), opponent);
}

TEST_F(Arena, ALossSpendsTheTicketOnlyAndShortTicketsOrGemsChangeNothing) {
  PvPManager& window = OpenArena();
  const Held before = Now();
  ASSERT_TRUE(driver.Click(std::string(kPanel) + "Challenger1/BtnBattle"));
  driver.Step(10);
  // Leaving a running battle counts as a loss.
  ASSERT_TRUE(driver.Click(kLeave));
  driver.Step(5);
  EXPECT_FALSE(Battle().IsRunning());
  EXPECT_EQ(Singleton<UIManager>::Instance().GetOpened<PopupBattleResult>(), nullptr) << "no window for a loss";
  const Held lost{before.rank, before.tickets - 1, before.food, before.gem};
  EXPECT_EQ(Now(), lost);
  EXPECT_EQ(Of(Saved()), lost);
  EXPECT_EQ(Label("PvpTicket"), "4/5");
  // The countdown starts from 600 seconds, and one second less reads 09:59.
  driver.Step(60);
  EXPECT_EQ(Label("TicketCountDown"), "Refresh: 09:59") << "below the limit the countdown shows";

  auto fightLook = [&](int row) {
    return driver.GetComponent<engine::ui::Image>(std::string(kPanel) + "Challenger" + std::to_string(row) + "/BtnBattle").color();
  };
  EXPECT_EQ(fightLook(0), engine::Color::White()) << "tickets left: the buttons look as pressable as they are";

  // No tickets: the buttons look spent, a tap gives the toast and no battle.
  Record().Inventory.SpentItem(ItemKey::ArenaTicket, 4);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(fightLook(row), Challenger::kSpentLook) << "row " << row;
  const Held empty = Now();
  ASSERT_TRUE(driver.Click(std::string(kPanel) + "Challenger0/BtnBattle"));
  driver.Step(2);
  EXPECT_FALSE(Battle().IsRunning());
  EXPECT_EQ(ShownToast(), "Not having enough ticket to do PvP");
  EXPECT_EQ(Now(), empty);

  // A refresh costs ten gems and draws again; without them, the toast and the same list.
  const std::vector<int32_t> ranks = {RowRank(0), RowRank(1), RowRank(2), RowRank(3)};
  ASSERT_TRUE(driver.Click(std::string(kPanel) + "BtnShuffle"));
  driver.Step(2);
  EXPECT_EQ(Now().gem, empty.gem - 10);
  EXPECT_EQ(Saved().Inventory.GetValue(ItemKey::Gem), empty.gem - 10);
  const std::vector<int32_t> redrawn = {RowRank(0), RowRank(1), RowRank(2), RowRank(3)};
  EXPECT_NE(redrawn, ranks);
  // Leaves exactly nine gems, one short of the price: after the paid refresh 40 of the 50 remain,
  // so 31 are spent.
  Record().Inventory.SpentItem(ItemKey::Gem, static_cast<int>(Now().gem - 9));
  const Held poor = Now();
  ASSERT_TRUE(driver.Click(std::string(kPanel) + "BtnShuffle"));
  driver.Step(2);
  EXPECT_EQ(ShownToast(), "Not having enough Gem to refresh Challnege");
  EXPECT_EQ(Now(), poor);
  EXPECT_EQ((std::vector<int32_t>{RowRank(0), RowRank(1), RowRank(2), RowRank(3)}), redrawn);
  // When gems are short, the amount held turns red and the two numbers are coloured separately.
  EXPECT_EQ(window.refreshRequirement->text(), "<color=#FF0000>9</color>/<color=#FFFFFF>10</color>");
}

TEST_F(Arena, ASecondTapWhileTheBattleIsBeingSetUpSpendsNoSecondTicket) {
  PvPManager& window = OpenArena();
  const Held before = Now();
  ASSERT_TRUE(driver.Click(std::string(kPanel) + "Challenger0/BtnBattle"));
  ASSERT_TRUE(Battle().IsRunning());
  // Goes straight to the window's handler while the first battle is already running.
  window.InitOnClickUserData(window.userCharacterDatas.at(1));  // a second tap on another row
  EXPECT_EQ(Now().tickets, before.tickets - 1);
  Battle().WinGame(nullptr);
  ASSERT_NE(AwaitResult(), nullptr);
  // The rank won tells which opponent was fought: had the second tap replaced the first, it would
  // be that of entry 1.
  EXPECT_EQ(Record().RankTower(), window.userCharacterDatas.at(0).pvpRank) << "the first tap's opponent was fought";
  EXPECT_EQ(Now().tickets, before.tickets - 1);
}

TEST_F(Arena, NearTheTopThereAreFewerChallengersAndAtTheTopNone) {
  // Has to be set before the window opens, since the list is generated from the player's rank.
  Record().SetRankTower(6);  // ranks 1..3 only
  PvPManager& window = OpenArena();
  EXPECT_EQ(window.userCharacterDatas.size(), 3u);
  EXPECT_TRUE(driver.IsVisible(std::string(kPanel) + "Challenger2"));
  EXPECT_FALSE(driver.IsVisible(std::string(kPanel) + "Challenger3")) << "an empty row is hidden";
  // A rank outside every band shows and pays nothing, not the figures of another row.
  window.pvpConfig.rankConfigs.clear();
  // Fills the rows again, now without any band to take rewards from.
  window.ChallengerShuffle();
  EXPECT_EQ(Label("Challenger0/FoodReward"), "0");
  EXPECT_EQ(Label("Challenger0/GemReward"), "0");

  Record().SetRankTower(1);
  // The list is generated first and the rows are filled from it afterwards. Nothing is better than
  // rank 1, so the old entries must go and every row must hide.
  window.GenerateUserData(window.userCharacterDatas);
  window.ChallengerShuffle();
  EXPECT_TRUE(window.userCharacterDatas.empty());
  EXPECT_FALSE(driver.IsVisible(std::string(kPanel) + "Challenger0"));
}

// Quarter-second frames: ten minutes of play in 2400 frames.
class ArenaTickets : public Arena {
 protected:
  // Options is static because it is called before the base class, and so this object, has been
  // constructed.
  ArenaTickets() : Arena(Options()) {}
  static test_support::GameDriver::Options Options() {
    test_support::GameDriver::Options o;
    o.frameSeconds = 0.25f;
    return o;
  }
  int64_t Tickets() { return Record().Inventory.GetValue(ItemKey::ArenaTicket); }
};

TEST_F(ArenaTickets, ATicketComesBackAfterTheRegenerationTimeAndTheCountGoesOnAfterASpend) {
  PvpTicket& ticket = Singleton<PvpTicket>::Instance();
  ASSERT_TRUE(ticket.isTicketLimit);
  driver.AdvanceSeconds(30);
  EXPECT_EQ(ticket.countTime, 600) << "paused at the limit";

  Record().Inventory.SpentItem(ItemKey::ArenaTicket, 2);
  // A hundred seconds take the count from 600 to about 500. The tolerance of one covers the second
  // under way.
  driver.AdvanceSeconds(100);
  EXPECT_NEAR(ticket.countTime, 500, 1);
  const int32_t left = ticket.countTime;
  Record().Inventory.SpentItem(ItemKey::ArenaTicket, 1);  // another spend below the limit
  EXPECT_EQ(ticket.countTime, left) << "goes on from the same count";
  // The extra half second carries the clock past the end of the count. Five tickets less three
  // spent leaves two, and this one makes three.
  driver.AdvanceSeconds(static_cast<float>(left) + 0.5f);
  EXPECT_EQ(Tickets(), 3);
  EXPECT_EQ(Saved().Inventory.GetValue(ItemKey::ArenaTicket), 3) << "a regenerated ticket is saved";
  // The count begins again at the full 600 seconds for each following ticket.
  driver.AdvanceSeconds(600.5f);
  EXPECT_EQ(Tickets(), 4);
  driver.AdvanceSeconds(600.5f);
  EXPECT_EQ(Tickets(), 5);
  EXPECT_TRUE(ticket.isTicketLimit);
  // Twice the regeneration time, enough for two more tickets if the count were still running.
  driver.AdvanceSeconds(1200);
  EXPECT_EQ(Tickets(), 5) << "no more at the limit";
}

}  // namespace

namespace {

// Tickets that reach the limit another way (a reward) while the countdown runs: the countdown
// stops where it stands, and a countdown that ends at that moment adds nothing past the limit.
TEST_F(ArenaTickets, TicketsThatReachTheLimitAnotherWayPauseTheCountdownAndNoneIsAddedPastIt) {
  PvpTicket& ticket = Singleton<PvpTicket>::Instance();
  const GameItem oneTicket(ItemKey::ArenaTicket, 1);
  Record().Inventory.SpentItem(ItemKey::ArenaTicket, 1);
  driver.AdvanceSeconds(100);
  const int32_t left = ticket.countTime;
  EXPECT_NEAR(left, 500, 1);
  // The fifth ticket comes as a reward, with about 500 seconds still on the countdown.
  Record().Inventory.CollectItem(oneTicket);
  ASSERT_TRUE(ticket.isTicketLimit);
  driver.AdvanceSeconds(2);  // the second under way may still count
  const int32_t paused = ticket.countTime;
  EXPECT_NEAR(paused, left, 1);
  driver.AdvanceSeconds(200);
  EXPECT_EQ(ticket.countTime, paused) << "paused at the limit";
  EXPECT_EQ(Tickets(), 5);

  // Below the limit again, the countdown goes on; the limit comes back in its last second.
  Record().Inventory.SpentItem(ItemKey::ArenaTicket, 1);
  // Quarter-second steps stop the loop as soon as the count shows 1. The cap of 2800 frames is 700
  // seconds, more than the 500 or so that remain.
  for (int frame = 0; frame < 4 * 700 && ticket.countTime > 1; ++frame) driver.AdvanceSeconds(0.25f);
  ASSERT_EQ(ticket.countTime, 1);
  Record().Inventory.CollectItem(oneTicket);
  // Three seconds are more than the one left, so a countdown that ignored the limit would have
  // added its ticket by now.
  driver.AdvanceSeconds(3);
  EXPECT_EQ(Tickets(), 5) << "no ticket past the limit";
  EXPECT_EQ(Saved().Inventory.GetValue(ItemKey::ArenaTicket), 5);
}

}  // namespace
