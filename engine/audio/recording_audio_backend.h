#pragma once
// A silent backend that keeps every call made to it, for tests, tools and a machine whose sound
// device does not open.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct AudioCall {
  enum class Kind { Play, Stop, Pause, Resume, Volume, Finish };
  Kind kind;
  VoiceId voice;
  std::string clip;
  float volume;  // the voice's volume after the call
  bool loop;
};

class RecordingAudioBackend : public AudioBackend {
 public:
  struct VoiceState {
    std::string clip;
    float volume = 0.0f;
    bool loop = false;
    bool paused = false;
  };

  const char* Name() const override { return "recording"; }
  VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Finish(VoiceId voice) override;
  bool IsVoiceLive(VoiceId voice) const override { return live_.count(voice) != 0; }

  const std::vector<AudioCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  int CountCalls(AudioCall::Kind kind, std::string_view clip) const;
  const std::map<VoiceId, VoiceState>& liveVoices() const { return live_; }

 private:
  void Record(AudioCall::Kind kind, VoiceId voice);

  std::vector<AudioCall> calls_;
  std::map<VoiceId, VoiceState> live_;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
