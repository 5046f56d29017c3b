// Every shipped level, played through the real Games window at a fixed frame time and seed: its
// recorded winning order wins it, the same way on two runs, and its recorded losing order loses.
#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d.h"
#include "tests/MiniGame/Pin/pin_flow_fixture.h"

namespace Pin {
namespace {

struct Ending {
  std::optional<bool> report;  // what the game reported, if it did
  int frames = 0;              // frames from the first touch to the report
  engine::Vector2 hero;        // where the hero stood when the end panel showed
};

// One attempt in a freshly booted game; the pointer plays `order`.
Ending PlayInFreshGame(int level, const std::vector<Touch>& order, int maxFrames) {
  Ending e;
  test_support::GameDriver driver;
  if (!test_support::BootGame(driver)) {
    ADD_FAILURE() << "the game did not boot";
    return e;
  }
  driver.Step(2);
  Singleton<UserDataManager>::Instance().GetUserData().minigameData.pullThePinCurrentLevel = level;
  const int32_t gemsBefore = Singleton<UserDataManager>::Instance().GetUserData().minigameData.pullThePinCurrentLevel;
  PinPlayer player(driver);
  player.OpenGamesWindow();
  player.Launch();
  if (testing::Test::HasFatalFailure()) return e;
  bool panelSeen = false;
  e.frames = player.Play(order);
  const bool ended = driver.StepUntil([&] {
    ++e.frames;
    if (player.Games().empty()) return true;  // the bridge ended the instance on the report
    if (!panelSeen && player.Game().flow().end.panelShown()) {
      panelSeen = true;
      if (PlayerManager* hero = PlayerManager::Instance.Get()) {
        const engine::Vector3 p = hero->transform().position();
        e.hero = {p.x, p.y};
      }
    }
    return false;
  }, maxFrames);
  if (!ended) return e;
  e.report = Singleton<UserDataManager>::Instance().GetUserData().minigameData.pullThePinCurrentLevel != gemsBefore;
  return e;
}

class PinReplay : public testing::TestWithParam<int> {};

TEST_P(PinReplay, TheRecordedWinningOrderWinsTheSameWayTwice) {
  const auto orders = RecordedOrders();
  ASSERT_EQ(orders.size(), 10u);
  const RecordedLevel& level = orders[static_cast<size_t>(GetParam())];
  const Ending first = PlayInFreshGame(GetParam(), level.win, level.frames);
  ASSERT_TRUE(first.report) << "level " << GetParam() << " never reported";
  EXPECT_TRUE(*first.report) << "level " << GetParam() << " was lost";
  const Ending second = PlayInFreshGame(GetParam(), level.win, level.frames);
  EXPECT_EQ(second.report, first.report);
  EXPECT_EQ(second.frames, first.frames) << "the same frames to the report";
  EXPECT_EQ(second.hero.x, first.hero.x);
  EXPECT_EQ(second.hero.y, first.hero.y);
}

TEST_P(PinReplay, TheRecordedLosingOrderLoses) {
  const auto orders = RecordedOrders();
  ASSERT_EQ(orders.size(), 10u);
  const RecordedLevel& level = orders[static_cast<size_t>(GetParam())];
  const Ending e = PlayInFreshGame(GetParam(), level.lose, level.frames);
  ASSERT_TRUE(e.report) << "level " << GetParam() << " never reported";
  EXPECT_FALSE(*e.report) << "level " << GetParam() << " was won";
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, PinReplay, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace Pin
