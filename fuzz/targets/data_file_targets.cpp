// The readers of the game's data files on any text: the configuration, the asset catalogue,
// sprites, skeletons, sound recipes and the battle map. A bad file is the reader's own clear
// error and is skipped; nothing crashes, throws out of the reader or recurses without bound.
#include <filesystem>

#include "battle/flow/battle_map_data.h"
#include "engine/animation/skeleton_data_reader.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/clip_recipe.h"
#include "engine/render/sprite_library.h"
#include "foundation/data/game_config_reader.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzGameConfig(const uint8_t* data, size_t size) {
  GameConfigProblems problems;
  std::shared_ptr<GameConfig> config = ReadGameConfig(std::string(Text(data, size)), problems);
  Check(config != nullptr || !problems.errors.empty(), "a refused configuration names no error");
  if (config) Check(CheckGameConfig(*config).empty(), "an accepted configuration breaks the checked rules");
  return 0;
}

int FuzzAssetCatalogue(const uint8_t* data, size_t size) {
  engine::AssetCatalogue catalogue;
  catalogue.AddFile("fuzz.json", std::string(Text(data, size)));
  for (const auto* entry : catalogue.ResourcesIn("")) Check(catalogue.FindResource(entry->key) == entry, "lost resource");
  return 0;
}

int FuzzSprites(const uint8_t* data, size_t size) {
  static const std::string empty = [] {
    const std::string dir = ScratchDir() + "/sprites";
    std::filesystem::create_directories(dir);
    return dir;
  }();
  engine::render::SpriteLibrary library(empty);
  const int added = library.LoadText(Text(data, size), "fuzz.json");
  Check(added >= 0 && static_cast<size_t>(added) == library.size(), "the sprites counted are not the sprites kept");
  return 0;
}

int FuzzSkeletons(const uint8_t* data, size_t size) {
  for (const auto& skeleton : engine::animation::ParseSkeletons(Text(data, size), "fuzz.json"))
    Check(!skeleton.name.empty(), "a skeleton without a name was kept");
  return 0;
}

int FuzzSoundRecipes(const uint8_t* data, size_t size) {
  engine::ParseClipRecipes(Text(data, size), "fuzz.json");
  return 0;
}

int FuzzBattleMap(const uint8_t* data, size_t size) {
  ParseBattleMap(Text(data, size), "fuzz.json");
  return 0;
}

}  // namespace fuzz
