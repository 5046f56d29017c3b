// The settings window as a player uses it: opened from the home screen of the real game scene in
// the headless host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/log/log.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/image.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_constants.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "home/settings_manager.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"

namespace {

constexpr const char* kPanel = "SettingManager/Content/Panel";

// Gives the full scene path of a part of the panel: At("Music/Button") is
// "SettingManager/Content/Panel/Music/Button".
std::string At(const char* part) { return std::string(kPanel) + "/" + part; }

// Each test starts with the settings window open over a running home screen. The helpers read the
// same state at different places: the record in memory, the stored text, the audio sources and the
// pictures on the switches.
class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::BootGame(driver));
    // The music has to be playing before the window opens, since the music test begins by
    // asserting that it is.
    driver.Step(30);  // the home music has started
    ASSERT_TRUE(driver.Click("HomeCanvas/HomeUI/TopBar/BtnSetting"));
    // The window may not exist in the first frames after the click, so the pointer is tested
    // before IsShown is called on it.
    ASSERT_TRUE(driver.StepUntil([this] { return Window() && Window()->IsShown(); }, 120));
    driver.Step(2);  // the window's start-up step
  }

  // A hidden window is still returned, which the Esc test relies on when it calls IsShown after
  // closing. A non-null result therefore does not mean that the window is on screen.
  SettingManager* Window() { return Singleton<UIManager>::Instance().GetOpened<SettingManager>(); }
  UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
  // Returns the stored text and not the record in memory. Comparing two copies of it shows whether
  // a save changed what is stored.
  std::string Saved() { return driver.engine().prefs().GetString(UserDataManager::USER_DATA); }
  engine::AudioSource& Source(const char* name) {
    return driver.GetComponent<engine::AudioSource>(std::string("SoundManager/") + name);
  }
  // The count is a running total from the recording backend, so a test compares it with an earlier
  // reading.
  int Plays(std::string_view clip) {
    return driver.engine().Get<engine::AudioSystem>().recording()->CountCalls(engine::AudioCall::Kind::Play, clip);
  }
  std::string SwitchPicture(const char* row) {
    const engine::render::Sprite* sprite = driver.GetComponent<engine::ui::Image>(At(row) + "/Button").sprite();
    return sprite ? sprite->name : std::string();
  }

  test_support::GameDriver driver;
};

TEST_F(Settings, MusicSwitchWritesTheRecordAndStopsAndRestartsTheMusicWithoutSaving) {
  // Taken before the first click, so the last check covers both flips of the switch.
  const std::string saved = Saved();
  ASSERT_TRUE(Record().sound.music);
  ASSERT_TRUE(Source("BgmSource").isPlaying());
  EXPECT_EQ(SwitchPicture("Music"), SettingManager::kActiveSprite);

  ASSERT_TRUE(driver.Click(At("Music/Button")));
  EXPECT_FALSE(Record().sound.music);
  // The switch has to reach three places: the record, the sound manager's own answer and the
  // source that plays the music.
  EXPECT_FALSE(Singleton<SoundManager>::Instance().isMusicOn());
  EXPECT_FALSE(Source("BgmSource").isPlaying());
  EXPECT_EQ(SwitchPicture("Music"), SettingManager::kInactiveSprite);
  EXPECT_TRUE(Record().sound.sound) << "the other switch is untouched";

  ASSERT_TRUE(driver.Click(At("Music/Button")));
  EXPECT_TRUE(Record().sound.music);
  EXPECT_TRUE(Source("BgmSource").isPlaying());
  EXPECT_EQ(SwitchPicture("Music"), SettingManager::kActiveSprite);
  EXPECT_EQ(Saved(), saved) << "the switches ride along with the next save";
}

