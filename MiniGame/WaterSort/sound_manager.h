#pragma once
// The game's own sound manager, on the host's sound player: the pour plays on the single voice,
// so a pour that starts again replaces the last one.
#include "MiniGame/host/game_sound_player.h"

namespace WaterSort {

enum class SoundName { Pour_liquid = 0 };
const char* SoundNameText(SoundName name);

class SoundManager : public Communication::GameSoundPlayer {
 public:
  // The first clip named like `audioClipName`, from its start; the source holds volume to 1.
  void PlaySound(SoundName audioClipName, float volume);
  void StopSound();
};

}  // namespace WaterSort
