#pragma once
// The game's own sound manager, on the host's sound player: clicks and collects play over each
// other, so quick taps all sound.
#include "MiniGame/host/game_sound_player.h"

namespace ZembrioGame {

enum class SoundName { Click = 0, Collect = 1 };
const char* SoundNameText(SoundName name);

inline constexpr float kClickVolume = 0.1f;
inline constexpr float kCollectVolume = 0.1f;

class SoundManager : public Communication::GameSoundPlayer {
 public:
  void PlaySound(SoundName audioClipName, float volume);
};

}  // namespace ZembrioGame
