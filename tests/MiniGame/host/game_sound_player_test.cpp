// The sound player every game's sound manager stands on: clips found by name, Play on the single
// voice (a new clip replaces the last), PlayOneShot over whatever sounds, and what a template
// asked for but the game does not have.
#include <gtest/gtest.h>

#include <vector>

#include "MiniGame/host/game_sound_player.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"

namespace {

using engine::AudioClip;
using Kind = engine::AudioCall::Kind;

// Members initialise in declaration order: the log exists before the engine it listens to, and
// host, audio and rec each take a reference into an engine already built. The constructor body
// runs last, so it can use them all.
class GameSoundPlayerTest : public ::testing::Test {
 protected:
  GameSoundPlayerTest() {
    // Pour holds kSampleRate / 2 samples, half a second at that rate, and Click half as many. Both
    // outlast the 0.1 s step taken between two plays below.
    audio.AddClip(AudioClip("Pour", std::vector<int16_t>(AudioClip::kSampleRate / 2, 1000)));
    audio.AddClip(AudioClip("Click", std::vector<int16_t>(AudioClip::kSampleRate / 4, 1000)));
    player = &engine.scene().CreateObject("Board").AddComponent<Communication::GameSoundPlayer>();
    // "Missing" has no clip on purpose: three names go in and two clips are kept.
    player->SetUp(engine.scene(), {"Pour", "Click", "Missing"});
  }
  // Valid only after SetUp, which makes sfxSound.
  engine::AudioSource& Source() { return *player->sfxSound; }

  engine::LogCapture log;
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  engine::AudioSystem& audio = engine.Get<engine::AudioSystem>();
  engine::RecordingAudioBackend& rec = *audio.recording();
  Communication::GameSoundPlayer* player = nullptr;
};

TEST_F(GameSoundPlayerTest, SetUpMakesTheSourceAndKeepsTheClipsItFinds) {
  ASSERT_TRUE(player->sfxSound);
  EXPECT_EQ(player->sfxSound->gameObject().name(), "SfxSource");
  ASSERT_EQ(player->audioClips.size(), 2u);
  EXPECT_NE(player->Clip("Pour"), nullptr);
  EXPECT_EQ(player->Clip("Missing"), nullptr);
  EXPECT_TRUE(log.ContainsError("no sound named 'Missing'"));
  // A name without a clip returns false from both calls and starts no voice.
  EXPECT_FALSE(player->Play("Missing", 1.0f));
  EXPECT_FALSE(player->PlayOneShot("Missing", 1.0f));
  EXPECT_TRUE(rec.liveVoices().empty());
}

TEST_F(GameSoundPlayerTest, PlayReplacesWhatPlaysAndOneShotsOverlap) {
  ASSERT_TRUE(player->Play("Pour", 1.2f));
  EXPECT_FLOAT_EQ(Source().volume(), 1.0f) << "held to full volume";
  // The first pour must still be sounding here, or the second Play would have nothing to stop.
  host.AdvanceSeconds(0.1f);
  ASSERT_TRUE(player->Play("Pour", 0.5f));
  EXPECT_EQ(rec.CountCalls(Kind::Stop, "Pour"), 1) << "the pour starts again from its beginning";
  EXPECT_EQ(rec.liveVoices().size(), 1u);
  ASSERT_TRUE(player->Play("Click", 1.0f));
  EXPECT_EQ(rec.liveVoices().size(), 1u) << "a new clip replaces the one on the single voice";
  EXPECT_EQ(Source().clip()->name(), "Click");
  player->Stop();
  EXPECT_TRUE(rec.liveVoices().empty());

  // Nothing sounds after the Stop above, so the three voices counted next are all one-shots.
  ASSERT_TRUE(player->PlayOneShot("Click", 0.3f));
  ASSERT_TRUE(player->PlayOneShot("Click", 0.3f));
  ASSERT_TRUE(player->PlayOneShot("Pour", 0.3f));
  EXPECT_EQ(rec.liveVoices().size(), 3u) << "quick sounds play over each other";
  // Stop ends the overlapping one-shots too, not just the single voice.
  player->Stop();
  EXPECT_TRUE(rec.liveVoices().empty());
}

}  // namespace
