#pragma once
// A component that plays sounds: one clip at a time (a new Play replaces the last), plus any
// number of overlapping one-shots. Its clock runs on unscaled frame time, so a clip ends after
// its length of real time whatever the time scale, and headless tests can wait for it.
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  // A different clip stops the one playing (one-shots play on).
  void SetClip(AudioClipPtr clip);
  float volume() const { return volume_; }
  // Clamped to 0..1; applies to what is playing at once.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  // Read when Play starts the clip.
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  // Silent, but the clock runs on.
  void SetMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  // Plays the clip each time the source is enabled. Off unless a builder turns it on.
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

  // The clip from its start, replacing the clip's last play; a paused clip starts over.
  void Play();
  // Everything this source plays, one-shots included.
  void Stop();
  // Holds everything this source plays, clocks included, until UnPause (Resume is the same).
  void Pause();
  void UnPause();
  void Resume() { UnPause(); }
  // Something of this source is sounding: the clip or a one-shot, not paused.
  bool isPlaying() const;
  // Seconds into the clip (0 when it is not playing).
  float time() const;
  // The clip once more, over whatever plays, at the source's volume times volumeScale; the
  // scale is clamped to 0..1 (callers ask for more than full volume, the mixer cannot give it).
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct Voice {
    VoiceId id = 0;
    AudioClipPtr clip;
    double seconds = 0.0;
    float scale = 1.0f;
    bool loop = false;
    bool paused = false;
  };

  AudioSystem& System();
  bool CanPlay(const char* what);
  float VolumeOf(const Voice& voice) const;
  void ApplyVolume();
  Voice StartVoice(const AudioClipPtr& clip, float scale, bool loop);
  void StopVoice(Voice& voice);
  // Moves the clocks on; a clip that reaches its end (and does not loop) is let go.
  void Advance(double seconds);

  AudioSystem* system_ = nullptr;
  AudioClipPtr clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
