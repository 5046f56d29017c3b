// Ascension and the stat details as a player meets them: the windows opened from the home's
// buttons, the missions met through the record's own events, claims and the level-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/prefs_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_json.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "home/detail_manager.h"
#include "home/popup_ascend.h"
#include "home/popup_receive_reward.h"
#include "home/reward_item.h"
#include "home/upgrade_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/home_reads.h"

namespace {

// Object path prefix of the ascension window's widgets. Path() appends the rest, so
// Path("BtnAscend") gives "PopupAscend/Content/Panel/BtnAscend". Paths in the home or the detail
// window are written out in full.
constexpr const char* kPanel = "PopupAscend/Content/Panel/";

// Each test boots the game anew and acts through the driver. Results are read from the labels the
// player sees, from the live record through Record() and from the stored one through Stored(), so
// a value that is right in memory but not yet saved can be told apart.
class Ascension : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a game
    // that did not boot.
    ASSERT_TRUE(test_support::BootGame(driver));
    driver.Step(2);
  }

  // Hands out the live record by reference: what a test writes through it is what the game reads
  // next.
  UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
  std::string Path(const std::string& part) { return kPanel + part; }
  int64_t Owned(ItemKey key) { return Record().Inventory.GetValue(key); }
  UserData Stored() { return test_support::StoredRecord(driver); }
  std::string ShownToast() { return test_support::ShownToast(driver); }

  // Presses the button and polls until the window of type T is both registered and shown, then
  // lets two more steps pass. ASSERT macros need a void function and this one returns a reference,
  // so a window that never appears ends the test by an exception instead.
  template <typename T>
  T& Open(const char* button) {
    EXPECT_TRUE(driver.Click(button));
    T* window = nullptr;
    EXPECT_TRUE(driver.StepUntil([&] {
      window = Singleton<UIManager>::Instance().GetOpened<T>();
      return window && window->IsShown();
    }, 60));
    driver.Step(2);
    if (!window) throw std::runtime_error("the window did not open");
    return *window;
  }

  // GetOpened can give null, so the pointer is checked before IsShown. It serves both as the
  // condition to wait for after a claim and as proof that a refused claim opened nothing.
  bool RewardWindowShown() {
    auto* window = Singleton<UIManager>::Instance().GetOpened<PopupReceiveReward>();
    return window && window->IsShown();
  }

  // Takes the mission's object name, "Mission1" or "Mission2", and returns with the reward window
  // told to disappear and one step passed, so the next claim waits for a fresh showing.
  void ClaimAndClose(const std::string& mission) {
    ASSERT_TRUE(driver.Click(Path(mission + "/BtnClaim")));
    ASSERT_TRUE(driver.StepUntil([&] { return RewardWindowShown(); }, 60));
    Singleton<UIManager>::Instance().GetOpened<PopupReceiveReward>()->Disappear();
    driver.Step();
  }

  // Reads every stat line of one column, "Current" or "Next", blank ones included. Both columns
  // therefore give vectors of the same length that can be compared whole.
  std::vector<std::string> Column(const char* name) {
    std::vector<std::string> lines;
    for (int i = 0; i < PopupAscend::kStatLineCount; ++i)
      lines.push_back(driver.LabelText(Path(std::string(name) + "/Stat" + std::to_string(i))));
    return lines;
  }

  test_support::GameDriver driver;
};

