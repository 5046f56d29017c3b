#pragma once
// The sound catalogue: which address each sound's clip loads from.
#include <string>
#include <vector>

struct AudioClipAsset {
  std::string key;   // a SoundName text
  std::string path;  // the clip's address
};

class AudioClipData {
 public:
  AudioClipData() = default;
  explicit AudioClipData(std::vector<AudioClipAsset> assets) : audioClipAssets(std::move(assets)) {}

  // The first entry with that key, or null.
  const AudioClipAsset* GetItem(const std::string& name) const;
  void Clear() { audioClipAssets.clear(); }
  void Add(AudioClipAsset asset) { audioClipAssets.push_back(std::move(asset)); }
  const std::vector<AudioClipAsset>& assets() const { return audioClipAssets; }

 private:
  std::vector<AudioClipAsset> audioClipAssets;
};
