/*
 * Plays a game's sounds by clip name. SetUp must run first: it makes the effects source and fills
 * the clip list that Clip searches for the play methods. Effects also ask the home's sound switch
 * before they sound, while music runs on a separate source handed in by the caller.
 */
#include "MiniGame/host/game_sound_player.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "foundation/audio/sound_manager.h"

namespace Communication {

void GameSoundPlayer::SetUp(engine::Scene& scene, std::initializer_list<const char*> clipNames) {
  engine::GameObject& sfx = scene.CreateObject("SfxSource", &transform());
  sfxSound = sfx.AddComponent<engine::AudioSource>().RefAs<engine::AudioSource>();
  auto& audio = scene.engine().Get<engine::AudioSystem>();
  for (const char* name : clipNames) {
    // A missing name costs only its own sound; the remaining clips are still added.
    if (auto clip = audio.GetClip(name))
      audioClips.push_back(std::move(clip));
    else
      engine::LogError("GameSoundPlayer on '" + gameObject().name() + "': no sound named '" + name + "'");
  }
}

const engine::AudioClipPtr* GameSoundPlayer::Clip(std::string_view clipName) const {
  const auto clip = std::find_if(audioClips.begin(), audioClips.end(),
                                 [&](const engine::AudioClipPtr& c) { return c && c->name() == clipName; });
  // The pointer leads into audioClips, so it holds only until that vector changes; the callers use
  // it at once.
  return clip == audioClips.end() ? nullptr : &*clip;
}

namespace {

// The settings' sound switch holds for the games as for the home: off, no game makes a sound.
bool SoundSwitchedOn(engine::Scene& scene) {
  // The leading :: picks the home's SoundManager, as a game may have its own class of that name.
  // Where the scene has none, sound counts as on.
  const ::SoundManager* home = scene.FindObjectOfType<::SoundManager>();
  return !home || home->isSoundOn();
}

}  // namespace

bool GameSoundPlayer::Play(std::string_view clipName, float volume) {
  engine::AudioSource* source = sfxSound.Get();
  const engine::AudioClipPtr* clip = Clip(clipName);
  // False also means the sound switch is off, not just a missing clip or source.
  if (!source || !clip || !SoundSwitchedOn(scene())) return false;
  source->SetClip(*clip);
  source->SetVolume(volume);  // the source holds it to 0..1
  source->Play();
  return true;
}

bool GameSoundPlayer::PlayOneShot(std::string_view clipName, float volume) {
  engine::AudioSource* source = sfxSound.Get();
  const engine::AudioClipPtr* clip = Clip(clipName);
  if (!source || !clip || !SoundSwitchedOn(scene())) return false;
  // The volume goes with this one sound; the clip and volume set by Play are not touched here.
  source->PlayOneShot(*clip, volume);
  return true;
}

void GameSoundPlayer::Stop() {
  // Reaches the effects source alone; a source from AddMusicSource has to be stopped through its
  // own ref.
  if (auto* source = sfxSound.Get()) source->Stop();
}

engine::Ref<engine::AudioSource> GameSoundPlayer::AddMusicSource(engine::Scene& scene, bool loop) {
  engine::GameObject& bgm = scene.CreateObject("BgmSource", &transform());
  auto& source = bgm.AddComponent<engine::AudioSource>();
  if (loop) source.SetLoop(true);
  return source.RefAs<engine::AudioSource>();
}

void GameSoundPlayer::PlayMusic(engine::AudioSource* source, std::string_view clipName, float volume) const {
  const engine::AudioClipPtr* clip = Clip(clipName);
  if (!source || !clip) return;
  source->SetClip(*clip);
  source->SetVolume(volume);
  source->Play();
}

}  // namespace Communication
