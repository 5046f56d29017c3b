#pragma once
// The registry of the game's data assets: the character assets (loaded by address), the item
// catalogue, the gear catalogue (one GearAsset per slot) and the opponent builds of the arena and
// the campaign. Its lists are editor data (see LoadEditorData). When the player record has
// loaded it loads the hero's character asset and raises OnCharacterAssetLoaded.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "foundation/core/singleton.h"
#include "foundation/data/character_assets.h"
#include "foundation/data/gear.h"
#include "foundation/data/inventory.h"

namespace engine {
class AssetLoader;
}

struct CharacterAssetRef {
  int32_t id = 0;
  std::string assetReference;  // the address of that character's CharacterAsset
};

struct GameDataManagerData {
  std::vector<CharacterAssetRef> characterAssetRef;
  Inventory inventory;
  std::vector<GearAsset> gearAsset;
  std::vector<PvpBuild> pvpBuilds;  // arena opponent builds
  std::vector<PvpBuild> pveBuilds;  // campaign opponent builds
  std::string assetLabelReference;
};

class GameDataManager : public Singleton<GameDataManager> {
 public:
  static constexpr const char* kEditorDataPath = "Foundation/GameDataManager";

  GameDataManager() = default;
  explicit GameDataManager(GameDataManagerData editorData);

  // The editor lists from the built-in resource at `path` and the resources it names; none (with
  // the reasons logged) when any of them fails to load.
  static std::optional<GameDataManagerData> LoadEditorData(engine::AssetLoader& loader,
                                                          const std::string& path = kEditorDataPath);

  const ::Inventory& Inventory() const { return inventory; }
  // None until the hero's asset has loaded.
  const CharacterAsset* UserCharacterAsset() const { return userCharacterAsset.get(); }
  const std::vector<::GearAsset>& GearAsset() const { return gearAsset; }
  const std::vector<::PvpBuild>& PvpBuild() const { return pvpBuilds; }
  const std::vector<::PvpBuild>& PveBuilds() const { return pveBuilds; }

  // The first catalogue entry with the id, or none.
  const ::GearAsset* GetGearAsset(int id) const;
  // The first loaded character asset with the id, or none.
  const CharacterAsset* GetCharacterAsset(int id) const;
  // At once when loaded; otherwise loads every matching reference and calls back for each.
  void GetCharacterAsset(int id, std::function<void(const CharacterAsset&)> callback);

  engine::Event<> OnCharacterAssetLoaded;
  std::function<void(const CharacterAsset&)> OnGetCharacterAssetCallback;  // not used

 protected:
  // Own creation step: waits for the player record to load the hero's asset.
  void Awake() override;

 private:
  void LoadUserCharacterAsset();

  std::vector<CharacterAssetRef> characterAssetRef;
  ::Inventory inventory;
  std::vector<std::shared_ptr<CharacterAsset>> characterAsset;
  std::shared_ptr<CharacterAsset> userCharacterAsset;
  std::string assetLabelReference;
  std::vector<::GearAsset> gearAsset;
  std::vector<::PvpBuild> pvpBuilds;
  std::vector<::PvpBuild> pveBuilds;
};
