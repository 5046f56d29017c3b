/*
 * Turns each sound of the enumeration into its clip name and passes it to the inherited player:
 * effects go through Play, music through PlayMusic on the source that SetUpMusic stores in
 * bgmSound.
 */
#include "MiniGame/ThreeTiles/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/links.h"

namespace ThreeTiles {

const char* SoundNameText(SoundNameThreeTiles name) {
  switch (name) {
    case SoundNameThreeTiles::BGM: return "BGM";
    case SoundNameThreeTiles::WIN: return "WIN";
    case SoundNameThreeTiles::SELECTEDTILE: return "SELECTEDTILE";
    case SoundNameThreeTiles::MATCHINGTILE: return "MATCHINGTILE";
    case SoundNameThreeTiles::BUTTONCLICK: return "BUTTONCLICK";
  }
  // Reached only by a value outside the enumeration, as each named one returns above.
  return "";
}

void ThreeTilesSoundManager::SetUpMusic(engine::Scene& scene) { bgmSound = AddMusicSource(scene, /*loop=*/false); }

void ThreeTilesSoundManager::PlaySound(SoundNameThreeTiles audioClipName, float volume) {
  Play(SoundNameText(audioClipName), volume);
}

void ThreeTilesSoundManager::ChangeBGMSound(SoundNameThreeTiles audioClipName, float volume) {
  PlayMusic(bgmSound.Get(), SoundNameText(audioClipName), volume);
}

void ThreeTilesSoundManager::StopBGM() {
  // Uses bgmSound unchecked, so SetUpMusic must have run before.
  bgmSound->Stop();
}

void ThreeTilesSoundManager::RequiredLinks(engine::LinkList& links) { links.Add("bgmSound", bgmSound); }

}  // namespace ThreeTiles
