#pragma once
// A sound as the engine plays it: a name and mono 16-bit PCM at a fixed rate. Clips are made
// once and shared, read-only, by every source that plays them. A clip from a recipe (data/audio)
// makes its samples only when they are first asked for, which is when it first plays or when the
// window's sound device makes them in the background: a start synthesises nothing, and a run that
// never plays a clip never makes it. Its length is known before.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/clip_recipe.h"

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 22050;

  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kSampleRate);
  explicit AudioClip(ClipRecipe recipe, int sampleRate = kSampleRate);

  const std::string& name() const { return name_; }
  // Made on the first call (from any thread; once).
  const std::vector<int16_t>& samples() const;
  bool samplesMade() const { return !pending_ || pending_->made.load(std::memory_order_acquire); }
  size_t sampleCount() const { return count_; }
  int sampleRate() const { return sampleRate_; }
  // Seconds.
  float length() const { return static_cast<float>(static_cast<double>(count_) / sampleRate_); }

 private:
  struct Pending {
    ClipRecipe recipe;
    std::once_flag once;
    std::atomic<bool> made{false};
  };
  std::string name_;
  std::shared_ptr<Pending> pending_;  // null once given samples
  mutable std::vector<int16_t> samples_;
  size_t count_ = 0;
  int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
