/*
 * Turns small recipes into samples with SynthesizeClip and measures the result instead of
 * comparing it with stored audio. Length is checked by counting samples, loudness by the highest
 * magnitude, and pitch by counting sign changes. OneNote builds the usual single-track recipe, and
 * Peak and ZeroCrossings do the measuring.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/clip_recipe.h"
#include "engine/audio/clip_synth.h"

namespace {

using engine::AudioClip;
using engine::ClipRecipe;
using engine::SynthesizeClip;
using engine::ToneNote;
using engine::ToneTrack;
using engine::Waveform;

constexpr int kRate = AudioClip::kSampleRate;

// Equal start and end frequencies hold the pitch, different ones sweep. Attack and decay stay at
// ToneTrack's defaults.
ClipRecipe OneNote(Waveform wave, float startHz, float endHz, float seconds, float volume = 0.5f) {
  ToneTrack track;
  track.wave = wave;
  track.volume = volume;
  track.notes.push_back(ToneNote{startHz, endHz, seconds});
  return ClipRecipe{"Test", {track}};
}

// Looks only at pairs wholly inside [from, to), so to must not exceed the size. Zero counts as
// positive, which keeps a sample resting on 0 from adding a second crossing.
int ZeroCrossings(const std::vector<int16_t>& s, size_t from, size_t to) {
  int count = 0;
  for (size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++count;
  return count;
}

int Peak(const std::vector<int16_t>& s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

TEST(AudioClipSynth, LengthFollowsTheNotesAndRestsAreSilent) {
  ToneTrack track;
  track.wave = Waveform::Square;
  // A note with zero frequency is a rest; the three add up to 0.35 seconds.
  track.notes = {ToneNote{440, 440, 0.1f}, ToneNote{0, 0, 0.05f}, ToneNote{660, 660, 0.2f}};
  ClipRecipe recipe{"Beep", {track}};
  AudioClip clip = SynthesizeClip(recipe);
  EXPECT_EQ(clip.name(), "Beep");
  EXPECT_EQ(clip.sampleRate(), kRate);
  EXPECT_NEAR(static_cast<double>(clip.samples().size()), 0.35 * kRate, 1.0);
  EXPECT_NEAR(clip.length(), 0.35f, 1.0f / kRate);
  // Copies out just the rest, from 0.1 to 0.15 seconds. Even one sample of the neighbouring notes
  // leaking in would make the peak nonzero.
  EXPECT_EQ(Peak({clip.samples().begin() + std::lround(0.1 * kRate), clip.samples().begin() + std::lround(0.15 * kRate)}), 0)
      << "the rest is silence";
  // The envelope opens and closes every note, so a clip neither starts nor ends with a click.
  EXPECT_LT(std::abs(clip.samples().front()), 200);
  EXPECT_LT(std::abs(clip.samples().back()), 200);

  ToneTrack longLayer = track;
  longLayer.notes = {ToneNote{110, 110, 0.6f}};
  recipe.tracks.push_back(longLayer);
  EXPECT_NEAR(static_cast<double>(SynthesizeClip(recipe).samples().size()), 0.6 * kRate, 1.0)
      << "a longer layer makes the clip longer";
}

TEST(AudioClipSynth, SameRecipeGivesTheSameSamples) {
  // Noise is the wave most likely to vary between runs, and the shorter saw track brings the
  // mixing of layers into the comparison.
  ClipRecipe noisy = OneNote(Waveform::Noise, 3000, 500, 0.3f);
  noisy.tracks.push_back(OneNote(Waveform::Saw, 220, 330, 0.2f).tracks[0]);
  const AudioClip a = SynthesizeClip(noisy);
  const AudioClip b = SynthesizeClip(noisy);
  EXPECT_EQ(a.samples(), b.samples());
  // Rules out two silent clips passing as equal.
  EXPECT_GT(Peak(a.samples()), 1000);
}

TEST(AudioClipSynth, WaveformsDifferAndReachTheirVolume) {
  const Waveform waves[] = {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise};
  std::vector<AudioClip> clips;
  for (Waveform w : waves) clips.push_back(SynthesizeClip(OneNote(w, 441, 441, 0.2f, 0.5f)));
  for (size_t i = 0; i < clips.size(); ++i) {
    // Half of full scale is about 16384, give or take 983.
    EXPECT_NEAR(Peak(clips[i].samples()), 0.5 * 32767, 0.03 * 32767) << "wave " << i;
    for (size_t j = i + 1; j < clips.size(); ++j)
      EXPECT_NE(clips[i].samples(), clips[j].samples()) << "waves " << i << " and " << j;
  }
}

TEST(AudioClipSynth, PitchAndSweepDirection) {
  // 440 Hz crosses zero 880 times a second.
  const AudioClip tone = SynthesizeClip(OneNote(Waveform::Sine, 440, 440, 1.0f));
  EXPECT_NEAR(ZeroCrossings(tone.samples(), 0, tone.samples().size()), 880, 6);

  const AudioClip rising = SynthesizeClip(OneNote(Waveform::Sine, 200, 2000, 1.0f));
  const size_t tenth = kRate / 10;
  // At two crossings a cycle, the cycle counts below become 45 and about 357. A sweep linear in
  // hertz would give about 58 and 382, outside both tolerances.
  const int early = ZeroCrossings(rising.samples(), 0, tenth);
  const int late = ZeroCrossings(rising.samples(), rising.samples().size() - tenth, rising.samples().size());
  // An even sweep in pitch: 200 * 10^t Hz, so 22.5 cycles in the first tenth and 179 in the last.
  EXPECT_NEAR(early, 45, 6) << "starts near 200 Hz";
  EXPECT_NEAR(late, 357, 10) << "ends near 2000 Hz";
}

}  // namespace
