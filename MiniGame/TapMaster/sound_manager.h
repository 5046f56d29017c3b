#pragma once
// The game's own sound player: its clips by name on one effects source.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace TapMaster {

enum class SoundName { Cast_Spell = 0 };
enum class SoundNameRandom { UI_Click_1 = 0, UI_Click_2 = 1, UI_Click_3 = 2, UI_Click_4 = 3 };
const char* SoundNameText(SoundName name);
const char* SoundNameText(SoundNameRandom name);

class SoundManager : public engine::Component {
 public:
  // Editor links.
  std::vector<engine::AudioClipPtr> audioClips;
  engine::Ref<engine::AudioSource> sfxSound;

  void PlaySound(SoundName audioClipName, float volume);
  // One of the four clicks, drawn from the game's random source, at 0.3.
  void PlayRandomSound();

 private:
  void PlayOnce(const char* name, float volume);
};

}  // namespace TapMaster
