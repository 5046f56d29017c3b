// Music and effects by name under the record's two switches: applied when the record has loaded
// (before the home screen asks for its music) and whenever they change; effects off silences the
// effects and not the music.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "foundation/core/game_constants.h"
#include "tests/foundation/services/foundation_services_scene.h"

namespace {

using engine::AudioCall;

// Stands in for the home screen: it waits for the record when first enabled, as the home does,
// then notes what the sound manager had applied by then and asks for the music.
class HomeStandIn : public engine::Component {
 public:
  // Borrowed, not owned. It has to be set before the record loads, because the callback writes
  // through it.
  std::vector<std::string>* notes = nullptr;

 protected:
  void Start() override {
    Singleton<UserDataManager>::Instance().OnDataLoaded.Subscribe([this] {
      auto& sounds = Singleton<SoundManager>::Instance();
      // The note is written before the music is requested, so it shows the switches exactly as the
      // sound manager had them when the record's event reached this listener.
      notes->push_back(std::string("home: music ") + (sounds.isMusicOn() ? "on" : "off") + ", sound " +
                       (sounds.isSoundOn() ? "on" : "off"));
      sounds.PlayMusic(SoundName::BGM_Main, GameConstants::BGM_VOLUME);
    });
  }
};

// The scene with a home stand-in after the services.
void BootHome(ServicesGame& game, std::vector<std::string>& notes, UserData defaultRecord) {
  // The notes are captured by reference and handed to the component as it is created, so the
  // vector must still be alive when the record loads.
  game.Boot(std::move(defaultRecord),
            [&notes](engine::Scene& scene) { scene.CreateObject("Home").AddComponent<HomeStandIn>().notes = &notes; });
}

engine::AudioSource& MusicOf(ServicesGame& game) {
  return game.driver.GetComponent<engine::AudioSource>("SoundManager/BgmSource");
}

class SoundTest : public FoundationServicesTest {
 protected:
  void BootWithHome(bool music, bool sound) {
    BootHome(*this, notes, Switches(music, sound));
    LoadRecord();
  }
  engine::AudioSource& Music() { return MusicOf(*this); }
  bool MusicPlaying() { return Music().isPlaying(); }

