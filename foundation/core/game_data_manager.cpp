/*
 * Fills the manager's catalogues and build lists from editor data, and finds gear and character
 * assets by id. LoadEditorData reads a source record first, then the resources it names, and
 * returns them in the form the constructor takes. Awake hooks the player record's loaded event,
 * which starts the asynchronous load of the hero's asset. That load and the callback lookup both
 * append to characterAsset, which later lookups by id search before anything is loaded again.
 */
#include "foundation/core/game_data_manager.h"

#include "engine/assets/asset_loader.h"
#include "engine/log/log.h"
#include "foundation/data/foundation_assets.h"
#include "foundation/data/number_text.h"
#include "foundation/data/user_data_manager.h"

GameDataManager::GameDataManager(GameDataManagerData editorData)
    : characterAssetRef(std::move(editorData.characterAssetRef)),
      inventory(std::move(editorData.inventory)),
      assetLabelReference(std::move(editorData.assetLabelReference)),
      gearAsset(std::move(editorData.gearAsset)),
      pvpBuilds(std::move(editorData.pvpBuilds)),
      pveBuilds(std::move(editorData.pveBuilds)) {}

std::optional<GameDataManagerData> GameDataManager::LoadEditorData(engine::AssetLoader& loader,
                                                                  const std::string& path) {
  // The decoders are registered before the first typed load below, which depends on them.
  RegisterFoundationDecoders(loader);
  auto sources = loader.LoadResource<GameDataManagerSources>(path);
  if (!sources) return std::nullopt;
  auto items = loader.LoadResource<::Inventory>(sources->inventory);
  auto gear = loader.LoadResource<GearCatalogue>(sources->gearAsset);
  auto arena = loader.LoadResource<PvpBuildList>(sources->pvpBuilds);
  auto campaign = loader.LoadResource<PvpBuildList>(sources->pveBuilds);
  // One missing resource rejects the whole set, so a caller gets either four filled catalogues or
  // nothing.
  if (!items || !gear || !arena || !campaign) {
    engine::LogError("GameDataManager: its editor data '" + path + "' names a resource that did not load");
    return std::nullopt;
  }
  GameDataManagerData data;
  data.characterAssetRef = sources->characterAssetRef;
  data.inventory = *items;
  data.gearAsset = gear->entries;
  data.pvpBuilds = arena->entries;
  data.pveBuilds = campaign->entries;
  data.assetLabelReference = sources->assetLabelReference;
  return data;
}

void GameDataManager::Awake() {
  Singleton<UserDataManager>::Instance().OnDataLoaded.Subscribe(this, &GameDataManager::LoadUserCharacterAsset);
}

void GameDataManager::LoadUserCharacterAsset() {
  // The id is read when the event arrives, not in Awake, because the hero is known only once the
  // record has loaded.
  const int32_t heroId = Singleton<UserDataManager>::Instance().Hero().id;
  for (const auto& ref : characterAssetRef) {
    if (ref.id != heroId) continue;
    const std::string address = ref.assetReference;
    auto handle = engine().Get<engine::AssetLoader>().LoadAsync<CharacterAsset>(address);
    handle.Completed().Subscribe(*this, [this, address](const engine::AssetHandle<CharacterAsset>& done) {
      // A null result counts as a failure too. This keeps null pointers out of characterAsset,
      // whose entries GetCharacterAsset dereferences unchecked.
      if (done.Status() != engine::AsyncOperationStatus::Succeeded || !done.Result()) {
        engine::LogError("Cannot load Asset: " + address + " (" + done.OperationException() + ")");
        return;
      }
      characterAsset.push_back(done.Result());
      // Set before the event is raised, so that listeners already find the asset through
      // UserCharacterAsset.
      userCharacterAsset = done.Result();
      OnCharacterAssetLoaded.Invoke();
    });
    // The first reference with the hero's id ends the search; the error below is reached only when
    // none matches.
    return;
  }
  engine::LogError("GameDataManager: no character asset is listed for the hero's id " + FormatInt(heroId));
}

// The pointer leads into gearAsset itself, so it holds only while that list is unchanged.
const GearAsset* GameDataManager::GetGearAsset(int id) const {
  for (const auto& entry : gearAsset)
    if (entry.ID() == id) return &entry;
  return nullptr;
}

// The list holds shared pointers, so a returned asset stays where it is when later loads make the
// list grow.
const CharacterAsset* GameDataManager::GetCharacterAsset(int id) const {
  for (const auto& entry : characterAsset)
    if (entry->id == id) return entry.get();
  return nullptr;
}

// The callback runs inside this call when the asset is already loaded, and later from the load's
// completion otherwise. An unlisted id or a failed load brings no callback.
void GameDataManager::GetCharacterAsset(int id, std::function<void(const CharacterAsset&)> callback) {
  if (const CharacterAsset* loaded = GetCharacterAsset(id)) {
    if (callback) callback(*loaded);
    return;
  }
  for (const auto& ref : characterAssetRef) {
    if (ref.id != id) continue;
    auto handle = engine().Get<engine::AssetLoader>().LoadAsync<CharacterAsset>(ref.assetReference);
    handle.Completed().Subscribe(*this, [this, callback](const engine::AssetHandle<CharacterAsset>& done) {
      if (done.Status() != engine::AsyncOperationStatus::Succeeded || !done.Result()) return;
      characterAsset.push_back(done.Result());
      if (callback) callback(*done.Result());
    });
  }
}
