#pragma once
// The sound player every mini-game's own sound manager stands on: the game's clips by name on
// one effects source. Play puts a clip on the source's single voice, replacing what played there
// (a pour that starts again); PlayOneShot plays over whatever sounds (clicks in quick turn). Each
// game's SoundManager derives from this and keeps the names and calls its design gives it.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine

namespace Communication {

class GameSoundPlayer : public engine::Component {
 public:
  // Filled by SetUp in the game's template.
  std::vector<engine::AudioClipPtr> audioClips;
  engine::Ref<engine::AudioSource> sfxSound;

  // The template's set-up: an effects source on a child "SfxSource", and the named clips from
  // the audio system (a name it does not have is logged and left out).
  void SetUp(engine::Scene& scene, std::initializer_list<const char*> clipNames);

  // The first clip of that name. False, with nothing played, when there is none or no source.
  bool Play(std::string_view clipName, float volume);
  bool PlayOneShot(std::string_view clipName, float volume);
  // Everything the source plays.
  void Stop();

  const engine::AudioClipPtr* Clip(std::string_view clipName) const;

 protected:
  // For a game with music: a source of its own on a child "BgmSource", looping when asked.
  engine::Ref<engine::AudioSource> AddMusicSource(engine::Scene& scene, bool loop);
  // The clip of that name on `source`, from its start; nothing when either is missing. Music
  // does not go through the sound switch that Play and PlayOneShot obey.
  void PlayMusic(engine::AudioSource* source, std::string_view clipName, float volume) const;
};

}  // namespace Communication
