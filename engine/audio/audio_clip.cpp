/*
 * Builds clips from ready samples or from a recipe that is synthesised on the first samples()
 * call.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/clip_synth.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), count_(samples_.size()),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate) {}

AudioClip::AudioClip(ClipRecipe recipe, int sampleRate)
    : name_(recipe.name), pending_(std::make_shared<Pending>()), sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate) {
  // Counted while the recipe is still whole; the next line moves it away.
  count_ = SynthesizedSampleCount(recipe, sampleRate_);
  pending_->recipe = std::move(recipe);
}

const std::vector<int16_t>& AudioClip::samples() const {
  if (pending_) {
    // Threads that arrive during synthesis wait here, then all read the same finished vector.
    std::call_once(pending_->once, [this] {
      samples_ = SynthesizeSamples(pending_->recipe, sampleRate_);
      pending_->made.store(true, std::memory_order_release);
    });
  }
  return samples_;
}

}  // namespace engine
