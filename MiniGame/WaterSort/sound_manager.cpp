#include "MiniGame/WaterSort/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace WaterSort {

const char* SoundNameText(SoundName name) {
  switch (name) {
    case SoundName::Pour_liquid: return "Pour_liquid";
  }
  return "";
}

void SoundManager::PlaySound(SoundName audioClipName, float volume) {
  auto* source = sfxSound.Get();
  if (!source) return;
  const std::string wanted = SoundNameText(audioClipName);
  const auto clip = std::find_if(audioClips.begin(), audioClips.end(),
                                 [&](const engine::AudioClipPtr& c) { return c && c->name() == wanted; });
  if (clip == audioClips.end()) return;
  source->SetClip(*clip);
  source->SetVolume(std::min(volume, 1.0f));
  source->Play();
}

void SoundManager::StopSound() {
  if (auto* source = sfxSound.Get()) source->Stop();
}

}  // namespace WaterSort
