/*
 * Maps each sound name to its clip's text and hands playing and stopping to the base sound player.
 */
#include "MiniGame/WaterSort/sound_manager.h"

namespace WaterSort {

const char* SoundNameText(SoundName name) {
  switch (name) {
    case SoundName::Pour_liquid: return "Pour_liquid";
  }
  return "";
}

void SoundManager::PlaySound(SoundName audioClipName, float volume) { Play(SoundNameText(audioClipName), volume); }

void SoundManager::StopSound() { Stop(); }

}  // namespace WaterSort
