#pragma once
// A sound as the engine plays it: a name and mono 16-bit PCM at a fixed rate. Clips are made
// once (from the recipes in data/audio) and shared, read-only, by every source that plays them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 22050;

  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kSampleRate)
      : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate) {}

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  // Seconds.
  float length() const { return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_); }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
