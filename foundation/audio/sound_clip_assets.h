#pragma once
// The sounds' clips as assets: each SoundName's clip (made by the audio module from its recipe)
// loads by address through the asset loader. data/catalog/sounds.json lists the addresses
// "Sounds/<name>", each made by the builder "SoundClip/<name>" registered here.
#include <string>

#include "foundation/audio/audio_clip_data.h"
#include "foundation/audio/sound_name.h"

namespace engine {
class AssetLoader;
class AudioSystem;
}  // namespace engine

// The label every sound clip carries in the catalogue.
inline constexpr const char* kSoundClipLabel = "Sounds";

std::string SoundClipAddress(SoundName name);

// Registers (again, harmlessly) the builder of every SoundName's clip.
void RegisterSoundClipBuilders(engine::AssetLoader& loader, engine::AudioSystem& audio);

// One entry per SoundName: its text and its address.
AudioClipData DefaultSoundCatalogue();
