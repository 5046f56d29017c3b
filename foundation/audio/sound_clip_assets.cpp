#include "foundation/audio/sound_clip_assets.h"

#include <memory>

#include "engine/assets/asset_loader.h"
#include "engine/audio/audio_system.h"

std::string SoundClipAddress(SoundName name) { return "Sounds/" + SoundNameText(name); }

void RegisterSoundClipBuilders(engine::AssetLoader& loader, engine::AudioSystem& audio) {
  for (SoundName name : kAllSoundNames) {
    const std::string text = SoundNameText(name);
    // Loaded assets are shared and never written, so handing out the audio module's own clip is
    // safe; the loader only stores what it is given.
    loader.RegisterBuilder<engine::AudioClip>("SoundClip/" + text, [&audio, text]() {
      return std::const_pointer_cast<engine::AudioClip>(audio.GetClip(text));
    });
  }
}

AudioClipData DefaultSoundCatalogue() {
  AudioClipData catalogue;
  for (SoundName name : kAllSoundNames) catalogue.Add({SoundNameText(name), SoundClipAddress(name)});
  return catalogue;
}
