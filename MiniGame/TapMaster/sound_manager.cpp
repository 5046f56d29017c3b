#include "MiniGame/TapMaster/sound_manager.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/log/log.h"

namespace TapMaster {

const char* SoundNameText(SoundName name) {
  switch (name) {
    case SoundName::Cast_Spell: return "Cast_Spell";
  }
  return "";
}

const char* SoundNameText(SoundNameRandom name) {
  static constexpr const char* kNames[] = {"UI_Click_1", "UI_Click_2", "UI_Click_3", "UI_Click_4"};
  const int index = static_cast<int>(name);
  return index >= 0 && index < 4 ? kNames[index] : "";
}

void SoundManager::PlaySound(SoundName audioClipName, float volume) { PlayOnce(SoundNameText(audioClipName), volume); }

void SoundManager::PlayRandomSound() {
  const auto name = static_cast<SoundNameRandom>(engine().random().Range(0, 4));
  engine::LogInfo(std::string("TapMaster sound: ") + SoundNameText(name));
  PlayOnce(SoundNameText(name), 0.3f);
}

void SoundManager::PlayOnce(const char* name, float volume) {
  auto* source = sfxSound.Get();
  if (!source) return;
  const std::string wanted = name;
  const auto clip = std::find_if(audioClips.begin(), audioClips.end(),
                                 [&](const engine::AudioClipPtr& c) { return c && c->name() == wanted; });
  if (clip == audioClips.end()) return;
  source->PlayOneShot(*clip, volume);
}

}  // namespace TapMaster
