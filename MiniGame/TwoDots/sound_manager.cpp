/*
 * Maps each sound of the game to its clip name and passes that name, with the volume, to the
 * host's Play.
 */
#include "MiniGame/TwoDots/sound_manager.h"

namespace TwoDots {

const char* SoundNameText(SoundNameTwoDot name) {
  switch (name) {
    case SoundNameTwoDot::LOSE: return "LOOSE";
    case SoundNameTwoDot::WIN: return "WIN";
    case SoundNameTwoDot::SELECTDOT: return "SELECTDOT";
    case SoundNameTwoDot::MATCHING: return "MATCHING";
    case SoundNameTwoDot::BUTTONCLICK: return "BUTTONCLICK";
  }
  // Reached only by a value outside the enum.
  return "";
}

void TwoDotSoundManager::PlaySound(SoundNameTwoDot audioClipName, float volume) {
  Play(SoundNameText(audioClipName), volume);
}

}  // namespace TwoDots
