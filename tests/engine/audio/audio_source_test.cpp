/*
 * Drives an AudioSource through a headless engine and judges it by the calls and live voices its
 * recording backend notes, so no sound device is needed. Tests set up the source, play, advance
 * time and then compare isPlaying() and time() with the backend's record. Finish marks a voice
 * that ran out, Stop one that was cut, and several tests rest on that difference. Advance times
 * are chosen to fall clearly before or after a clip's end, not on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/core/template.h"
#include "engine/platform/headless_host.h"

namespace {

using engine::AudioCall;
using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Engine;
using engine::HeadlessHost;
using engine::RecordingAudioBackend;
using Kind = AudioCall::Kind;

// About 0.0167 s, the tolerance for clock checks, as time moves in whole frames.
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
 protected:
  // A clip of kSampleRate / 2 samples lasts 0.5 s and one of kSampleRate / 4 lasts 0.25 s; the
  // times in the tests are worked out from these two lengths.
  AudioSourceTest() {
    audio.AddClip(AudioClip("Half", std::vector<int16_t>(AudioClip::kSampleRate / 2, 1000)));
    audio.AddClip(AudioClip("Quarter", std::vector<int16_t>(AudioClip::kSampleRate / 4, 1000)));
    half = audio.FindClip("Half");
    quarter = audio.FindClip("Quarter");
    source = &engine.scene().CreateObject("speaker").AddComponent<AudioSource>();
  }

  // Gives null when no voice or more than one is live, so a stray extra voice fails the tests that
  // assert on it. Ask again after each change instead of keeping the pointer, as the voice it
  // points at may have ended.
  const RecordingAudioBackend::VoiceState* OnlyLiveVoice() const {
    return rec.liveVoices().size() == 1 ? &rec.liveVoices().begin()->second : nullptr;
  }

  // Members are initialised in this order and the later ones are built from the earlier: host and
  // audio need engine, rec needs audio. Teardown runs in reverse, so the host goes before the
  // engine.
  Engine engine;
  HeadlessHost host{engine};
  AudioSystem& audio = engine.Get<AudioSystem>();
  RecordingAudioBackend& rec = *audio.recording();
  AudioClipPtr half;
  AudioClipPtr quarter;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOnUnscaledTime) {
  engine.time().SetTimeScale(0.0f);  // a paused game still hears its sounds end
  source->SetClip(half);
  source->SetVolume(0.7f);
  source->Play();
  ASSERT_EQ(rec.CountCalls(Kind::Play, "Half"), 1);
  EXPECT_FLOAT_EQ(rec.calls().back().volume, 0.7f);
  EXPECT_FALSE(rec.calls().back().loop);
  EXPECT_TRUE(source->isPlaying());

  host.AdvanceSeconds(0.4f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.4f, kFrame);

  // Brings the total to 0.55 s, about three frames past the end of the 0.5 s clip.
  host.AdvanceSeconds(0.15f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_EQ(rec.CountCalls(Kind::Finish, "Half"), 1);
  EXPECT_EQ(rec.CountCalls(Kind::Stop, "Half"), 0) << "an ended clip is let go, not cut";
  EXPECT_TRUE(rec.liveVoices().empty());
}

TEST_F(AudioSourceTest, LoopPlaysOnUntilStopped) {
  source->SetClip(half);
  source->SetLoop(true);
  source->Play();
  EXPECT_TRUE(rec.calls().back().loop);
  // Two full passes of 0.5 s and 0.2 s into the third.
  host.AdvanceSeconds(1.2f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, kFrame) << "the clock wraps with the clip";
  EXPECT_EQ(rec.CountCalls(Kind::Finish, "Half"), 0);

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_EQ(rec.CountCalls(Kind::Stop, "Half"), 1);
  EXPECT_TRUE(rec.liveVoices().empty());
}

TEST_F(AudioSourceTest, PauseHoldsTheClockAndResumeGoesOnFromThere) {
  source->SetClip(half);
  source->Play();
  host.AdvanceSeconds(0.2f);
  source->Pause();
  // Read back instead of assumed to be 0.2, as the clock may be up to a frame off.
  const float heldAt = source->time();
  EXPECT_FALSE(source->isPlaying()) << "a paused source is not playing";
  ASSERT_NE(OnlyLiveVoice(), nullptr);
  EXPECT_TRUE(OnlyLiveVoice()->paused);

  // Longer than the 0.3 s left in the clip, so a clock that ran on during the pause would end it.
  host.AdvanceSeconds(1.0f);
  EXPECT_EQ(source->time(), heldAt);
  EXPECT_EQ(rec.CountCalls(Kind::Finish, "Half"), 0);

  source->Resume();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(OnlyLiveVoice()->paused);
  EXPECT_EQ(rec.CountCalls(Kind::Resume, "Half"), 1);
  // Takes the clock to about 0.45 s, just short of the end; the next 0.1 s carries it past 0.5 s.
  host.AdvanceSeconds(0.45f - heldAt);
  EXPECT_TRUE(source->isPlaying());
  host.AdvanceSeconds(0.1f);
  EXPECT_FALSE(source->isPlaying());

  // Play on a paused source starts the clip over.
  source->Play();
  host.AdvanceSeconds(0.2f);
  source->Pause();
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  ASSERT_NE(OnlyLiveVoice(), nullptr);
  EXPECT_FALSE(OnlyLiveVoice()->paused);
  source->UnPause();
  // The one Resume counted is from the earlier pause; Play has already cleared the second pause,
  // so UnPause adds nothing.
  EXPECT_EQ(rec.CountCalls(Kind::Resume, "Half"), 1) << "nothing was paused any more";
}

TEST_F(AudioSourceTest, PlayReplacesTheLastPlay) {
  source->SetClip(half);
  source->Play();
  host.AdvanceSeconds(0.1f);
  source->Play();
  // The first play is cut by the second and counted as a Stop, leaving one voice.
  EXPECT_EQ(rec.CountCalls(Kind::Stop, "Half"), 1);
  EXPECT_EQ(rec.liveVoices().size(), 1u);
  EXPECT_LT(source->time(), kFrame);

  source->SetClip(quarter);
  EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
  EXPECT_EQ(rec.CountCalls(Kind::Stop, "Half"), 2);
  source->Play();
  ASSERT_NE(OnlyLiveVoice(), nullptr);
  EXPECT_EQ(OnlyLiveVoice()->clip, "Quarter");
  host.AdvanceSeconds(0.3f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAtAClampedScale) {
  struct Case {
    float sourceVolume;
    float scale;
    float heard;
  };
  // The heard volume is source volume times scale, held between 0 and 1: 0.5 x 0.5 gives 0.25 and
  // 1.0 x 1.2 stays at 1.0. A negative or NaN scale gives silence.
  const Case cases[] = {{1.0f, 1.2f, 1.0f},
                        {0.5f, 0.5f, 0.25f},
                        {0.8f, 1.0f, 0.8f},
                        {1.0f, -1.0f, 0.0f},
                        {1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const Case& c : cases) {
    source->SetVolume(c.sourceVolume);
    source->PlayOneShot(quarter, c.scale);
    EXPECT_FLOAT_EQ(rec.calls().back().volume, c.heard) << c.sourceVolume << " x " << c.scale;
  }
  // No time passes during the loop, so its one-shots are still sounding and are cut here instead
  // of finishing.
  source->Stop();
  EXPECT_TRUE(rec.liveVoices().empty()) << "Stop ends one-shots too";

  source->SetVolume(1.0f);
  source->SetClip(half);
  source->Play();
  source->PlayOneShot(quarter, 1.0f);
  // Puts the second one-shot 0.1 s after the first: the first ends at 0.25 s, the second at 0.35 s
  // and the clip at 0.5 s. The checks at 0.3 s and 0.55 s fall between and after those ends.
  host.AdvanceSeconds(0.1f);
  source->PlayOneShot(quarter, 1.0f);
  EXPECT_EQ(rec.liveVoices().size(), 3u) << "one-shots play over the clip and over each other";
  EXPECT_EQ(source->clip(), half) << "a one-shot leaves the source's clip alone";

  host.AdvanceSeconds(0.2f);  // the first one-shot has ended
  EXPECT_EQ(rec.liveVoices().size(), 2u);
  host.AdvanceSeconds(0.25f);  // the clip and the second one-shot have ended
  EXPECT_FALSE(source->isPlaying());

  source->PlayOneShot(quarter, 1.0f);
  EXPECT_TRUE(source->isPlaying()) << "a one-shot alone counts as playing";
  EXPECT_EQ(source->time(), 0.0f) << "time is the clip's, not the one-shot's";
  // Just the two that ran out; those cut by Stop above and the one started a moment ago do not
  // count.
  EXPECT_EQ(rec.CountCalls(Kind::Finish, "Quarter"), 2);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteSilencesWithoutStopping) {
  struct Case {
    float asked;
    float kept;
  };
  const Case cases[] = {{0.3f, 0.3f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  source->SetClip(half);
  // Looping keeps one voice alive through the whole test, so volume changes can be read from it.
  source->SetLoop(true);
  source->Play();
  ASSERT_NE(OnlyLiveVoice(), nullptr);
  for (const Case& c : cases) {
    source->SetVolume(c.asked);
    EXPECT_FLOAT_EQ(source->volume(), c.kept) << c.asked;
    EXPECT_FLOAT_EQ(OnlyLiveVoice()->volume, c.kept) << "the playing clip follows at once";
  }

  source->SetVolume(0.6f);
  source->SetMute(true);
  EXPECT_EQ(rec.calls().back().volume, 0.0f);
  source->PlayOneShot(quarter, 1.0f);
  EXPECT_EQ(rec.calls().back().volume, 0.0f) << "a muted source's one-shots are silent too";
  // Also leaves the looping clip as the single live voice, which OnlyLiveVoice() needs below.
  host.AdvanceSeconds(0.3f);  // past the one-shot's end
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.3f, kFrame);
  source->SetMute(false);
  ASSERT_NE(OnlyLiveVoice(), nullptr);
  // Muting leaves the set volume alone, so 0.6 returns without another SetVolume.
  EXPECT_FLOAT_EQ(OnlyLiveVoice()->volume, 0.6f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  AudioSource* music = nullptr;
  AudioSource* quiet = nullptr;
  {
    // The setters come after AddComponent, so the scope keeps the objects under construction until
    // the block closes, with clip, loop and flag in place.
    engine::BuildScope build(engine.scene());
    music = &engine.scene().CreateObject("music").AddComponent<AudioSource>();
    music->SetClip(half);
    music->SetLoop(true);
    music->SetPlayOnAwake(true);
    quiet = &engine.scene().CreateObject("quiet").AddComponent<AudioSource>();
    quiet->SetClip(quarter);
  }
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(quiet->isPlaying()) << "play on awake is off unless asked for";

  // Deactivating cuts the voice, and activating starts a new one: the Play count goes to 2 with no
  // call to Play() here.
  music->gameObject().SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(rec.CountCalls(Kind::Stop, "Half"), 1);
  music->gameObject().SetActive(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(rec.CountCalls(Kind::Play, "Half"), 2);
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndSaysSo) {
  source->SetClip(half);
  source->SetEnabled(false);
  // Opened after SetEnabled, so what it catches comes from the two play calls.
  engine::LogCapture log;
  source->Play();
  source->PlayOneShot(quarter, 1.0f);
  EXPECT_TRUE(rec.calls().empty());
  EXPECT_FALSE(source->isPlaying());
  // The warning has to carry the game object's name, so a reader of the log can tell which source
  // was off.
  EXPECT_TRUE(log.Contains("speaker"));
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilent) {
  source->SetClip(half);
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(quarter, 1.0f);
  // Both a looping clip and a one-shot are live here; the loop would sound on forever if
  // destruction did not stop it. From the next step on, source must not be used.
  engine.scene().Destroy(source->gameObject());
  host.Step();
  EXPECT_TRUE(rec.liveVoices().empty());
  host.Step();  // the system no longer reaches the freed source
}

}  // namespace