TEST_F(Ascension, MetMissionsPayOnceEachAndTheAscensionLevelsTheHeroOnce) {
  // The requirements are looked up by the level to be reached, not the one held: a level 1 hero
  // needs the values for 2, and after ascending the home card shows those for 3.
  const CharacterConfig& need = Singleton<GameConfigManager>::Instance().CharacterConfig();
  const std::vector<GameItem> rewards = Singleton<GameConfigManager>::Instance().MissionRewardConfig().missionRewards;
  ASSERT_FALSE(rewards.empty());
  Open<PopupAscend>("HomeCanvas/HomeUI/BtnAscend");
  EXPECT_EQ(driver.LabelText(Path("Current/Level")), "Level 1");
  EXPECT_EQ(driver.LabelText(Path("Next/Level")), "Level 2");
  EXPECT_EQ(driver.LabelText(Path("Mission1/Banner/Description")),
            "Traning Dummy reach level " + std::to_string(need.RequiredDummyLevel(2)));
  EXPECT_EQ(driver.LabelText(Path("Mission2/Banner/Description")), "Pass Stage " + std::to_string(need.RequiredCampaign(2)));
  EXPECT_EQ(driver.LabelText(Path("RequiredExp")), "0/" + std::to_string(need.RequiredExp(2)));
  // Each mission's cells show what its claim pays: every item of the list.
  std::vector<std::string> listed;
  // The cells are compared with this list in order, so amounts of 100 and 5 must appear as "100"
  // then "5" in both missions.
  for (const GameItem& item : rewards) listed.push_back(std::to_string(item.amount));
  ASSERT_GE(listed.size(), 2u) << "a list of one would not tell the first item from the whole";
  for (const char* mission : {"Mission1", "Mission2"}) {
    std::vector<std::string> cells;
    // A destroyed cell can still be among the children, and other children may carry no
    // RewardItem; both are passed over so that only live reward cells are counted.
    for (engine::Transform* cell : driver.Get(Path(std::string(mission) + "/RewardGroup")).transform().children())
      if (auto* view = cell->gameObject().GetComponent<RewardItem>(); view && !cell->gameObject().IsDestroyed())
        cells.push_back(view->amount->PlainText());
    EXPECT_EQ(cells, listed) << mission;
  }

  // Nothing is met yet.
  const int64_t gold = Owned(ItemKey::Gold);
  ASSERT_TRUE(driver.Click(Path("BtnAscend")));
  driver.Step(3);
  EXPECT_EQ(ShownToast(), PopupAscend::kNotReady);
  ASSERT_TRUE(driver.Click(Path("Mission1/BtnClaim")));
  driver.Step(3);
  EXPECT_EQ(ShownToast(), PopupAscend::kMissionNotDone);
  EXPECT_EQ(Owned(ItemKey::Gold), gold);
  EXPECT_EQ(Record().Character.level, 1);

  // The missions and the experience are met through the record's events while the window exists.
  Record().SetDummyLevel(need.RequiredDummyLevel(2) - 1);
  Record().SetCurrentStage(need.RequiredCampaign(2));
  // The hero starts at 0 experience, so this brings the total to exactly the requirement, the
  // lowest value that may ascend. No step follows before the label is read: the window has to
  // refresh within the event itself.
  Singleton<UserDataManager>::Instance().ExpChange(need.RequiredExp(2));
  EXPECT_EQ(driver.LabelText(Path("RequiredExp")), std::to_string(need.RequiredExp(2)) + "/" + std::to_string(need.RequiredExp(2)));
  auto& popup = *Singleton<UIManager>::Instance().GetOpened<PopupAscend>();
  EXPECT_TRUE(popup.canUpgrade) << "exactly the required experience is enough";

  ClaimAndClose("Mission1");
  int64_t expectedGold = gold;
  // The list may name gold more than once or not at all, so each gold entry is added up. The sum
  // goes on growing with the second claim below.
  for (const GameItem& item : rewards)
    if (item.key == ItemKey::Gold) expectedGold += item.amount;
  EXPECT_EQ(Owned(ItemKey::Gold), expectedGold);
  EXPECT_TRUE(Stored().claimProcess.isClaimQuestUpgrade1) << "the claim is in the credit's save";
  EXPECT_FALSE(driver.IsInteractable(Path("Mission1/BtnClaim")));
  // The button no longer reacts, so the handler is called directly to show that the claim flag,
  // and not just the button's state, stops a second payment.
  popup.OnClickClaimMissionReward1();  // a second claim, however it arrives, pays nothing
  driver.Step(3);
  EXPECT_EQ(Owned(ItemKey::Gold), expectedGold);
  driver.AdvanceSeconds(3.0f);  // the earlier toasts have gone
  // The picture is taken between the two claims, so it holds one claimed mission and one still
  // open. Moving this line past the next claim would change what it shows.
  EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/home/golden/ascend_window.png"));
  ClaimAndClose("Mission2");
  for (const GameItem& item : rewards)
    if (item.key == ItemKey::Gold) expectedGold += item.amount;
  EXPECT_EQ(Owned(ItemKey::Gold), expectedGold);

  // Has to be read before the press: once the hero is level 2 this column describes the level
  // after it.
  const std::vector<std::string> nextColumn = Column("Next");
  ASSERT_TRUE(driver.Click(Path("BtnAscend")));
  driver.Step();
  EXPECT_EQ(Record().Character.level, 2);
  EXPECT_EQ(Record().Character.exp, 0);
  EXPECT_EQ(Column("Current"), nextColumn) << "the hero has the stats the window promised";
  EXPECT_EQ(driver.LabelText(Path("Current/Level")), "Level 2");
  // The home behind the window shows the new level and its experience at once, not at the next hit.
  EXPECT_EQ(driver.LabelText("HomeCanvas/HomeUI/HeroCard/Level"), "2");
  // The home card puts spaces around the slash, unlike the window's own experience label.
  EXPECT_EQ(driver.LabelText("HomeCanvas/HomeUI/HeroCard/LevelProcess"),
            "0 / " + std::to_string(need.RequiredExp(3)));
  // One stored copy serves the three checks: the new level has to be saved together with both
  // claim flags cleared, as the flags belong to the level just left.
  const UserData stored = Stored();
  EXPECT_EQ(stored.Character.level, 2);
  EXPECT_FALSE(stored.claimProcess.isClaimQuestUpgrade1);
  EXPECT_FALSE(stored.claimProcess.isClaimQuestUpgrade2);
  EXPECT_TRUE(driver.IsInteractable(Path("Mission1/BtnClaim")));

  // The next level's missions are not met yet, and no second level-up comes.
  ASSERT_TRUE(driver.Click(Path("BtnAscend")));
  driver.Step(3);
  // The experience is back at 0, so the press is refused whatever the dummy and the stage have
  // reached.
  EXPECT_EQ(Record().Character.level, 2);
  EXPECT_EQ(Owned(ItemKey::Gold), expectedGold);
}

