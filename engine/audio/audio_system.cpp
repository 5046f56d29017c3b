/*
 * Owns the named clips and the current backend, and moves the registered sources' clocks on once a
 * frame. Construction installs the silent recorder and loads the clip folder; OpenDevice may later
 * replace the recorder. Folder, file and text loading feed one another and end in AddClip, where
 * the first clip of a name wins. One optional worker thread makes samples ahead of play and shares
 * only the clips and a stop flag with the rest.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_recipe.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "engine/core/data_files.h"
#include "engine/log/log.h"

namespace engine {
namespace {
constexpr std::uintmax_t kMaxClipFileBytes = 4u << 20;
}

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  auto recording = std::make_unique<RecordingAudioBackend>();
  // A plain view of the object backend_ owns; OpenDevice must clear it when it replaces that
  // backend.
  recording_ = recording.get();
  backend_ = std::move(recording);
  LoadClipFolder(engine_.config().dataRoot + "/audio");
}

AudioSystem::~AudioSystem() {
  stopMaking_ = true;
  // The worker reads stopMaking_ through this object, so it must end first. The wait lasts at most
  // for the clip being made.
  if (maker_.joinable()) maker_.join();
}

void AudioSystem::PrepareForExit() {
  stopMaking_ = true;
  if (auto* device = dynamic_cast<SdlMixerBackend*>(backend_.get())) device->LeaveOpenAtExit();
}

bool AudioSystem::OpenDevice() {
  if (!recording_) return true;
  // Sources hold ids issued by the recorder, which would mean nothing to a new backend, so the
  // swap is refused while voices live.
  if (!recording_->liveVoices().empty()) {
    LogError("Audio: the sound device was asked for after sounds had started; staying silent");
    return false;
  }
  std::string error;
  std::unique_ptr<SdlMixerBackend> device = SdlMixerBackend::Open(&error);
  if (!device) {
    LogWarning("Audio: no sound device (" + error + "); the game runs without sound");
    return false;
  }
  LogInfo("Audio: playing through SDL_mixer (driver " + device->driverName() + ")");
  backend_ = std::move(device);
  recording_ = nullptr;
  return true;
}

void AudioSystem::MakeClipsInBackground() {
  // A thread that has finished but was not joined still counts as joinable, so a second call
  // starts nothing.
  if (maker_.joinable()) return;
  // The worker gets its own list of shared pointers, so adding clips to the map meanwhile does not
  // disturb it. Clips added later are made on first use.
  std::vector<AudioClipPtr> clips;
  for (const auto& [name, clip] : clips_) clips.push_back(clip);
  maker_ = std::thread([this, clips = std::move(clips)] {
    for (const AudioClipPtr& clip : clips) {
      if (stopMaking_) return;
      clip->samples();
    }
  });
}

int AudioSystem::LoadClipFolder(const std::string& folder) {
  int added = 0;
  for (const std::string& file : ListJsonFiles(folder, "Audio clips")) added += LoadClipFile(file);
  return added;
}

int AudioSystem::LoadClipFile(const std::string& path) {
  DataFileText file = ReadDataFile(path, kMaxClipFileBytes);
  if (!file.error.empty()) {
    LogError("Audio: " + path + " " + file.error + "; not loaded");
    return 0;
  }
  return LoadClipText(file.text, path);
}

int AudioSystem::LoadClipText(std::string_view text, std::string_view sourceName) {
  int added = 0;
  for (const ClipRecipe& recipe : ParseClipRecipes(text, sourceName)) {
    // Checked before AddClip so that the message can name the source of the duplicate.
    if (clips_.count(recipe.name)) {
      LogError("Audio clip '" + recipe.name + "' in " + std::string(sourceName) + ": already defined; skipped");
      continue;
    }
    if (AddClip(AudioClip(recipe))) ++added;
  }
  return added;
}

bool AudioSystem::AddClip(AudioClip clip) {
  if (clip.name().empty() || clips_.count(clip.name())) {
    LogError("Audio: a clip named '" + clip.name() + "' cannot be added (empty or taken)");
    return false;
  }
  // Copied first, because the next line moves the clip, and its name with it.
  std::string name = clip.name();
  clips_.emplace(std::move(name), std::make_shared<const AudioClip>(std::move(clip)));
  return true;
}

AudioClipPtr AudioSystem::FindClip(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

AudioClipPtr AudioSystem::GetClip(std::string_view name) {
  if (AudioClipPtr clip = FindClip(name)) return clip;
  // The insert succeeds only for a name not seen before, so repeated requests do not flood the
  // log.
  if (reportedMissing_.insert(std::string(name)).second)
    LogError("Audio clip '" + std::string(name) + "' not found; it plays nothing");
  return nullptr;
}

std::vector<std::string> AudioSystem::ClipNames() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

void AudioSystem::OnEarlyUpdate() {
  const double seconds = engine_.time().unscaledDeltaTime();
  for (AudioSource* source : sources_) source->Advance(seconds);
}

void AudioSystem::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

}  // namespace engine
