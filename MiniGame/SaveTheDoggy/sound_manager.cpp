/*
 * Turns SoundName values into clip names and hands them to the host's player, effects through Play
 * and music through PlayMusic on bgmSound. SetUpSources has to run before the music calls, because
 * it makes that source.
 */
#include "MiniGame/SaveTheDoggy/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/links.h"

namespace SaveTheDogSoundManager {

const char* SoundNameText(SoundName name) {
  switch (name) {
    case SoundName::WIN: return "WIN";
    case SoundName::DRAWLINE: return "DRAWLINE";
    case SoundName::LOOSE: return "LOOSE";
    case SoundName::BGM: return "BGM";
    case SoundName::COUNTDOWN: return "COUNTDOWN";
  }
  return "";
}

void SoundManager::SetUpSources(engine::Scene& scene) {
  // These names must match SoundNameText letter for letter, as playing looks clips up by that
  // text.
  SetUp(scene, {"WIN", "DRAWLINE", "LOOSE", "BGM", "COUNTDOWN"});
  bgmSound = AddMusicSource(scene, /*loop=*/true);
}

void SoundManager::RequiredLinks(engine::LinkList& links) { links.Add("bgmSound", bgmSound); }

void SoundManager::PlaySound(SoundName name, float volume) { Play(SoundNameText(name), volume); }

void SoundManager::ChangeBGMSound(SoundName name, float volume) { PlayMusic(bgmSound.Get(), SoundNameText(name), volume); }

void SoundManager::StopBGM() { bgmSound->Stop(); }

}  // namespace SaveTheDogSoundManager