TEST_F(Settings, SoundSwitchSilencesEffectsAndVibrateTouchesNothingStored) {
  const std::string saved = Saved();
  ASSERT_TRUE(driver.Click(At("Sound/Button")));
  EXPECT_FALSE(Record().sound.sound);
  EXPECT_TRUE(Record().sound.music);
  EXPECT_FALSE(Singleton<SoundManager>::Instance().isSoundOn());
  EXPECT_EQ(SwitchPicture("Sound"), SettingManager::kInactiveSprite);
  // The baseline is read with effects already off, so plays from earlier in the run do not count.
  const int before = Plays("UI_Collect_Coin");
  Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Collect_Coin, GameConstants::CLAIM_REWARD_VOLUME);
  driver.Step(5);
  EXPECT_EQ(Plays("UI_Collect_Coin"), before) << "effects off plays nothing";

  ASSERT_TRUE(driver.Click(At("Sound/Button")));
  EXPECT_TRUE(Record().sound.sound);
  // The same call now has to add exactly one play, which shows that the silence above came from
  // the switch and not from a clip that never plays.
  Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Collect_Coin, GameConstants::CLAIM_REWARD_VOLUME);
  driver.Step(5);
  EXPECT_EQ(Plays("UI_Collect_Coin"), before + 1);

  // A copy and not a reference: a reference would compare the record with itself after the click
  // and could never fail.
  const Sounds switches = Record().sound;
  ASSERT_TRUE(driver.Click(At("Vibrate/Button")));
  // The vibrate state is read from the window, while the record's two switches and the stored text
  // must stay as they were.
  EXPECT_TRUE(Window()->vibrateStatus);
  EXPECT_EQ(SwitchPicture("Vibrate"), SettingManager::kActiveSprite);
  EXPECT_EQ(Record().sound.music, switches.music);
  EXPECT_EQ(Record().sound.sound, switches.sound);
  EXPECT_EQ(Saved(), saved);
}

TEST_F(Settings, AConfirmedNameIsStoredAndShownOnTheHomeAsTyped) {
  const std::string saved = Saved();
  const std::string before = driver.LabelText(At("NameRow/Name"));
  EXPECT_EQ(before, "Guest 1") << "the stored name, as the home shows it";
  EXPECT_FALSE(driver.IsVisible(At("PopupChangeName")));

  // An empty confirm leaves the label.
  ASSERT_TRUE(driver.Click(At("NameRow/BtnChangeName")));
  EXPECT_TRUE(driver.IsVisible(At("PopupChangeName")));
  // Nothing has been typed yet, so this confirms an empty field: the panel closes and the old name
  // stays.
  ASSERT_TRUE(driver.Click(At("PopupChangeName/Box/BtnConfirm")));
  EXPECT_FALSE(driver.IsVisible(At("PopupChangeName")));
  EXPECT_EQ(driver.LabelText(At("NameRow/Name")), before);

  EXPECT_EQ(Saved(), saved) << "an empty confirm stores nothing";

  ASSERT_TRUE(driver.Click(At("NameRow/BtnChangeName")));
  EXPECT_TRUE(driver.GetComponent<engine::ui::InputField>(At("PopupChangeName/Box/InputField")).isFocused())
      << "the field is ready to type in when the panel opens";
  driver.Type(At("PopupChangeName/Box/InputField"), "<b>Hero</b> of the North, long name");
  ASSERT_TRUE(driver.Click(At("PopupChangeName/Box/BtnConfirm")));
  EXPECT_FALSE(driver.IsVisible(At("PopupChangeName")));
  // The tags count towards the limit like other characters: "<b>Hero</b>" is 11, and " of t"
  // brings it to 16.
  const std::string typed = "<b>Hero</b> of t";  // as typed, cut at 16 characters
  EXPECT_EQ(driver.LabelText(At("NameRow/Name")), typed);
  // The stored name is optional, so comparing with a filled optional also fails when no name is
  // set.
  EXPECT_EQ(Record().userName, std::optional<std::string>(typed));
  EXPECT_EQ(driver.LabelText("HomeCanvas/HomeUI/HeroCard/UserName"), typed) << "the home shows it at once";
  EXPECT_NE(Saved(), saved);
  // Only the plain word is searched for, so the check does not depend on how the brackets and the
  // slash are written in the stored text.
  EXPECT_NE(Saved().find("Hero"), std::string::npos) << "stored: " << Saved();

  // Closing the panel keeps the label.
  ASSERT_TRUE(driver.Click(At("NameRow/BtnChangeName")));
  ASSERT_TRUE(driver.Click(At("PopupChangeName/Box/BtnClose")));
  EXPECT_FALSE(driver.IsVisible(At("PopupChangeName")));
  EXPECT_EQ(driver.LabelText(At("NameRow/Name")), typed);
}

