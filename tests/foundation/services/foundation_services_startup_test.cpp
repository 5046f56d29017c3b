// The game scene's foundation brings up the popups, sound and advertising with the record: the
// managers stand in the scene with their editor data, and the sound manager has applied the
// record's switches by the time the home screen (enabled after the foundation) gets the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "foundation/core/foundation_managers.h"
#include "foundation/core/game_constants.h"
#include "foundation/ui/toast.h"
#include "tests/foundation/services/foundation_services_scene.h"

namespace {

// Notes the sound switches from inside the record's announcement. A later look could not tell
// whether they were already applied when the home screen was told.
class HomeScreenStandIn : public engine::Component {
 public:
  std::vector<std::string> notes;

 protected:
  void Start() override {
    Singleton<UserDataManager>::Instance().OnDataLoaded.Subscribe([this] {
      auto& sounds = Singleton<SoundManager>::Instance();
      notes.push_back(std::string("music ") + (sounds.isMusicOn() ? "on" : "off") + ", sound " +
                      (sounds.isSoundOn() ? "on" : "off"));
      sounds.PlayMusic(SoundName::BGM_Main, GameConstants::BGM_VOLUME);
    });
  }
};

// Builds the scene with the game's own functions instead of Boot, so the managers and their data
// are what the game scene gets.
TEST(FoundationServicesStartUp, TheGameScenesFoundationBringsUpPopupsSoundAndAdvertisingWithTheRecord) {
  ServicesGame game;
  engine::LogCapture log;
  HomeScreenStandIn* home = nullptr;
  {
    engine::Scene& scene = game.driver.scene();
    engine::BuildScope build(scene);
    AddFoundationManagers(scene);
    AddUserDataManager(scene);
    // Added last, after the foundation and the record's manager.
    home = &scene.CreateObject("Home").AddComponent<HomeScreenStandIn>();
  }
  game.LoadRecord();
  // The expected text is built from the loaded record, so the test holds whichever way the two
  // switches are set.
  const Sounds& switches = game.Record().sound;
  const std::string expected = std::string("music ") + (switches.music ? "on" : "off") + ", sound " +
                               (switches.sound ? "on" : "off");
  // A list of exactly one note also shows that the record was announced once.
  EXPECT_EQ(home->notes, std::vector<std::string>{expected});

  EXPECT_EQ(game.ui().gameObject().name(), "UIManager") << "found in the scene, not made empty on demand";
  EXPECT_EQ(game.sounds().gameObject().name(), "SoundManager");
  EXPECT_EQ(game.ads().gameObject().name(), "AdsManager");
  EXPECT_EQ(game.ads().coutPerShow, 2);
  EXPECT_EQ(game.sounds().catalogue().assets().size(), 5u);
  for (const char* popup : {"Toast", "PopupConfirmYesNo", "PopupShop"})
    EXPECT_NE(game.ui().catalogue().GetItem(popup), nullptr) << popup;

  game.ui().ShowPopup<Toast>([](Toast& toast) { toast.ShowNoti("Not enough Food!"); });
  // The popup need not be there at once, so up to 30 frames are allowed for its label to appear.
  ASSERT_TRUE(game.FramesUntil([&] { return game.driver.Find("Toast/Content/Noti") != nullptr; }, 30));
  EXPECT_EQ(game.driver.LabelText("Toast/Content/Noti"), "Not enough Food!");
  game.Seconds(1.0f);
  EXPECT_TRUE(game.ads().HasInterstitialAd());
  EXPECT_TRUE(game.ads().HasRewardedAd());
  // Only errors that mention one of these names fail the test. Other errors and lower levels are
  // let through.
  for (const auto& record : log.Records())
    for (const char* ours : {"Cannot load Asset", "UIManager", "SoundManager", "AdsManager", "Toast", "Popup"})
      EXPECT_FALSE(record.level == engine::LogLevel::Error && record.message.find(ours) != std::string::npos)
          << record.message;
}

}  // namespace
