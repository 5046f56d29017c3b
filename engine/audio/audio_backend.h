#pragma once
// Where sounds go: the SDL_mixer device in the window, or a silent recorder in tests and tools.
// A voice is one clip playing once or looping. The engine's clock, not the backend, decides when
// a clip has ended (see AudioSource); the backend only makes it sound.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = uint64_t;  // 0: no voice

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;

  // Starts the clip at a volume in 0..1; a looping voice repeats until stopped. 0 when it
  // cannot play (the reason is logged).
  virtual VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // The clip has reached its end on the engine's clock: the voice is let go, and a device lets
  // its last buffered samples play out instead of cutting them.
  virtual void Finish(VoiceId voice) = 0;
  // Started, and neither stopped nor finished (paused voices count).
  virtual bool IsVoiceLive(VoiceId voice) const = 0;
};

}  // namespace engine
