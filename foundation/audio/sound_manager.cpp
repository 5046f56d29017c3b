/*
 * Turns sound names into playback on two sources, one for effects and one for music. A request
 * plays at once if an earlier one already loaded its clip; otherwise DelayPlay finds the address
 * in the catalogue, loads the clip, keeps it and then plays it. Both switches start off and are
 * copied from the player record by SoundStatus, so requests stay silent until the record has
 * loaded. The optional preload path rebuilds the catalogue from the clips that actually load.
 */
#include "foundation/audio/sound_manager.h"

#include "engine/assets/asset_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "foundation/data/user_data.h"
#include "foundation/data/user_data_manager.h"

// The manager's object comes first because both sources hang under its transform. SetSources has
// to run before the record loads, or SoundStatus finds no music source to act on.
SoundManager& SoundManager::AddToScene(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("SoundManager");
  auto& manager = object.AddComponent<SoundManager>(DefaultSoundCatalogue());
  auto& sfx = scene.CreateObject("SfxSource", &object.transform()).AddComponent<engine::AudioSource>();
  auto& bgm = scene.CreateObject("BgmSource", &object.transform()).AddComponent<engine::AudioSource>();
  bgm.SetLoop(true);
  manager.SetSources(sfx, bgm);
  return manager;
}

void SoundManager::SetSources(engine::AudioSource& sfx, engine::AudioSource& bgm) {
  sfxSource = sfx.RefAs<engine::AudioSource>();
  bgmSource = bgm.RefAs<engine::AudioSource>();
}

void SoundManager::Awake() {
  Singleton<SoundManager>::Awake();
  RegisterSoundClipBuilders(engine().Get<engine::AssetLoader>(), engine().Get<engine::AudioSystem>());
}

void SoundManager::Start() {
  Singleton<UserDataManager>::Instance().OnDataLoaded.Subscribe(this, &SoundManager::SetUserData);
  if (preLoad) StartRoutine(PreloadClips());
}

void SoundManager::SetUserData() {
  UserDataManager& manager = Singleton<UserDataManager>::Instance();
  userData = manager.RefAs<UserDataManager>();
  manager.GetUserData().sound.OnStatusChange.Subscribe(this, &SoundManager::SoundStatus);
  // The loaded event has already been raised by now, so the current switches are applied at once
  // rather than at their next change.
  SoundStatus();
}

void SoundManager::SoundStatus() {
  UserDataManager* manager = userData.Get();
  if (!manager) return;
  const Sounds& sound = manager->GetUserData().sound;
  // Copied before the source check, so the effects switch still takes effect when there is no
  // music source.
  isMusicOn_ = sound.music;
  isSoundOn_ = sound.sound;
  engine::AudioSource* bgm = bgmSource.Get();
  if (!bgm) {
    engine::LogError("SoundManager: no music source; the music switch has nothing to act on");
    return;
  }
  if (isMusicOn_) {
    // A paused source does not count as playing, so switching music back on starts it again.
    if (bgm->isPlaying())
      bgm->UnPause();
    else
      bgm->Play();
  } else if (bgm->isPlaying()) {
    bgm->Pause();
  }
}

void SoundManager::PlaySound(SoundName name, float volume) {
  if (!isSoundOn_) return;
  if (engine::AudioClipPtr clip = LoadedClip(SoundNameText(name)))
    PlayOnSfx(clip, volume);
  else
    StartRoutine(DelayPlay(name, volume, true));
}

// Unlike PlaySound, this does not return early when its switch is off: the clip is still loaded
// and set, so turning music on later has something to play.
void SoundManager::PlayMusic(SoundName name, float volume) {
  if (engine::AudioClipPtr clip = LoadedClip(SoundNameText(name)))
    StartMusic(clip, volume);
  else
    StartRoutine(DelayPlay(name, volume, false));
}

engine::Routine SoundManager::DelayPlay(SoundName name, float volume, bool isSfx) {
  const std::string key = SoundNameText(name);
  const AudioClipAsset* entry = audioClipCatalogue.GetItem(key);
  if (!entry) {
    engine::LogError("Cannot load Asset: " + key + " (the sound catalogue has no entry for it)");
    co_return;
  }
  const std::string address = entry->path;  // the catalogue may change while the load runs
  auto handle = engine().Get<engine::AssetLoader>().LoadAsync<engine::AudioClip>(address);
  co_await engine::WaitFor(handle);
  engine::AudioClipPtr clip = handle.Result();
  if (!clip) {
    engine::LogError("Cannot load Asset: " + key + " from '" + address + "': " + handle.OperationException());
    co_return;
  }
  audioClipPlayeds.push_back(clip);
  // The switch was tested when the sound was asked for; a clip that arrives later still plays.
  if (isSfx)
    PlayOnSfx(clip, volume);
  else
    StartMusic(clip, volume);
}

engine::Routine SoundManager::PreloadClips() {
  audioClipCatalogue.Clear();
  auto& loader = engine().Get<engine::AssetLoader>();
  auto locations = loader.LoadResourceLocations(audioClipPrefabLabel);
  co_await engine::WaitFor(locations);
  auto addresses = locations.Result();
  if (!addresses) {
    engine::LogError("SoundManager: the clips labelled '" + audioClipPrefabLabel + "' could not be listed");
    co_return;
  }
  engine::LogInfo("SoundManager: preloading " + std::to_string(addresses->size()) + " clip(s)");
  // One load at a time: each is awaited before the next begins, and a clip that fails is left out
  // of the catalogue.
  for (const std::string& address : *addresses) {
    auto handle = loader.LoadAsync<engine::AudioClip>(address);
    co_await engine::WaitFor(handle);
    engine::AudioClipPtr clip = handle.Result();
    if (!clip) continue;  // the loader has logged why
    engine::LogInfo("SoundManager: loaded " + address);
    // The key is the clip's own name, not its address, so DelayPlay finds the entry only if that
    // name equals the sound's text.
    audioClipCatalogue.Add({clip->name(), address});
    audioClips.push_back(clip);
  }
}

// Looks only at clips DelayPlay has kept, and matches on the clip's own name; a clip named
// differently from its sound would be loaded again on every request.
engine::AudioClipPtr SoundManager::LoadedClip(const std::string& name) const {
  for (const engine::AudioClipPtr& clip : audioClipPlayeds)
    if (clip->name() == name) return clip;
  return nullptr;
}

void SoundManager::PlayOnSfx(const engine::AudioClipPtr& clip, float volume) {
  engine::AudioSource* sfx = sfxSource.Get();
  if (!sfx) {
    engine::LogError("SoundManager: no effects source; '" + clip->name() + "' is not played");
    return;
  }
  sfx->PlayOneShot(clip, volume);
}

void SoundManager::StartMusic(const engine::AudioClipPtr& clip, float volume) {
  engine::AudioSource* bgm = bgmSource.Get();
  if (!bgm) {
    engine::LogError("SoundManager: no music source; '" + clip->name() + "' is not played");
    return;
  }
  // Clip and volume are set even while music is off. The switch that counts is its value now,
  // after any load, not when the music was asked for.
  bgm->SetClip(clip);
  bgm->SetVolume(volume);
  if (isMusicOn_) bgm->Play();
}
