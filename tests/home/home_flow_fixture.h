#pragma once
// The real game scene in the headless host, booted on a fixed day with a fresh data folder:
// the start of every test that plays the home screen as a player would.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/storage/prefs_store.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/game_config.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "home/compare_manager.h"
#include "home/home_scene_manager.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"

class HomeFlowFixture : public ::testing::Test {
 protected:
  static constexpr const char* kAttack = "HomeCanvas/HomeUI/BtnAttack";

  void SetUp() override {
    ASSERT_TRUE(test_support::BootGame(driver));
    driver.Step(2);
  }

  UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
  HomeSceneManager& Home() { return driver.GetComponent<HomeSceneManager>("HomeCanvas"); }
  int64_t Food() { return Record().Inventory.GetValue(ItemKey::Food); }
  void SetFood(int64_t amount) { Record().Inventory.GetItemByKey(ItemKey::Food)->amount = amount; }
  int64_t Cost() { return Singleton<GameConfigManager>::Instance().DummyConfig().consumeConfig.foodConsume.amount; }
  int Exp() { return Record().Character.exp; }
  int ExpGain() { return Singleton<GameConfigManager>::Instance().DummyConfig().consumeConfig.expGain; }
  std::string Saved() { return driver.engine().prefs().GetString(UserDataManager::USER_DATA); }

  // Replaces the loaded configuration by a copy changed by `change`.
  template <typename Change>
  void ChangeConfig(Change change) {
    auto& configs = Singleton<GameConfigManager>::Instance();
    auto copy = std::make_shared<GameConfig>(*configs.gameConfig);
    change(*copy);
    configs.gameConfig = copy;
  }

  void SetCost(int64_t food) {
    ChangeConfig([food](GameConfig& c) { c.dummyConfig.consumeConfig.foodConsume.amount = food; });
  }

  // Every slot holds a level-1 common piece, so each hit has something to compare with.
  void EquipEverySlot() {
    auto& configs = Singleton<GameConfigManager>::Instance();
    for (int id = 0; id < kGearSlotCount; ++id) {
      Gear gear;
      gear.id = id;
      gear.level = 1;
      gear.tier = 1;
      gear.itemAttribute = configs.GearConfig().GetRandomBaseAttribute(1, 1);
      Record().Character.ChangeGear(gear);
    }
  }

  CompareManager* ShownCompare() {
    CompareManager* compare = Singleton<UIManager>::Instance().GetOpened<CompareManager>();
    return compare && compare->IsShown() ? compare : nullptr;
  }

  bool NotEnoughFoodShown() {
    Toast* toast = Singleton<UIManager>::Instance().GetOpened<Toast>();
    return toast && toast->IsShown() && driver.LabelText("Toast") == HomeSceneManager::kNotEnoughFood;
  }

  // Steps until no hit is under way and no automatic run goes on.
  bool SettleHits(int maxFrames = 4000) {
    return driver.StepUntil([&] { return !Home().isAuto && !Home().hitInProgress(); }, maxFrames);
  }

  test_support::GameDriver driver;
};
