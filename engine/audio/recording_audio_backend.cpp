/*
 * Keeps a table of live voices and a log of the calls made on them, without making sound. Play
 * adds a voice, Stop and Finish remove it, and the others change its state in between. Calls on a
 * voice that is not live are ignored and leave no entry.
 */
#include "engine/audio/recording_audio_backend.h"

namespace engine {

VoiceId RecordingAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
  if (!clip) return 0;
  const VoiceId voice = nextVoice_++;
  live_[voice] = VoiceState{clip->name(), volume, loop, false};
  Record(AudioCall::Kind::Play, voice);
  return voice;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
  if (!live_.count(voice)) return;
  // Recorded before the erase, because Record reads the clip name and volume from the live entry.
  Record(AudioCall::Kind::Stop, voice);
  live_.erase(voice);
}

void RecordingAudioBackend::Pause(VoiceId voice) {
  auto it = live_.find(voice);
  if (it == live_.end()) return;
  it->second.paused = true;
  Record(AudioCall::Kind::Pause, voice);
}

void RecordingAudioBackend::Resume(VoiceId voice) {
  auto it = live_.find(voice);
  if (it == live_.end()) return;
  it->second.paused = false;
  Record(AudioCall::Kind::Resume, voice);
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
  auto it = live_.find(voice);
  if (it == live_.end()) return;
  // Set first, so that the logged call carries the new volume.
  it->second.volume = volume;
  Record(AudioCall::Kind::Volume, voice);
}

void RecordingAudioBackend::Finish(VoiceId voice) {
  if (!live_.count(voice)) return;
  Record(AudioCall::Kind::Finish, voice);
  live_.erase(voice);
}

int RecordingAudioBackend::CountCalls(AudioCall::Kind kind, std::string_view clip) const {
  int count = 0;
  for (const AudioCall& call : calls_)
    if (call.kind == kind && call.clip == clip) ++count;
  return count;
}

// The voice must still be in live_; at() throws otherwise.
void RecordingAudioBackend::Record(AudioCall::Kind kind, VoiceId voice) {
  const VoiceState& state = live_.at(voice);
  calls_.push_back(AudioCall{kind, voice, state.clip, state.volume, state.loop});
}

}  // namespace engine
