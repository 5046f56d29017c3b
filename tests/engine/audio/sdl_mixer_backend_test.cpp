/*
 * Plays clips through the SDL_mixer backend on SDL's dummy driver, so no sound hardware is needed,
 * and skips when even that will not open. The backend hands out voice ids, each tied to a mixer
 * channel, and the tests compare its answers with what SDL_mixer itself reports for that channel.
 * The last test reaches the same backend through the engine's AudioSystem.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "tests/engine/audio/scoped_env.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::SdlMixerBackend;
using engine::VoiceId;

// Builds a square wave by hand, flipping sign every 25 samples, so a full cycle takes 50. The
// samples exist from the start, unlike those of a clip made from a recipe.
AudioClipPtr Tone(const char* name, float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * AudioClip::kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 25) % 2 ? 4000 : -4000;
  return std::make_shared<const AudioClip>(name, std::move(samples));
}

class AudioSdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    mixer = SdlMixerBackend::Open(&error);
    // A skip in SetUp keeps the test body from running, so the tests may use mixer without a null
    // check.
    if (!mixer) GTEST_SKIP() << "no SDL_mixer device even with the dummy driver: " << error;
  }
  // Members are built before SetUp runs, so the driver is chosen before Open. Declared ahead of
  // mixer, it is also destroyed after it.
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  std::unique_ptr<SdlMixerBackend> mixer;
};

TEST_F(AudioSdlMixerTest, VoicesDriveTheirChannels) {
  EXPECT_EQ(mixer->driverName(), "dummy");
  const AudioClipPtr music = Tone("Music", 2.0f);
  // Looped, so it cannot run out while the checks are made.
  const VoiceId voice = mixer->Play(music, 0.5f, true);
  ASSERT_NE(voice, 0u);
  const int channel = mixer->ChannelOf(voice);
  ASSERT_GE(channel, 0);
  EXPECT_TRUE(mixer->IsVoiceLive(voice));
  EXPECT_NE(Mix_Playing(channel), 0);
  // A volume of -1 asks SDL_mixer for the current value without changing it.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);

  mixer->SetVolume(voice, 1.7f);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME) << "the mixer's volume is clamped";
  mixer->Pause(voice);
  EXPECT_TRUE(mixer->IsChannelPaused(voice));
  mixer->Resume(voice);
  EXPECT_FALSE(mixer->IsChannelPaused(voice));
  mixer->Stop(voice);
  EXPECT_FALSE(mixer->IsVoiceLive(voice));
  EXPECT_EQ(Mix_Playing(channel), 0);
}

// A clip from a recipe is made when it first plays, and plays its whole length.
TEST_F(AudioSdlMixerTest, AClipFromARecipeIsMadeWhenItFirstPlays) {
  engine::ClipRecipe recipe;
  recipe.name = "Beep";
  engine::ToneTrack track;
  track.notes.push_back({440.0f, 440.0f, 0.25f});
  recipe.tracks.push_back(track);
  const auto clip = std::make_shared<const AudioClip>(recipe);
  EXPECT_FALSE(clip->samplesMade());
  const VoiceId voice = mixer->Play(clip, 1.0f, false);
  ASSERT_NE(voice, 0u);
  // Play has to hand the mixer real samples, which forces the clip to make them.
  EXPECT_TRUE(clip->samplesMade());
  EXPECT_EQ(clip->samples().size(), clip->sampleCount());
  EXPECT_NEAR(clip->length(), 0.25f, 1e-4f);
  EXPECT_TRUE(mixer->IsVoiceLive(voice));
}

TEST_F(AudioSdlMixerTest, AnEndedVoiceCannotTouchTheSoundThatTookItsChannel) {
  const AudioClipPtr clip = Tone("Blip", 1.0f);
  const VoiceId old = mixer->Play(clip, 1.0f, false);
  const int channel = mixer->ChannelOf(old);
  ASSERT_GE(channel, 0);
  // Goes straight to SDL_mixer, so the backend is never asked to stop the old voice.
  Mix_HaltChannel(channel);  // as if the device had played it out
  const VoiceId next = mixer->Play(clip, 1.0f, true);
  ASSERT_EQ(mixer->ChannelOf(next), channel) << "the first free channel is reused";

  // The old id's former channel now belongs to the new voice, so acting by channel number alone
  // would pause or stop the wrong sound. All three calls must do nothing.
  mixer->Pause(old);
  mixer->Stop(old);
  mixer->Finish(old);
  EXPECT_FALSE(mixer->IsVoiceLive(old));
  EXPECT_TRUE(mixer->IsVoiceLive(next));
  EXPECT_FALSE(mixer->IsChannelPaused(next));
  EXPECT_NE(Mix_Playing(channel), 0);
}

// SDL_mixer starts with 8 channels, so 40 looping voices need the backend to provide more.
TEST_F(AudioSdlMixerTest, ManyOverlappingSoundsGetChannels) {
  const AudioClipPtr clip = Tone("Blip", 1.0f);
  std::set<int> channels;
  for (int i = 0; i < 40; ++i) {
    const VoiceId voice = mixer->Play(clip, 0.2f, true);
    ASSERT_NE(voice, 0u) << i;
    channels.insert(mixer->ChannelOf(voice));
  }
  EXPECT_EQ(channels.size(), 40u);
}

TEST(AudioSdlMixer, EngineSwitchesToTheDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  engine::Engine engine;
  engine::AudioSystem& audio = engine.Get<engine::AudioSystem>();
  engine::LogCapture log;
  if (!audio.OpenDevice()) GTEST_SKIP() << "no SDL_mixer device even with the dummy driver";
  EXPECT_EQ(log.Records().size(), 1u);
  EXPECT_EQ(audio.recording(), nullptr);
  EXPECT_EQ(std::string(audio.backend().Name()), "SDL_mixer");

  auto& source = engine.scene().CreateObject("music").AddComponent<engine::AudioSource>();
  source.SetClip(audio.GetClip("BGM_Main"));
  source.SetLoop(true);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // The cast relies on the switch having happened, which the backend's name confirms above.
  auto& mixer = static_cast<SdlMixerBackend&>(audio.backend());
  bool anyLive = false;
  // The source does not give its voice id here, so the low ids are tried; 0 is left out because it
  // means no voice.
  for (VoiceId v = 1; v < 8; ++v) anyLive = anyLive || mixer.IsVoiceLive(v);
  EXPECT_TRUE(anyLive);
  source.Stop();
  for (VoiceId v = 1; v < 8; ++v) EXPECT_FALSE(mixer.IsVoiceLive(v));
}

}  // namespace
