#pragma once
// The registry of the game's data assets: the character assets (loaded by address), the item
// catalogue, the gear catalogue (one GearSO per slot) and the opponent builds of the arena and
// the campaign. Its lists are editor data (see LoadEditorData). When the player record has
// loaded it loads the hero's character asset and raises OnCharacterSOLoaded.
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

struct CharacterSORef {
  int32_t id = 0;
  std::string assetReference;  // the address of that character's CharacterSO
};

struct GameDataManagerData {
  std::vector<CharacterSORef> characterSORef;
  Inventory inventory;
  std::vector<GearSO> gearSO;
  std::vector<PvPSO> pvPSOs;  // arena opponent builds
  std::vector<PvPSO> pvESOs;  // campaign opponent builds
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
  const CharacterSO* UserCharacterSO() const { return userCharacterSO.get(); }
  const std::vector<::GearSO>& GearSO() const { return gearSO; }
  const std::vector<::PvPSO>& PvPSO() const { return pvPSOs; }
  const std::vector<::PvPSO>& PvESO() const { return pvESOs; }
  const std::vector<CharacterSORef>& CharacterReferences() const { return characterSORef; }

  // The first catalogue entry with the id, or none.
  const ::GearSO* GetGearSO(int id) const;
  // The first loaded character asset with the id, or none.
  const CharacterSO* GetCharacterSO(int id) const;
  // At once when loaded; otherwise loads every matching reference and calls back for each.
  void GetCharacterSO(int id, std::function<void(const CharacterSO&)> callback);

  engine::Event<> OnCharacterSOLoaded;
  std::function<void(const CharacterSO&)> OnGetCharacterSOcallback;  // not used

 protected:
  // Own creation step: waits for the player record to load the hero's asset.
  void Awake() override;

 private:
  void LoadUserCharacterSO();

  std::vector<CharacterSORef> characterSORef;
  ::Inventory inventory;
  std::vector<std::shared_ptr<CharacterSO>> characterSO;
  std::shared_ptr<CharacterSO> userCharacterSO;
  std::string assetLabelReference;
  std::vector<::GearSO> gearSO;
  std::vector<::PvPSO> pvPSOs;
  std::vector<::PvPSO> pvESOs;
};
