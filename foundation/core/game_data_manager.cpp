#include "foundation/core/game_data_manager.h"

#include "engine/assets/asset_loader.h"
#include "engine/core/log.h"
#include "foundation/data/foundation_assets.h"
#include "foundation/data/number_text.h"
#include "foundation/data/user_data_manager.h"

GameDataManager::GameDataManager(GameDataManagerData editorData)
    : characterSORef(std::move(editorData.characterSORef)),
      inventory(std::move(editorData.inventory)),
      assetLabelReference(std::move(editorData.assetLabelReference)),
      gearSO(std::move(editorData.gearSO)),
      pvPSOs(std::move(editorData.pvPSOs)),
      pvESOs(std::move(editorData.pvESOs)) {}

std::optional<GameDataManagerData> GameDataManager::LoadEditorData(engine::AssetLoader& loader,
                                                                  const std::string& path) {
  RegisterFoundationDecoders(loader);
  auto sources = loader.LoadResource<GameDataManagerSources>(path);
  if (!sources) return std::nullopt;
  auto items = loader.LoadResource<::Inventory>(sources->inventory);
  auto gear = loader.LoadResource<GearCatalogue>(sources->gearSO);
  auto arena = loader.LoadResource<PvPSOList>(sources->pvPSOs);
  auto campaign = loader.LoadResource<PvPSOList>(sources->pvESOs);
  if (!items || !gear || !arena || !campaign) {
    engine::LogError("GameDataManager: its editor data '" + path + "' names a resource that did not load");
    return std::nullopt;
  }
  GameDataManagerData data;
  data.characterSORef = sources->characterSORef;
  data.inventory = *items;
  data.gearSO = gear->entries;
  data.pvPSOs = arena->entries;
  data.pvESOs = campaign->entries;
  data.assetLabelReference = sources->assetLabelReference;
  return data;
}

void GameDataManager::Awake() {
  auto self = RefAs<GameDataManager>();
  Singleton<UserDataManager>::Instance().OnDataLoaded.Subscribe([self] {
    if (self) self->LoadUserCharacterSO();
  });
}

void GameDataManager::LoadUserCharacterSO() {
  const int32_t heroId = Singleton<UserDataManager>::Instance().Hero().id;
  for (const auto& ref : characterSORef) {
    if (ref.id != heroId) continue;
    const std::string address = ref.assetReference;
    auto handle = engine().Get<engine::AssetLoader>().LoadAsync<CharacterSO>(address);
    auto self = RefAs<GameDataManager>();
    handle.Completed().Subscribe([self, address](const engine::AssetHandle<CharacterSO>& done) {
      if (!self) return;
      if (done.Status() != engine::AsyncOperationStatus::Succeeded || !done.Result()) {
        engine::LogError("Cannot load Asset: " + address + " (" + done.OperationException() + ")");
        return;
      }
      self->characterSO.push_back(done.Result());
      self->userCharacterSO = done.Result();
      self->OnCharacterSOLoaded.Invoke();
    });
    return;
  }
  engine::LogError("GameDataManager: no character asset is listed for the hero's id " + FormatInt(heroId));
}

const GearSO* GameDataManager::GetGearSO(int id) const {
  for (const auto& entry : gearSO)
    if (entry.ID() == id) return &entry;
  return nullptr;
}

const CharacterSO* GameDataManager::GetCharacterSO(int id) const {
  for (const auto& entry : characterSO)
    if (entry->id == id) return entry.get();
  return nullptr;
}

void GameDataManager::GetCharacterSO(int id, std::function<void(const CharacterSO&)> callback) {
  if (const CharacterSO* loaded = GetCharacterSO(id)) {
    if (callback) callback(*loaded);
    return;
  }
  for (const auto& ref : characterSORef) {
    if (ref.id != id) continue;
    auto handle = engine().Get<engine::AssetLoader>().LoadAsync<CharacterSO>(ref.assetReference);
    auto self = RefAs<GameDataManager>();
    handle.Completed().Subscribe([self, callback](const engine::AssetHandle<CharacterSO>& done) {
      if (!self || done.Status() != engine::AsyncOperationStatus::Succeeded || !done.Result()) return;
      self->characterSO.push_back(done.Result());
      if (callback) callback(*done.Result());
    });
  }
}
