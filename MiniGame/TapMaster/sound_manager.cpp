/*
 * Maps the sound enumerators to clip names and plays them as one-shots, either a named sound at
 * the caller's volume or a random click.
 */
#include "MiniGame/TapMaster/sound_manager.h"

#include <string>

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
  // The order must follow the enumerators' numbers, since the value is the index; anything outside
  // 0 to 3 gives an empty name.
  static constexpr const char* kNames[] = {"UI_Click_1", "UI_Click_2", "UI_Click_3", "UI_Click_4"};
  const int index = static_cast<int>(name);
  return index >= 0 && index < 4 ? kNames[index] : "";
}

void SoundManager::PlaySound(SoundName audioClipName, float volume) { PlayOneShot(SoundNameText(audioClipName), volume); }

void SoundManager::PlayRandomSound() {
  // Drawn once and kept, so the log names the click that is played.
  const auto name = static_cast<SoundNameRandom>(engine().random().Range(0, 4));
  engine::LogInfo(std::string("TapMaster sound: ") + SoundNameText(name));
  PlayOneShot(SoundNameText(name), 0.3f);
}

}  // namespace TapMaster
