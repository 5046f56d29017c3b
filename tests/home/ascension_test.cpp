// Ascension and the stat details as a player meets them: the windows opened from the home's
// buttons, the missions met through the record's own events, claims and the level-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/prefs_store.h"
#include "engine/ui/button.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_json.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "home/detail_manager.h"
#include "home/popup_ascend.h"
#include "home/popup_receive_reward.h"
#include "home/upgrade_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/home_reads.h"

namespace {

constexpr const char* kPanel = "PopupAscend/Content/Panel/";

class Ascension : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::BootGame(driver));
    driver.Step(2);
  }

  UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
  std::string Path(const std::string& part) { return kPanel + part; }
  int64_t Owned(ItemKey key) { return Record().Inventory.GetValue(key); }
  UserData Stored() { return test_support::StoredRecord(driver); }
  std::string ShownToast() { return test_support::ShownToast(driver); }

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

  bool RewardWindowShown() {
    auto* window = Singleton<UIManager>::Instance().GetOpened<PopupReceiveReward>();
    return window && window->IsShown();
  }

  void ClaimAndClose(const std::string& mission) {
    ASSERT_TRUE(driver.Click(Path(mission + "/BtnClaim")));
    ASSERT_TRUE(driver.StepUntil([&] { return RewardWindowShown(); }, 60));
    Singleton<UIManager>::Instance().GetOpened<PopupReceiveReward>()->Disappear();
    driver.Step();
  }

  std::vector<std::string> Column(const char* name) {
    std::vector<std::string> lines;
    for (int i = 0; i < PopupAscend::kStatLineCount; ++i)
      lines.push_back(driver.LabelText(Path(std::string(name) + "/Stat" + std::to_string(i))));
    return lines;
  }

  test_support::GameDriver driver;
};

TEST_F(Ascension, MetMissionsPayOnceEachAndTheAscensionLevelsTheHeroOnce) {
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
  Singleton<UserDataManager>::Instance().ExpChange(need.RequiredExp(2));
  EXPECT_EQ(driver.LabelText(Path("RequiredExp")), std::to_string(need.RequiredExp(2)) + "/" + std::to_string(need.RequiredExp(2)));
  auto& popup = *Singleton<UIManager>::Instance().GetOpened<PopupAscend>();
  EXPECT_TRUE(popup.canUpgrade) << "exactly the required experience is enough";

  ClaimAndClose("Mission1");
  int64_t expectedGold = gold;
  for (const GameItem& item : rewards)
    if (item.key == ItemKey::Gold) expectedGold += item.amount;
  EXPECT_EQ(Owned(ItemKey::Gold), expectedGold);
  EXPECT_TRUE(Stored().claimProcess.isClaimQuestUpgrade1) << "the claim is in the credit's save";
  EXPECT_FALSE(driver.IsInteractable(Path("Mission1/BtnClaim")));
  popup.OnClickClaimMissionReward1();  // a second claim, however it arrives, pays nothing
  driver.Step(3);
  EXPECT_EQ(Owned(ItemKey::Gold), expectedGold);
  driver.AdvanceSeconds(3.0f);  // the earlier toasts have gone
  EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/home/golden/ascend_window.png"));
  ClaimAndClose("Mission2");
  for (const GameItem& item : rewards)
    if (item.key == ItemKey::Gold) expectedGold += item.amount;
  EXPECT_EQ(Owned(ItemKey::Gold), expectedGold);

  const std::vector<std::string> nextColumn = Column("Next");
  ASSERT_TRUE(driver.Click(Path("BtnAscend")));
  driver.Step();
  EXPECT_EQ(Record().Character.level, 2);
  EXPECT_EQ(Record().Character.exp, 0);
  EXPECT_EQ(Column("Current"), nextColumn) << "the hero has the stats the window promised";
  EXPECT_EQ(driver.LabelText(Path("Current/Level")), "Level 2");
  // The home behind the window shows the new level and its experience at once, not at the next hit.
  EXPECT_EQ(driver.LabelText("HomeCanvas/HomeUI/HeroCard/Level"), "2");
  EXPECT_EQ(driver.LabelText("HomeCanvas/HomeUI/HeroCard/LevelProcess"),
            "0 / " + std::to_string(need.RequiredExp(3)));
  const UserData stored = Stored();
  EXPECT_EQ(stored.Character.level, 2);
  EXPECT_FALSE(stored.claimProcess.isClaimQuestUpgrade1);
  EXPECT_FALSE(stored.claimProcess.isClaimQuestUpgrade2);
  EXPECT_TRUE(driver.IsInteractable(Path("Mission1/BtnClaim")));

  // The next level's missions are not met yet, and no second level-up comes.
  ASSERT_TRUE(driver.Click(Path("BtnAscend")));
  driver.Step(3);
  EXPECT_EQ(Record().Character.level, 2);
  EXPECT_EQ(Owned(ItemKey::Gold), expectedGold);
}

TEST_F(Ascension, GoingToAnUnmetMissionOpensItsWindowInstead) {
  Open<PopupAscend>("HomeCanvas/HomeUI/BtnAscend");
  ASSERT_TRUE(driver.Click(Path("Mission1/BtnGoTo")));
  ASSERT_TRUE(driver.StepUntil([] {
    auto* upgrade = Singleton<UIManager>::Instance().GetOpened<UpgradeManager>();
    return upgrade && upgrade->IsShown();
  }, 60));
  EXPECT_FALSE(Singleton<UIManager>::Instance().GetOpened<PopupAscend>()->IsShown());
}

TEST_F(Ascension, TheStatDetailsListEveryStatOfTheHeroAndFollowItsGear) {
  Open<DetailManager>("HomeCanvas/HomeUI/BtnDetailStat");
  const auto lines = [&](size_t i) { return driver.LabelText("DetailManager/Content/Panel/Stats/Stat" + std::to_string(i)); };
  const std::vector<IAttributeItem> before = Record().Character.CurrentAttribute().Data();
  ASSERT_LT(before.size(), static_cast<size_t>(DetailManager::kStatLineCount));
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(lines(i), before[i].GetText(before[i].attributeID == IAttribute::MSPEED)) << i;
  EXPECT_EQ(lines(before.size()), "");
  EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/home/golden/stat_details_window.png"));

  Gear gear;
  gear.id = 3;
  gear.tier = 2;
  gear.level = 1;
  gear.itemAttribute = Attribute({IAttributeItem(IAttribute::EVADE, 0.02f)});
  Record().Character.ChangeGear(gear);
  const std::vector<IAttributeItem> after = Record().Character.CurrentAttribute().Data();
  ASSERT_GT(after.size(), before.size());
  EXPECT_EQ(lines(after.size() - 1), after.back().GetText(false));
}

}  // namespace
