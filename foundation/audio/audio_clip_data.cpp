/*
 * Key lookup by linear scan; the pointer returned aims into the vector, so Add or Clear can
 * invalidate it.
 */
#include "foundation/audio/audio_clip_data.h"

const AudioClipAsset* AudioClipData::GetItem(const std::string& name) const {
  for (const AudioClipAsset& asset : audioClipAssets)
    if (asset.key == name) return &asset;
  return nullptr;
}
