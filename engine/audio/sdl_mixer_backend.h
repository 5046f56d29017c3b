#pragma once
// The sound device through SDL_mixer. Each voice is a mixer channel; clips become mixer chunks
// the first time they play and stay until the backend closes. Music is a looping channel like
// any other. SDL_mixer's channels belong to the process: open one backend at a time.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend : public AudioBackend {
 public:
  // Opens the default audio device (SDL_AUDIODRIVER picks the driver). Null, with *error saying
  // why, when it does not open.
  static std::unique_ptr<SdlMixerBackend> Open(std::string* error);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  const char* Name() const override { return "SDL_mixer"; }
  const std::string& driverName() const { return driverName_; }
  VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Finish(VoiceId voice) override;
  bool IsVoiceLive(VoiceId voice) const override;

  // Stops every voice and frees the chunks now; the destructor then leaves the device open for the
  // process's end to close (closing joins SDL's sound thread, which may be asleep for a buffer).
  void LeaveOpenAtExit();

  // For tests: the mixer channel of a live voice (-1 when none) and whether it is paused there.
  int ChannelOf(VoiceId voice) const;
  bool IsChannelPaused(VoiceId voice) const;

 private:
  SdlMixerBackend() = default;
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop, float volume);

  struct CachedChunk {
    AudioClipPtr clip;  // held so that the key's address is never reused by another clip
    Mix_Chunk* chunk = nullptr;
  };
  std::unordered_map<const AudioClip*, CachedChunk> chunks_;
  std::unordered_map<VoiceId, int> channelOfVoice_;
  // Which voice last started on each channel: a voice whose clip ended and whose channel went
  // to another sound must not stop or pause that sound.
  std::vector<VoiceId> voiceOnChannel_;
  VoiceId nextVoice_ = 1;
  std::string driverName_;
  bool leaveOpen_ = false;
};

}  // namespace engine
