#include "MiniGame/ThreeTiles/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace ThreeTiles {

const char* SoundNameText(SoundNameThreeTiles name) {
  switch (name) {
    case SoundNameThreeTiles::BGM: return "BGM";
    case SoundNameThreeTiles::WIN: return "WIN";
    case SoundNameThreeTiles::SELECTEDTILE: return "SELECTEDTILE";
    case SoundNameThreeTiles::MATCHINGTILE: return "MATCHINGTILE";
    case SoundNameThreeTiles::BUTTONCLICK: return "BUTTONCLICK";
  }
  return "";
}

void ThreeTilesSoundManager::SetUpMusic(engine::Scene& scene) {
  engine::GameObject& bgm = scene.CreateObject("BgmSource", &transform());
  bgmSound = bgm.AddComponent<engine::AudioSource>().RefAs<engine::AudioSource>();
}

void ThreeTilesSoundManager::PlaySound(SoundNameThreeTiles audioClipName, float volume) {
  Play(SoundNameText(audioClipName), volume);
}

void ThreeTilesSoundManager::ChangeBGMSound(SoundNameThreeTiles audioClipName, float volume) {
  const engine::AudioClipPtr* clip = Clip(SoundNameText(audioClipName));
  engine::AudioSource* source = bgmSound.Get();
  if (!clip || !source) return;
  source->SetClip(*clip);
  source->SetVolume(volume);
  source->Play();
}

void ThreeTilesSoundManager::StopBGM() {
  if (auto* source = bgmSound.Get()) source->Stop();
}

}  // namespace ThreeTiles
