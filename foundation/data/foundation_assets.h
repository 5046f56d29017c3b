#pragma once
// The foundation's data assets and their decoders for the asset loader. Catalogue entries are in
// data/catalog/foundation.json; each file's "type" names one of the decoders below.
//
//   "GameConfig"           data/config/game_config.json      (game_config_reader.h)
//   "CharacterSO"          data/characters/<name>.json       a playable character
//   "Inventory"            data/items/items.json             the item catalogue
//   "GearCatalogue"        data/gear/gear.json               one GearAsset per slot
//   "PvPSOList"            data/characters/*_opponents.json  opponent builds
//   "GameDataManagerData"  data/config/game_data_manager.json the manager's editor lists
#include <string>
#include <vector>

#include "foundation/core/game_data_manager.h"

namespace engine {
class AssetLoader;
}

struct GearCatalogue {
  std::vector<GearAsset> entries;
};

struct PvpBuildList {
  std::vector<PvpBuild> entries;
};

// GameDataManager's editor lists as they are stored: the character references, and the
// resource paths of the catalogues.
struct GameDataManagerSources {
  std::vector<CharacterAssetRef> characterAssetRef;
  std::string inventory;
  std::string gearAsset;
  std::string pvpBuilds;
  std::string pveBuilds;
  std::string assetLabelReference;
};

// Registers (again, harmlessly) every foundation decoder with the loader.
void RegisterFoundationDecoders(engine::AssetLoader& loader);

// The decoders, for tests and tools: each throws std::runtime_error naming every problem.
std::shared_ptr<CharacterAsset> DecodeCharacterAsset(const std::string& text, const std::string& path);
std::shared_ptr<Inventory> DecodeInventory(const std::string& text, const std::string& path);
std::shared_ptr<GearCatalogue> DecodeGearCatalogue(const std::string& text, const std::string& path);
std::shared_ptr<PvpBuildList> DecodePvpBuildList(const std::string& text, const std::string& path);
std::shared_ptr<GameDataManagerSources> DecodeGameDataManagerSources(const std::string& text, const std::string& path);
