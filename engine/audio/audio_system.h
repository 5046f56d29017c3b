#pragma once
// The game's sounds: every clip by name, the backend that makes them heard, and the clock of
// the audio sources (engine.Get<AudioSystem>()).
//
// Backend choice: every engine starts with the silent RecordingAudioBackend, so tests and
// headless runs make no sound and can check what would have played. The window host calls
// OpenDevice() once at start, before anything plays; when the device does not open, one line
// is logged and the game runs on, silent, with the recording backend.
//
// Clips: listed at first use of the module from every data/audio/*.json (file name order) under
// the engine's data root (see clip_recipe.h for the format); their samples are made when a clip
// first plays (the silent backend never asks), or all of them once in the background after
// MakeClipsInBackground (the window does, so that a first play does not wait).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <atomic>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

namespace engine {

class AudioSource;
class RecordingAudioBackend;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Switches to the SDL_mixer device. false when it does not open (one line logged) or when
  // sounds are already playing on the recording backend (logged as an error).
  bool OpenDevice();
  AudioBackend& backend() { return *backend_; }
  // Starts a thread that makes every clip's samples, one after the other, so that none is made
  // while the game waits for it; at most once.
  void MakeClipsInBackground();
  // The process is about to end: every voice stops and the device is left for the process's end
  // to close, so that quitting does not wait for the sound thread to finish sleeping out a buffer.
  void PrepareForExit();
  // The recording backend while it is the one in use, else null.
  RecordingAudioBackend* recording() { return recording_; }

  // Each returns how many clips it added. Bad files and entries are logged and skipped; a
  // name already taken keeps its first clip.
  int LoadClipFolder(const std::string& folder);
  int LoadClipFile(const std::string& path);
  int LoadClipText(std::string_view text, std::string_view sourceName);
  bool AddClip(AudioClip clip);

  // The clip, or null without a word (for callers that report a miss their own way).
  AudioClipPtr FindClip(std::string_view name) const;
  // The clip, or null with an error naming it, logged once per name.
  AudioClipPtr GetClip(std::string_view name);
  std::vector<std::string> ClipNames() const;

  // Moves every source's clock on by the frame's unscaled time.
  void OnEarlyUpdate() override;

 private:
  friend class AudioSource;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  RecordingAudioBackend* recording_ = nullptr;
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
  std::set<std::string, std::less<>> reportedMissing_;
  std::vector<AudioSource*> sources_;
  std::atomic<bool> stopMaking_{false};
  std::thread maker_;  // makes every clip's samples in the background once a device is open
};

}  // namespace engine
