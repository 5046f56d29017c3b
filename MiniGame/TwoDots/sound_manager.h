#pragma once
// The game's own sound player, on the host's: one effects source, so a new sound replaces the
// one playing. Clips are found by the enum value's name.
#include "MiniGame/host/game_sound_player.h"

namespace TwoDots {

enum class SoundNameTwoDot { LOSE = 0, WIN = 1, SELECTDOT = 2, MATCHING = 3, BUTTONCLICK = 4 };
// The clip's name: the enum value's name as the clips are named ("LOOSE" for the loss).
const char* SoundNameText(SoundNameTwoDot name);

// Every sound this game plays uses this volume.
inline constexpr float kSoundVolume = 0.3f;

class TwoDotSoundManager : public Communication::GameSoundPlayer {
 public:
  void PlaySound(SoundNameTwoDot audioClipName, float volume);
};

}  // namespace TwoDots
