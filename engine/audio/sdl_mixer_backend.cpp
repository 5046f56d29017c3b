/*
 * Plays clips on SDL_mixer channels and maps voice ids to them. Play turns a clip into a cached
 * chunk by way of an in-memory WAV, finds or adds a free channel, and ties a new voice id to it.
 * Two tables hold that tie, voice to channel and channel to voice, and ChannelOf trusts it only
 * when both agree. The other voice calls go through ChannelOf first, so an outdated id does
 * nothing.
 */
#include "engine/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

// Writes the low byte first whatever the host's byte order, as WAV requires: 0x1234 in two bytes
// becomes 34 12.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A mono 16-bit WAV image of the clip, so that SDL_mixer converts it to whatever format the
// device opened with.
std::vector<uint8_t> WavImage(const AudioClip& clip) {
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples().size() * 2);
  const uint32_t rate = static_cast<uint32_t>(clip.sampleRate());
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
  PutLe(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);        // fmt chunk size
  PutLe(out, 1, 2);         // PCM
  PutLe(out, 1, 2);         // mono
  PutLe(out, rate, 4);      // samples per second
  PutLe(out, rate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);         // bytes per frame
  PutLe(out, 16, 2);        // bits per sample
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, dataBytes, 4);
  for (int16_t s : clip.samples()) PutLe(out, static_cast<uint16_t>(s), 2);
  return out;
}

// Clamps to 0..1 and scales to the mixer's range, so 0.5 gives half of MIX_MAX_VOLUME. NaN fails
// the comparison and becomes silence.
int MixerVolume(float volume) {
  const float v = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
  return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("SDL audio did not start: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = std::string("Mix_OpenAudio failed: ") + Mix_GetError();
    // Undoes the SDL_InitSubSystem above, since no backend will exist whose destructor could do
    // it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  const char* driver = SDL_GetCurrentAudioDriver();
  backend->driverName_ = driver ? driver : "unknown";
  // Sized by the count the mixer reports, because the index in this table is the channel number.
  backend->voiceOnChannel_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
  return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
  // Channels stop before their chunks are freed, as a playing channel still reads its chunk. After
  // LeaveOpenAtExit the cache is empty, so nothing is freed twice.
  Mix_HaltChannel(-1);
  for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
  if (leaveOpen_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::LeaveOpenAtExit() {
  Mix_HaltChannel(-1);  // nothing the mixer plays refers to a chunk after this
  for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
  chunks_.clear();
  channelOfVoice_.clear();
  // Zero means no voice; ids start at 1.
  std::fill(voiceOnChannel_.begin(), voiceOnChannel_.end(), 0);
  leaveOpen_ = true;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClipPtr& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  std::vector<uint8_t> wav = WavImage(*clip);
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  // The mixer converts the data into a buffer of its own, so `wav` may go when this returns. The 1
  // makes the call close `rw`.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    LogError("Audio: clip '" + clip->name() + "' could not be handed to the mixer: " + Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(clip.get(), CachedChunk{clip, chunk});
  return chunk;
}

// Asks the mixer which channel is idle, not the voice table, so a channel whose clip ran out is
// reused even while its old voice is still listed. A paused channel counts as busy.
int SdlMixerBackend::PlayOnFreeChannel(Mix_Chunk* chunk, bool loop, float volume) {
  int channel = -1;
  for (size_t i = 0; i < voiceOnChannel_.size() && channel < 0; ++i)
    if (Mix_Playing(static_cast<int>(i)) == 0) channel = static_cast<int>(i);
  // Every channel busy: grow the mixer instead of dropping the sound.
  if (channel < 0 && voiceOnChannel_.size() < static_cast<size_t>(kMaxChannels)) {
    channel = static_cast<int>(voiceOnChannel_.size());
    // Doubles the count: with all 16 busy, the new sound takes channel 16 and the mixer grows to
    // 32, up to kMaxChannels.
    const int grown = Mix_AllocateChannels(std::min(kMaxChannels, channel * 2));
    voiceOnChannel_.resize(static_cast<size_t>(grown), 0);
  }
  if (channel < 0 || channel >= static_cast<int>(voiceOnChannel_.size())) return -1;
  // Volume before sound, so that a quiet voice does not start loud for one buffer.
  Mix_Volume(channel, MixerVolume(volume));
  // A loop count of -1 repeats until halted; 0 plays once.
  return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

VoiceId SdlMixerBackend::Play(const AudioClipPtr& clip, float volume, bool loop) {
  if (!clip || clip->samples().empty()) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  const int channel = PlayOnFreeChannel(chunk, loop, volume);
  if (channel < 0) {
    LogError("Audio: clip '" + clip->name() + "' did not play: " + Mix_GetError());
    return 0;
  }
  const VoiceId voice = nextVoice_++;
  // The previous voice's clip ended without Stop or Finish; its entry is removed here so that
  // channelOfVoice_ does not keep it.
  if (VoiceId old = voiceOnChannel_[static_cast<size_t>(channel)]) channelOfVoice_.erase(old);
  voiceOnChannel_[static_cast<size_t>(channel)] = voice;
  channelOfVoice_[voice] = channel;
  return voice;
}

// Does not ask the mixer whether sound is still coming out: a voice whose clip ran out stays live
// until Finish, Stop or reuse of its channel.
int SdlMixerBackend::ChannelOf(VoiceId voice) const {
  auto it = channelOfVoice_.find(voice);
  if (it == channelOfVoice_.end()) return -1;
  return voiceOnChannel_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

void SdlMixerBackend::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  voiceOnChannel_[static_cast<size_t>(channel)] = 0;
  channelOfVoice_.erase(voice);
}

void SdlMixerBackend::Pause(VoiceId voice) {
  const int channel = ChannelOf(voice);
  // The check matters because the mixer takes channel -1 as all channels, which would pause every
  // sound.
  if (channel >= 0) Mix_Pause(channel);
}

void SdlMixerBackend::Resume(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Resume(channel);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

// Forgets the voice as Stop does, but does not halt the channel.
void SdlMixerBackend::Finish(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  voiceOnChannel_[static_cast<size_t>(channel)] = 0;
  channelOfVoice_.erase(voice);
}

bool SdlMixerBackend::IsVoiceLive(VoiceId voice) const { return ChannelOf(voice) >= 0; }

bool SdlMixerBackend::IsChannelPaused(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Paused(channel) != 0;
}

}  // namespace engine
