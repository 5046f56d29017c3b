#pragma once
// Turns a recipe into PCM. The same recipe always gives the same samples (noise included), so
// tests can compare clips and nothing depends on the game's seed.
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_recipe.h"

namespace engine {

AudioClip SynthesizeClip(const ClipRecipe& recipe, int sampleRate = AudioClip::kSampleRate);
std::vector<int16_t> SynthesizeSamples(const ClipRecipe& recipe, int sampleRate = AudioClip::kSampleRate);
// How many samples SynthesizeSamples makes, without making them.
size_t SynthesizedSampleCount(const ClipRecipe& recipe, int sampleRate = AudioClip::kSampleRate);

}  // namespace engine
