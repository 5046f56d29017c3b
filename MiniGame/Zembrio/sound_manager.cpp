/*
 * Turns a sound's enum value into its name and plays that name as a one-shot at the given volume.
 */
#include "MiniGame/Zembrio/sound_manager.h"

namespace ZembrioGame {

const char* SoundNameText(SoundName name) {
  switch (name) {
    case SoundName::Click: return "Click";
    case SoundName::Collect: return "Collect";
  }
  return "";
}

void SoundManager::PlaySound(SoundName audioClipName, float volume) { PlayOneShot(SoundNameText(audioClipName), volume); }

}  // namespace ZembrioGame
