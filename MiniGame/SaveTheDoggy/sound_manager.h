#pragma once
// The game's own sound player, on the host's: effects on its effects source, music on a source
// of its own. A clip is found by the name of its SoundName value; a missing one is skipped.
#include "MiniGame/host/game_sound_player.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace SaveTheDogSoundManager {

enum class SoundName { WIN = 0, DRAWLINE = 1, LOOSE = 2, BGM = 3, COUNTDOWN = 4 };
const char* SoundNameText(SoundName name);

class SoundManager : public Communication::GameSoundPlayer {
 public:
  engine::Ref<engine::AudioSource> bgmSound;  // made by SetUpSources: listed in RequiredLinks

  void RequiredLinks(engine::LinkList& links) override;

  // The template's set-up: both sources and the five clips.
  void SetUpSources(engine::Scene& scene);
  void PlaySound(SoundName name, float volume);
  void ChangeBGMSound(SoundName name, float volume);
  void StopBGM();
};

}  // namespace SaveTheDogSoundManager