// Each requirement one short of the next level, the other two met: no level-up, and a mission
// one short pays nothing.
TEST_F(Ascension, EachRequirementOneShortRefusesTheAscensionAndAMissionOneShortItsClaim) {
  const CharacterConfig& need = Singleton<GameConfigManager>::Instance().CharacterConfig();
  auto& popup = Open<PopupAscend>("HomeCanvas/HomeUI/BtnAscend");
  // The three numbers are subtracted from the exact requirements: 0 leaves one just met, 1 leaves
  // it one short. The experience has no mission of its own, hence the null.
  struct Case {
    const char* what;
    int dummyShort, stageShort, expShort;
    const char* mission;  // the mission that is one short, or null
  };
  const Case cases[] = {{"the dummy", 1, 0, 0, "Mission1"}, {"the stage", 0, 1, 0, "Mission2"}, {"the experience", 0, 0, 1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record's dummy level runs one below the number the mission asks for. If the mission
    // asked for level 5, a stored 4 would meet it, and the dummy case would store 3.
    Record().SetDummyLevel(need.RequiredDummyLevel(2) - 1 - c.dummyShort);
    Record().SetCurrentStage(need.RequiredCampaign(2) - c.stageShort);
    Record().Character.exp = need.RequiredExp(2) - c.expShort;
    // The experience was written straight into the record, so a change of 0 raises the event
    // without altering the total and the open window catches up.
    Singleton<UserDataManager>::Instance().ExpChange(0);
    const int64_t gold = Owned(ItemKey::Gold);
    ASSERT_TRUE(driver.Click(Path("BtnAscend")));
    driver.Step(3);
    EXPECT_EQ(ShownToast(), PopupAscend::kNotReady);
    EXPECT_EQ(Record().Character.level, 1);
    if (c.mission) {
      ASSERT_TRUE(driver.Click(Path(std::string(c.mission) + "/BtnClaim")));
      driver.Step(3);
      EXPECT_EQ(ShownToast(), PopupAscend::kMissionNotDone);
      EXPECT_FALSE(RewardWindowShown());
      EXPECT_EQ(Owned(ItemKey::Gold), gold);
      // Neither flag may be set, which also covers the other mission: it is met in this case but
      // nobody claimed it.
      EXPECT_FALSE(Record().claimProcess.isClaimQuestUpgrade1 || Record().claimProcess.isClaimQuestUpgrade2);
    }
  }
  // All three met: the same press levels the hero.
  Record().SetDummyLevel(need.RequiredDummyLevel(2) - 1);
  Record().SetCurrentStage(need.RequiredCampaign(2));
  // No ExpChange follows this time, so the press has to judge the record as it stands and not what
  // the window last worked out.
  Record().Character.exp = need.RequiredExp(2);
  ASSERT_TRUE(driver.Click(Path("BtnAscend")));
  driver.Step();
  EXPECT_EQ(Record().Character.level, 2);
  EXPECT_TRUE(popup.IsShown());
}

TEST_F(Ascension, GoingToAnUnmetMissionOpensItsWindowInstead) {
  Open<PopupAscend>("HomeCanvas/HomeUI/BtnAscend");
  ASSERT_TRUE(driver.Click(Path("Mission1/BtnGoTo")));
  // The first mission is about the dummy, so its button leads to the upgrade window. The ascension
  // window is hidden but still registered, which is why it can be looked up and dereferenced
  // below.
  ASSERT_TRUE(driver.StepUntil([] {
    auto* upgrade = Singleton<UIManager>::Instance().GetOpened<UpgradeManager>();
    return upgrade && upgrade->IsShown();
  }, 60));
  EXPECT_FALSE(Singleton<UIManager>::Instance().GetOpened<PopupAscend>()->IsShown());
}

TEST_F(Ascension, TheStatDetailsListEveryStatOfTheHeroAndFollowItsGear) {
  Open<DetailManager>("HomeCanvas/HomeUI/BtnDetailStat");
  const auto lines = [&](size_t i) { return driver.LabelText("DetailManager/Content/Panel/Stats/Stat" + std::to_string(i)); };
  // A copy, so it keeps the old list when the gear changes further down.
  const std::vector<IAttributeItem> before = Record().Character.CurrentAttribute().Data();
  // Strictly fewer stats than lines, so there is at least one unused line to check for being
  // blank.
  ASSERT_LT(before.size(), static_cast<size_t>(DetailManager::kStatLineCount));
  // The flag given to GetText is true for MSPEED alone; the other stats are formatted with false.
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(lines(i), before[i].GetText(before[i].attributeID == IAttribute::MSPEED)) << i;
  EXPECT_EQ(lines(before.size()), "");
  EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/home/golden/stat_details_window.png"));

  Gear gear;
  gear.id = 3;
  gear.tier = 2;
  gear.level = 1;
  gear.itemAttribute = Attribute({IAttributeItem(IAttribute::EVADE, 0.02f)});
  // The window is already open and no step follows, so its lines have to be rewritten by the gear
  // change itself. The piece's EVADE is meant to lengthen the list, which the size check confirms
  // before the last line is compared.
  Record().Character.ChangeGear(gear);
  const std::vector<IAttributeItem> after = Record().Character.CurrentAttribute().Data();
  ASSERT_GT(after.size(), before.size());
  EXPECT_EQ(lines(after.size() - 1), after.back().GetText(false));
}

}  // namespace
