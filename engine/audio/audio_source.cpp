/*
 * Turns play, pause and volume calls into backend voices and keeps a clock for each voice.
 * StartVoice creates a voice; it ends through StopVoice when cut off, or through Advance when its
 * clock reaches the clip's length. The source registers itself with the audio system on first
 * need, and the system then drives Advance. A voice id of 0 means nothing is playing, and the
 * other methods test for it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {
namespace {
float ClampUnit(float value) { return value > 0.0f ? std::min(value, 1.0f) : 0.0f; }  // NaN -> 0
}  // namespace

AudioSource::~AudioSource() {
  // The scene tears down without disable steps: silence what is left.
  if (!system_) return;
  Stop();
  system_->Unregister(*this);
}

AudioSystem& AudioSource::System() {
  // Registers on first need, so a Play that comes before Awake still gets a backend and a running
  // clock.
  if (!system_) {
    system_ = &engine().Get<AudioSystem>();
    system_->Register(*this);
  }
  return *system_;
}

void AudioSource::Awake() { System(); }

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  StopVoice(main_);
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = ClampUnit(volume);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  ApplyVolume();
}

float AudioSource::VolumeOf(const Voice& voice) const { return mute_ ? 0.0f : volume_ * voice.scale; }

void AudioSource::ApplyVolume() {
  if (!system_) return;
  if (main_.id) system_->backend().SetVolume(main_.id, VolumeOf(main_));
  for (const Voice& v : oneShots_) system_->backend().SetVolume(v.id, VolumeOf(v));
}

bool AudioSource::CanPlay(const char* what) {
  if (IsActiveAndEnabled()) return true;
  LogWarning(std::string("AudioSource on '") + name() + "': " + what + " ignored, the source is disabled or inactive");
  return false;
}

AudioSource::Voice AudioSource::StartVoice(const AudioClipPtr& clip, float scale, bool loop) {
  Voice voice;
  // An empty clip gets no voice, which also keeps a zero length out of the fmod in Advance.
  if (clip->length() <= 0.0f) return voice;
  voice.clip = clip;
  voice.scale = scale;
  voice.loop = loop;
  voice.id = System().backend().Play(clip, VolumeOf(voice), loop);
  return voice;
}

void AudioSource::StopVoice(Voice& voice) {
  if (voice.id && system_) system_->backend().Stop(voice.id);
  // Clearing the whole voice resets its clock and pause flag too, so stopping it again does
  // nothing.
  voice = Voice{};
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  StopVoice(main_);
  if (clip_) main_ = StartVoice(clip_, 1.0f, loop_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip || !CanPlay("PlayOneShot")) return;
  Voice voice = StartVoice(clip, ClampUnit(volumeScale), false);
  // Voices the backend could not start are dropped, so each stored one-shot begins with a real id.
  if (voice.id) oneShots_.push_back(std::move(voice));
}

void AudioSource::Stop() {
  StopVoice(main_);
  for (Voice& v : oneShots_) StopVoice(v);
  oneShots_.clear();
}

void AudioSource::Pause() {
  auto pause = [this](Voice& v) {
    // A nonzero id also proves system_ is set, since ids come only from StartVoice, which goes
    // through System().
    if (!v.id || v.paused) return;
    v.paused = true;
    system_->backend().Pause(v.id);
  };
  pause(main_);
  for (Voice& v : oneShots_) pause(v);
}

void AudioSource::UnPause() {
  auto resume = [this](Voice& v) {
    if (!v.id || !v.paused) return;
    v.paused = false;
    system_->backend().Resume(v.id);
  };
  resume(main_);
  for (Voice& v : oneShots_) resume(v);
}

bool AudioSource::isPlaying() const {
  if (main_.id && !main_.paused) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.paused; });
}

float AudioSource::time() const { return main_.id ? static_cast<float>(main_.seconds) : 0.0f; }

void AudioSource::Advance(double seconds) {
  // true when the voice has reached its end and was let go
  auto advance = [this, seconds](Voice& v) {
    if (!v.id || v.paused) return false;
    v.seconds += seconds;
    const double length = v.clip->length();
    if (v.seconds < length) return false;
    if (v.loop) {
      // Keeps the overshoot so the loop stays in time: a 2 s clip at 1.9 s, moved on by 0.3 s,
      // continues at 0.2 s.
      v.seconds = std::fmod(v.seconds, length);
      return false;
    }
    system_->backend().Finish(v.id);
    v = Voice{};
    return true;
  };
  advance(main_);
  std::erase_if(oneShots_, advance);
}

}  // namespace engine
