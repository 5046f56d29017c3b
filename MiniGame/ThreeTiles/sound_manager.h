#pragma once
// The game's own sound manager, on the host's sound player: a clip found by its name, the name of
// the enumeration value, played on the effects source (a sound still playing there is cut off).
#include "MiniGame/host/game_sound_player.h"
#include "engine/core/ref.h"

namespace ThreeTiles {

enum class SoundNameThreeTiles { BGM = 0, WIN = 1, SELECTEDTILE = 2, MATCHINGTILE = 3, BUTTONCLICK = 4 };
const char* SoundNameText(SoundNameThreeTiles name);

// Every sound of the game plays at this volume.
inline constexpr float kSoundVolume = 0.25f;

class ThreeTilesSoundManager : public Communication::GameSoundPlayer {
 public:
  // The music source, a child "BgmSource" made by SetUpMusic while the template is built; listed
  // in RequiredLinks.
  engine::Ref<engine::AudioSource> bgmSound;

  void SetUpMusic(engine::Scene& scene);
  void RequiredLinks(engine::LinkList& links) override;

  // A clip that is missing is skipped.
  void PlaySound(SoundNameThreeTiles audioClipName, float volume);
  // The same on the music source; the game itself never plays music (no clip ships for it).
  void ChangeBGMSound(SoundNameThreeTiles audioClipName, float volume);
  void StopBGM();
};

}  // namespace ThreeTiles
