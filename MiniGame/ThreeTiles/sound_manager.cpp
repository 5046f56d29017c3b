#include "MiniGame/ThreeTiles/sound_manager.h"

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

void ThreeTilesSoundManager::PlaySound(SoundNameThreeTiles audioClipName, float volume) {
  Play(SoundNameText(audioClipName), volume);
}

}  // namespace ThreeTiles
