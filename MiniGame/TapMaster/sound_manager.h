#pragma once
// The game's own sound manager, on the host's sound player: every sound is a one-shot, so quick
// taps overlap.
#include "MiniGame/host/game_sound_player.h"

namespace TapMaster {

enum class SoundName { Cast_Spell = 0 };
enum class SoundNameRandom { UI_Click_1 = 0, UI_Click_2 = 1, UI_Click_3 = 2, UI_Click_4 = 3 };
const char* SoundNameText(SoundName name);
const char* SoundNameText(SoundNameRandom name);

class SoundManager : public Communication::GameSoundPlayer {
 public:
  void PlaySound(SoundName audioClipName, float volume);
  // One of the four clicks, drawn from the game's random source, at 0.3.
  void PlayRandomSound();
};

}  // namespace TapMaster