// A name as long as the field takes is shown whole, here and on the home card: no line of it is
// cut off below its label and no word runs past the label's width.
TEST_F(Settings, ANameOfTheFullLengthIsShownWholeHereAndOnTheHome) {
  // The first three names are exactly 16 characters: ordinary words, wide letters, and one word
  // with no place to break. The short default name covers the other end.
  for (const char* name : {"Sir Reginald Lon", "Mmmmmmm Wwwwwwww", "Maximilianwolfer", "Guest 1"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(driver.Click(At("NameRow/BtnChangeName")));
    // The field is emptied first, because text left from the round before would use up part of the
    // 16 characters.
    driver.GetComponent<engine::ui::InputField>(At("PopupChangeName/Box/InputField")).SetText("");
    driver.Type(At("PopupChangeName/Box/InputField"), name);
    ASSERT_TRUE(driver.Click(At("PopupChangeName/Box/BtnConfirm")));
    for (const std::string& path : {At("NameRow/Name"), std::string("HomeCanvas/HomeUI/HeroCard/UserName")}) {
      SCOPED_TRACE(path);
      auto& label = driver.GetComponent<engine::ui::Text>(path);
      ASSERT_EQ(label.text(), name);
      const engine::Rect box = label.rectTransform().rect();
      EXPECT_LE(label.preferredHeight(), box.height) << "a wrapped line falls below the label";
      // A wrapping label may break a name at its space, so there the height check decides and the
      // one-line width may exceed the box. "Maximilianwolfer" has no space and must fit the width
      // in either mode.
      if (label.horizontalOverflow() == engine::ui::HorizontalWrapMode::Overflow || std::string(name).find(' ') == std::string::npos) {
        EXPECT_LE(label.preferredWidth(), box.width) << "the name runs past its label";
      }
    }
  }
}

TEST_F(Settings, EscClosesTheNamePanelBeforeTheWindow) {
  ASSERT_TRUE(driver.Click(At("NameRow/BtnChangeName")));
  ASSERT_TRUE(driver.IsVisible(At("PopupChangeName")));
  // Each press closes one layer: the first takes the name panel and leaves the window shown, the
  // second takes the window.
  driver.PressKey(engine::Key::Escape);
  EXPECT_FALSE(driver.IsVisible(At("PopupChangeName")));
  EXPECT_TRUE(Window()->IsShown());
  driver.PressKey(engine::Key::Escape);
  EXPECT_FALSE(Window()->IsShown());
}

TEST_F(Settings, LinksOpenTheConfiguredAddresses) {
  std::vector<std::string> opened;
  // Stands in for the browser and reports success. It holds a reference to the local list, and it
  // is taken out again before the last click.
  Window()->openUrl = [&opened](std::string url) {
    opened.push_back(url);
    return true;
  };
  ASSERT_TRUE(driver.Click(At("BtnPolicy")));
  ASSERT_TRUE(driver.Click(At("BtnTerms")));
  // Comparing whole lists checks the order too, and that each click opened exactly one page.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://herotrainer.example.com/privacy-policy",
                                              "https://herotrainer.example.com/terms-of-use"}));

  // Through the engine: headless, the page is only logged.
  Window()->openUrl = nullptr;
  // Capturing starts after the first two clicks, so the address found in the log comes from the
  // click below.
  engine::LogCapture log;
  ASSERT_TRUE(driver.Click(At("BtnPolicy")));
  EXPECT_TRUE(log.Contains("https://herotrainer.example.com/privacy-policy"));
  EXPECT_FALSE(log.ContainsError("OpenUrl"));
}

TEST_F(Settings, ExitAndApplyHideAndReopeningShowsTheSameWindowWiredOnce) {
  // Kept to show that reopening brings back the same object and not a second window.
  SettingManager* first = Window();
  ASSERT_TRUE(driver.Click(At("BtnExit")));
  EXPECT_FALSE(first->IsShown());
  ASSERT_TRUE(driver.Click("HomeCanvas/HomeUI/TopBar/BtnSetting"));
  driver.Step(2);
  EXPECT_EQ(Window(), first);
  EXPECT_TRUE(first->IsShown());
  // If reopening had wired the button a second time, this click would flip the music off and on
  // again, and the record would still say true.
  ASSERT_TRUE(driver.Click(At("Music/Button")));
  EXPECT_FALSE(Record().sound.music) << "one click flips once";
  ASSERT_TRUE(driver.Click(At("BtnApply")));
  EXPECT_FALSE(first->IsShown());
}

}  // namespace
