#pragma once
// Turns a recipe into PCM. The same recipe always gives the same samples (noise included), so
// tests can compare clips and nothing depends on the game's seed.
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_recipe.h"

namespace engine {

AudioClip SynthesizeClip(const ClipRecipe& recipe, int sampleRate = AudioClip::kSampleRate);

}  // namespace engine
