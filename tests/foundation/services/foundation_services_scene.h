#pragma once
// A headless game holding the foundation's services as the game scene holds them (popups, sound,
// advertising), with the configuration and the player record's manager: the record comes from the
// store when one is there, else (a first run) from the default record the test gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset_loader.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/scene.h"
#include "engine/services/ad_network.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"
#include "foundation/ui/foundation_popups.h"
#include "foundation/ui/ui_manager.h"
#include "tests/support/game_driver.h"

class ServicesGame {
 public:
  // A default record with the two sound switches.
  static UserData Switches(bool music, bool sound) {
    UserData record;
    record.sound.music = music;
    record.sound.sound = sound;
    return record;
  }

  // Builds the scene; `more` adds objects after the services (a home screen stand-in). The
  // network is set up before anything loads; no frame has run yet afterwards.
  void Boot(UserData defaultRecord = Switches(true, true), std::function<void(engine::Scene&)> more = {}) {
    engine::Scene& scene = driver.scene();
    engine::AdNetworkSettings settings = network().settings();
    settings.loadDelaySeconds = 0.5f;
    settings.watchSeconds = 5.0f;
    network().SetSettings(settings);
    {
      engine::BuildScope build(scene);
      scene.CreateObject("GameConfigManager").AddComponent<GameConfigManager>();
      scene.CreateObject("UserDataManager").AddComponent<UserDataManager>(std::move(defaultRecord));
      RegisterFoundationPopups(driver.engine().Get<engine::AssetLoader>());
      UIManager::AddToScene(scene);
      SoundManager::AddToScene(scene);
      AdsManager::AddToScene(scene);
      if (more) more(scene);
    }
  }

  // Frames until the record's manager has read the record and announced it.
  void LoadRecord() { ASSERT_TRUE(FramesUntil([] { return Singleton<UserDataManager>::Instance().IsLoaded(); }, 30)); }
  UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }

  UIManager& ui() { return Singleton<UIManager>::Instance(); }
  SoundManager& sounds() { return Singleton<SoundManager>::Instance(); }
  AdsManager& ads() { return Singleton<AdsManager>::Instance(); }
  engine::AdNetwork& network() { return driver.engine().Get<engine::AdNetwork>(); }
  engine::RecordingAudioBackend& audio() { return *driver.engine().Get<engine::AudioSystem>().recording(); }

  // Plays of a clip so far.
  int Plays(std::string_view clip) { return audio().CountCalls(engine::AudioCall::Kind::Play, clip); }
  // Every play so far, in order.
  std::vector<engine::AudioCall> PlayCalls() {
    std::vector<engine::AudioCall> plays;
    for (const engine::AudioCall& call : audio().calls())
      if (call.kind == engine::AudioCall::Kind::Play) plays.push_back(call);
    return plays;
  }

  // One frame, after everything the network's thread had due was posted to the main thread.
  void Frame() {
    ASSERT_TRUE(network().WaitUntilIdle());
    driver.Step();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Frames until `seconds` of unscaled time have passed, then one more to take in what the
  // network reported on the way.
  void Seconds(float seconds) {
    const double end = driver.engine().time().unscaledTime() + seconds;
    const int limit = static_cast<int>(seconds / driver.host().frameSeconds()) + 10;
    for (int frame = 0; frame < limit && driver.engine().time().unscaledTime() < end - 1e-6; ++frame) Frame();
    if (driver.engine().time().unscaledTime() < end - 1e-6) ADD_FAILURE() << "the clock stood still";
    Frame();
  }
  template <typename Pred>
  bool FramesUntil(Pred condition, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }

  test_support::GameDriver driver;
};

class FoundationServicesTest : public ::testing::Test, public ServicesGame {};
