/*
 * Plays the steps shared by mini-game tests: boot, open the Games window, load a template, close
 * an ad. The free functions do the work on whichever driver they are given, and the fixture's
 * methods pass its own. The window must be open before a game's button can be clicked.
 */
#include "tests/support/mini_game_flow.h"

#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/mini_game_popup.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "tests/support/game_boot.h"

namespace test_support {

void MiniGameFlow::SetUp() {
  ASSERT_TRUE(BootGame(driver));
  driver.Step(2);
}

UserData& MiniGameFlow::Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }

int64_t MiniGameFlow::Gems() { return Record().Inventory.GetValue(ItemKey::Gem); }

void OpenGamesWindow(GameDriver& driver) {
  ASSERT_TRUE(driver.Click("HomeCanvas/HomeUI/BtnMiniGame"));
  ASSERT_TRUE(driver.StepUntil([] {
    auto* popup = Singleton<UIManager>::Instance().GetOpened<MiniGamePopup>();
    return popup && popup->IsShown();
  }, 120));
  driver.Step(1);
}

// A failed ASSERT leaves only this function, not the test that called it.
void LoadTemplate(GameDriver& driver, const std::string& button) {
  ASSERT_TRUE(driver.Click(button));
  auto& listener = driver.GetComponent<Communication::CommsListener>(button);
  // Loading also ends when it fails, so the template is checked separately afterwards.
  ASSERT_TRUE(driver.StepUntil([&] { return !listener.IsLoading(); }, 120));
  ASSERT_TRUE(listener.IsTemplateLoaded());
}

// An ad is optional: if none shows within 60 frames, nothing is clicked and nothing fails. Find
// comes first because IsVisible throws on a missing object.
void CloseAd(GameDriver& driver) {
  const auto shown = [&driver] { return driver.Find("Ad Placeholder/Overlay") && driver.IsVisible("Ad Placeholder/Overlay"); };
  driver.StepUntil(shown, 60);
  if (shown()) {
    ASSERT_TRUE(driver.Click("Ad Placeholder/Overlay/Close"));
    driver.Step(2);
  }
}

void MiniGameFlow::OpenGamesWindow() { test_support::OpenGamesWindow(driver); }

void MiniGameFlow::LoadTemplate(const std::string& button) { test_support::LoadTemplate(driver, button); }

void MiniGameFlow::CloseAd() { test_support::CloseAd(driver); }

int MiniGameFlow::Logged(engine::LogLevel level, const std::string& part) const {
  int count = 0;
  for (const engine::LogRecord& record : log.Records())
    if (record.level == level && record.message.find(part) != std::string::npos) ++count;
  return count;
}

// Counts by the wording of the log message, so the two must change together.
int MiniGameFlow::DroppedReports() const {
  int dropped = 0;
  for (const engine::LogRecord& record : log.Records())
    if (record.message.find("no attempt under way is dropped") != std::string::npos) ++dropped;
  return dropped;
}

}  // namespace test_support
