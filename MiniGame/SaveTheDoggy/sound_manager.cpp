#include "MiniGame/SaveTheDoggy/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace SaveTheDogSoundManager {

const char* SoundNameText(SoundName name) {
  switch (name) {
    case SoundName::WIN: return "WIN";
    case SoundName::DRAWLINE: return "DRAWLINE";
    case SoundName::LOOSE: return "LOOSE";
    case SoundName::BGM: return "BGM";
    case SoundName::COUNTDOWN: return "COUNTDOWN";
  }
  return "";
}

void SoundManager::SetUpSources(engine::Scene& scene) {
  SetUp(scene, {"WIN", "DRAWLINE", "LOOSE", "BGM", "COUNTDOWN"});
  engine::GameObject& bgm = scene.CreateObject("BgmSource", &transform());
  auto& source = bgm.AddComponent<engine::AudioSource>();
  source.SetLoop(true);
  bgmSound = source.RefAs<engine::AudioSource>();
}

void SoundManager::PlaySound(SoundName name, float volume) { Play(SoundNameText(name), volume); }

void SoundManager::ChangeBGMSound(SoundName name, float volume) {
  engine::AudioSource* source = bgmSound.Get();
  const engine::AudioClipPtr* clip = Clip(SoundNameText(name));
  if (!source || !clip) return;
  source->SetClip(*clip);
  source->SetVolume(volume);
  source->Play();
}

void SoundManager::StopBGM() {
  if (engine::AudioSource* source = bgmSound.Get()) source->Stop();
}

}  // namespace SaveTheDogSoundManager
