/*
 * Builds the addresses of a level's two assets and gives the loader a decoder for each type, so
 * that a file's text goes through the checking readers as it is decoded.
 */
#include "MiniGame/OneLine/level_assets.h"

#include <memory>

#include "MiniGame/OneLine/level_data.h"
#include "engine/assets/asset_loader.h"

namespace OneLine {

std::string DotLayoutAddress(int number) { return "OneLineDotLayout" + std::to_string(number); }
std::string LevelAddress(int number) { return "OneLineLevel_" + std::to_string(number); }

void RegisterLevelAssets(engine::AssetLoader& loader) {
  loader.RegisterDecoder<DotLayout>("OneLineDotLayout", [](const std::string& text, const std::string& path) {
    return std::make_shared<DotLayout>(ReadDotLayout(text, path));
  });
  loader.RegisterDecoder<LevelRecord>("OneLineLevel", [](const std::string& text, const std::string& path) {
    return std::make_shared<LevelRecord>(ReadLevelRecord(text, path));
  });
}

// With no labelled asset this is 0, which AssetNumber turns into level number 1.
int LevelCount(const engine::AssetLoader& loader) {
  return static_cast<int>(loader.catalogue().AssetsWithLabel(kLevelLabel).size());
}

}  // namespace OneLine
