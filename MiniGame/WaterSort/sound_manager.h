#pragma once
// The game's own sound player: its clips by name on one effects source.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace WaterSort {

enum class SoundName { Pour_liquid = 0 };
const char* SoundNameText(SoundName name);

class SoundManager : public engine::Component {
 public:
  // Editor links.
  std::vector<engine::AudioClipPtr> audioClips;
  engine::Ref<engine::AudioSource> sfxSound;

  // The first clip named like `audioClipName`, from its start; the source holds volume to 1.
  void PlaySound(SoundName audioClipName, float volume);
  void StopSound();
};

}  // namespace WaterSort
