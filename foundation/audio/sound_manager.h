#pragma once
// Plays the home game's music and interface sounds by name. Each clip is loaded by address the
// first time it is asked for and kept; the player record's two switches decide what is heard:
// with effects off nothing new is played on the effects source, with music off the music is
// paused. The switches are applied when the record has loaded and whenever they change.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "foundation/audio/audio_clip_data.h"
#include "foundation/audio/sound_clip_assets.h"
#include "foundation/audio/sound_name.h"
#include "foundation/core/singleton.h"

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine

class UserDataManager;

class SoundManager : public Singleton<SoundManager> {
 public:
  SoundManager() = default;
  explicit SoundManager(AudioClipData catalogue) : audioClipCatalogue(std::move(catalogue)) {}

  // The manager as the game scene holds it: the catalogue of every SoundName, an effects source
  // and a looping music source on child objects "SfxSource" and "BgmSource".
  static SoundManager& AddToScene(engine::Scene& scene);

  // Editor value: run the preload path when first enabled.
  bool preLoad = false;

  // The two sources the manager's object carries.
  void SetSources(engine::AudioSource& sfx, engine::AudioSource& bgm);

  // Once on the effects source, over whatever plays; nothing while effects are off.
  void PlaySound(SoundName name, float volume);
  // Makes the clip the music and plays it while music is on.
  void PlayMusic(SoundName name, float volume);

  // Handler of UserDataManager.OnDataLoaded: follows the record's switches from now on.
  void SetUserData();
  // Applies the record's switches.
  void SoundStatus();

  bool isMusicOn() const { return isMusicOn_; }
  bool isSoundOn() const { return isSoundOn_; }
  const AudioClipData& catalogue() const { return audioClipCatalogue; }
  // Clips found by the preload path.
  const std::vector<engine::AudioClipPtr>& preloadedClips() const { return audioClips; }

 protected:
  // Registers the clips' builders with the asset loader.
  void Awake() override;
  // First enable: waits for the record; runs the preload path when asked to.
  void Start() override;

 private:
  engine::Routine DelayPlay(SoundName name, float volume, bool isSfx);
  engine::Routine PreloadClips();
  engine::AudioClipPtr LoadedClip(const std::string& name) const;
  void PlayOnSfx(const engine::AudioClipPtr& clip, float volume);
  void StartMusic(const engine::AudioClipPtr& clip, float volume);

  std::string audioClipPrefabLabel = kSoundClipLabel;
  AudioClipData audioClipCatalogue;
  std::vector<engine::AudioClipPtr> audioClips;        // found by the preload path
  std::vector<engine::AudioClipPtr> audioClipPlayeds;  // loaded for playing
  engine::Ref<engine::AudioSource> sfxSource;
  engine::Ref<engine::AudioSource> bgmSource;
  bool isMusicOn_ = false;
  bool isSoundOn_ = false;
  engine::Ref<UserDataManager> userData;
};
