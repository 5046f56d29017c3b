#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace engine {
namespace {

double Wave(Waveform wave, double phase, double noiseValue) {
  switch (wave) {
    case Waveform::Sine:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Waveform::Square:
      return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::Triangle:
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Waveform::Saw:
      return 2.0 * phase - 1.0;
    case Waveform::Noise:
      return noiseValue;
  }
  return 0.0;
}

// Linear rise over `attack` and fall over the last `decay` seconds of the note, so that every
// note starts and ends at zero and nothing clicks, not even where a loop joins.
double Envelope(double t, double length, double attack, double decay) {
  double level = 1.0;
  if (attack > 0.0) level = std::min(level, t / attack);
  if (decay > 0.0) level = std::min(level, (length - t) / decay);
  return std::clamp(level, 0.0, 1.0);
}

void MixTrack(const ToneTrack& track, size_t trackIndex, int sampleRate, std::vector<double>& mix) {
  // Noise is part of the recipe, not a game chance: a fixed seed per track.
  Random noise(0xA0D10000ull + trackIndex);
  double noiseValue = noise.Range(-1.0f, 1.0f);
  double phase = 0.0;  // carried across notes so that a note change does not jump
  double startSeconds = 0.0;
  for (const ToneNote& note : track.notes) {
    const size_t first = static_cast<size_t>(std::llround(startSeconds * sampleRate));
    startSeconds += note.seconds;
    const size_t end = static_cast<size_t>(std::llround(startSeconds * sampleRate));
    if (note.rest()) continue;
    const double length = static_cast<double>(end - first) / sampleRate;
    const double ratio = static_cast<double>(note.endHz) / note.startHz;
    for (size_t i = first; i < end && i < mix.size(); ++i) {
      const double t = static_cast<double>(i - first) / sampleRate;
      // Exponential sweep: equal steps in pitch, as the ear hears them.
      const double hz = note.startHz * (ratio == 1.0 ? 1.0 : std::pow(ratio, t / length));
      mix[i] += track.volume * Envelope(t, length, track.attack, track.decay) * Wave(track.wave, phase, noiseValue);
      phase += hz / sampleRate;
      if (phase >= 1.0) {
        phase -= std::floor(phase);
        noiseValue = noise.Range(-1.0f, 1.0f);
      }
    }
  }
}

}  // namespace

size_t SynthesizedSampleCount(const ClipRecipe& recipe, int sampleRate) {
  if (sampleRate <= 0) sampleRate = AudioClip::kSampleRate;
  size_t count = 0;
  for (const ToneTrack& track : recipe.tracks)
    count = std::max(count, static_cast<size_t>(std::llround(track.Seconds() * sampleRate)));
  return count;
}

std::vector<int16_t> SynthesizeSamples(const ClipRecipe& recipe, int sampleRate) {
  if (sampleRate <= 0) sampleRate = AudioClip::kSampleRate;
  const size_t count = SynthesizedSampleCount(recipe, sampleRate);
  std::vector<double> mix(count, 0.0);
  for (size_t i = 0; i < recipe.tracks.size(); ++i) MixTrack(recipe.tracks[i], i, sampleRate, mix);

  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i)
    samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32767.0));
  return samples;
}

AudioClip SynthesizeClip(const ClipRecipe& recipe, int sampleRate) {
  if (sampleRate <= 0) sampleRate = AudioClip::kSampleRate;
  return AudioClip(recipe.name, SynthesizeSamples(recipe, sampleRate), sampleRate);
}

}  // namespace engine