  std::vector<std::string> notes;
};

struct SwitchCase {
  bool music;
  bool sound;
  const char* seen;
};

// Runs the four combinations of the switches, each through two games: one stores the record, and
// the next starts from that stored file and has to obey it.
TEST(SoundSwitches, TheStoredSwitchesApplyAtStartUpAndEffectsOffSilencesOnlyEffects) {
  for (const SwitchCase& c : {SwitchCase{true, true, "home: music on, sound on"},
                              SwitchCase{true, false, "home: music on, sound off"},
                              SwitchCase{false, true, "home: music off, sound on"},
                              SwitchCase{false, false, "home: music off, sound off"}}) {
    SCOPED_TRACE(c.seen);
    // An earlier run stored the switches; this run's default record has the other ones.
    std::string storedPrefs;
    {
      // The inner scope ends the first game before the second starts. Its preferences are read
      // inside the scope, while its driver still exists.
      ServicesGame earlier;
      earlier.Boot(ServicesGame::Switches(!c.music, !c.sound));
      earlier.LoadRecord();
      earlier.Record().sound.SetMusicStatus(c.music);
      earlier.Record().sound.SetSoundStatus(c.sound);
      Singleton<UserDataManager>::Instance().SaveData();
      std::ifstream in(earlier.driver.dataDir() + "/prefs.json");
      storedPrefs.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Checks that a record was really saved; otherwise the second game would start from its
    // defaults and the failure below would be hard to explain.
    ASSERT_NE(storedPrefs.find("USER_DATA"), std::string::npos);
    ServicesGame game;
    // The file has to be in place before the game boots and loads its record.
    std::ofstream(game.driver.dataDir() + "/prefs.json") << storedPrefs;
    std::vector<std::string> notes;
    // The defaults are the reverse of the stored switches, so the expected note can appear only if
    // the stored record wins.
    BootHome(game, notes, ServicesGame::Switches(!c.music, !c.sound));
    game.Frame();

    // A request made before the record loads is dropped, not queued: the count further down is 1
    // with the effects on, not 2.
    game.sounds().PlaySound(SoundName::UI_Collect_Coin, 1.0f);
    EXPECT_FALSE(game.sounds().isSoundOn()) << "nothing plays before the record has loaded";
    game.LoadRecord();
    EXPECT_EQ(notes, std::vector<std::string>{c.seen}) << "the switches are applied before the home asks for music";
    game.sounds().PlaySound(SoundName::UI_Collect_Coin, GameConstants::CLAIM_REWARD_VOLUME);
    // Gives the clip requested above a few frames to load before the calls are counted.
    game.driver.Step(5);

    EXPECT_EQ(MusicOf(game).isPlaying(), c.music);
    // With the music switched off the source still has its clip but does not play, so turning the
    // switch on later has something to start.
    EXPECT_NE(MusicOf(game).clip(), nullptr) << "the music is set up whatever the switch";
    EXPECT_EQ(game.Plays("BGM_Main"), c.music ? 1 : 0);
    EXPECT_EQ(game.Plays("UI_Collect_Coin"), c.sound ? 1 : 0);
    // The game's volume constants have to arrive at the audio calls as 0.2 for the effect and 0.15
    // for the music, which must also loop.
    for (const AudioCall& call : game.PlayCalls()) {
      if (call.clip == "UI_Collect_Coin") {
        EXPECT_FLOAT_EQ(call.volume, 0.2f);
      }
      if (call.clip == "BGM_Main") {
        EXPECT_FLOAT_EQ(call.volume, 0.15f);
        EXPECT_TRUE(call.loop);
      }
    }
  }
}

TEST_F(SoundTest, MusicOffPausesItAndOnAgainStartsItOver) {
  BootWithHome(true, true);
  // The music's clip may take some frames to load, so the test waits for up to 30 before it
  // touches the switch.
  ASSERT_TRUE(driver.StepUntil([&] { return MusicPlaying(); }, 30));
  // Moves playback well past the 0.1 seconds checked later, so a restart can be told from resuming
  // where it paused.
  driver.AdvanceSeconds(1.0f);

  // No frame is stepped before the check: changing the record's switch pauses the music within the
  // call itself.
  Record().sound.SetMusicStatus(false);
  EXPECT_FALSE(MusicPlaying());
  EXPECT_EQ(audio().CountCalls(AudioCall::Kind::Pause, "BGM_Main"), 1);
  sounds().PlaySound(SoundName::UI_Message, 1.0f);
  driver.Step(5);
  EXPECT_EQ(Plays("UI_Message"), 1) << "music off leaves the effects on";

  Record().sound.SetMusicStatus(true);
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(Plays("BGM_Main"), 2) << "a paused source starts again";
  EXPECT_LT(Music().time(), 0.1f);

  Record().sound.SetSoundStatus(false);
  EXPECT_TRUE(MusicPlaying()) << "effects off leaves the music on";
  sounds().PlaySound(SoundName::UI_Message, 1.0f);
  driver.Step(5);
  EXPECT_EQ(Plays("UI_Message"), 1);
}

TEST_F(SoundTest, EachRequestBeforeTheLoadPlaysOnceLoadedAndALoadedClipPlaysAtOnce) {
  BootWithHome(false, true);
  // The clip is not loaded yet, so both requests wait for it. Neither replaces the other, and they
  // play in the order asked, with volumes 0.5 and 0.25.
  sounds().PlaySound(SoundName::UI_Collect_Item, 0.5f);
  sounds().PlaySound(SoundName::UI_Collect_Item, 0.25f);
  EXPECT_EQ(Plays("UI_Collect_Item"), 0);
  ASSERT_TRUE(driver.StepUntil([&] { return Plays("UI_Collect_Item") == 2; }, 30));
  std::vector<float> volumes;
  for (const AudioCall& call : PlayCalls())
    if (call.clip == "UI_Collect_Item") volumes.push_back(call.volume);
  EXPECT_EQ(volumes, (std::vector<float>{0.5f, 0.25f})) << "the two overlap, each at its own volume";

  // With the clip loaded, the play call is made inside PlaySound, which is why no Step comes
  // before the check.
  sounds().PlaySound(SoundName::UI_Collect_Item, 1.0f);
  EXPECT_EQ(Plays("UI_Collect_Item"), 3) << "no new load";
}

TEST_F(SoundTest, ASoundMissingFromTheCatalogueOrItsClipPlaysNothingAndSaysWhy) {
  {
    engine::BuildScope build(driver.scene());
    driver.scene().CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
    driver.scene().CreateObject("UserDataManager").AddComponent<UserDataManager>(Switches(true, true));
    engine::GameObject& object = driver.scene().CreateObject("SoundManager");
    // The catalogue is cut down to set up two failures: UI_Collect_Coin has no entry, and
    // UI_Message has an entry whose address leads to no clip. UI_Button_Click is the working
    // control.
    auto& manager = object.AddComponent<SoundManager>(
        AudioClipData({{"UI_Button_Click", "Sounds/UI_Button_Click"}, {"UI_Message", "Sounds/Nowhere"}}));
    // The first source is for effects and the second for music.
    manager.SetSources(driver.scene().CreateObject("Sfx", &object.transform()).AddComponent<engine::AudioSource>(),
                       driver.scene().CreateObject("Bgm", &object.transform()).AddComponent<engine::AudioSource>());
  }
  LoadRecord();
  engine::LogCapture log;
  sounds().PlaySound(SoundName::UI_Collect_Coin, 1.0f);
  sounds().PlaySound(SoundName::UI_Message, 1.0f);
  sounds().PlaySound(SoundName::UI_Button_Click, 1.0f);
  driver.Step(5);
  EXPECT_TRUE(log.ContainsError("Cannot load Asset: UI_Collect_Coin"));
  EXPECT_TRUE(log.ContainsError("Cannot load Asset: UI_Message from 'Sounds/Nowhere'"));
  // One play call in total: the failed requests make none, and they do not stop the valid one
  // after them.
  ASSERT_EQ(PlayCalls().size(), 1u);
  EXPECT_EQ(Plays("UI_Button_Click"), 1);
}

// Loads the clip of every name through the asset loader and checks that it exists and carries that
// name, which catches an address pointing at the wrong file.
TEST_F(SoundTest, EverySoundNameHasItsOwnDistinctClip) {
  BootWithHome(true, true);
  std::vector<engine::AudioClipPtr> clips;
  for (SoundName name : kAllSoundNames) {
    auto handle = driver.engine().Get<engine::AssetLoader>().LoadAsync<engine::AudioClip>(SoundClipAddress(name));
    ASSERT_TRUE(driver.StepUntil([&] { return handle.IsDone(); }, 10));
    ASSERT_NE(handle.Result(), nullptr) << SoundNameText(name);
    EXPECT_EQ(handle.Result()->name(), SoundNameText(name));
    clips.push_back(handle.Result());
  }
  // Starting b at a + 1 compares each pair once and never a clip with itself, so two names sharing
  // the same samples fail here.
  for (size_t a = 0; a < clips.size(); ++a)
    for (size_t b = a + 1; b < clips.size(); ++b) EXPECT_NE(clips[a]->samples(), clips[b]->samples());
}

}  // namespace

namespace {

TEST(SoundPreload, ThePreloadPathRecordsEveryLabelledClipInTheCatalogue) {
  ServicesGame game;
  game.Boot();
  // The flag is set after the boot but before the record loads, and that load is what the preload
  // follows.
  game.sounds().preLoad = true;
  game.LoadRecord();
  // Preloading takes some frames, so the catalogue is examined once five clips have arrived.
  ASSERT_TRUE(game.FramesUntil([&] { return game.sounds().preloadedClips().size() == 5; }, 30));
  ASSERT_EQ(game.sounds().catalogue().assets().size(), 5u);
  for (SoundName name : kAllSoundNames) {
    const AudioClipAsset* entry = game.sounds().catalogue().GetItem(SoundNameText(name));
    ASSERT_NE(entry, nullptr) << SoundNameText(name);
    // The path recorded by the preload has to equal the address computed from the name, so both
    // ways of finding a clip agree.
    EXPECT_EQ(entry->path, SoundClipAddress(name));
  }
  // Playing still works from the catalogue that the preload has filled.
  game.sounds().PlaySound(SoundName::UI_Message, 1.0f);
  ASSERT_TRUE(game.FramesUntil([&] { return game.Plays("UI_Message") == 1; }, 30));
}

}  // namespace
