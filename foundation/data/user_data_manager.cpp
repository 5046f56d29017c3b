/*
 * Reads, repairs, backs up and writes the player record through the engine's prefs store. Awake
 * only subscribes; the real start is OnConfigLoaded, which reads the record before it sets
 * loaded_, because SaveData refuses to write until then. From there wallet and hero events end in
 * SaveData, which writes at once or, while saveHolds_ is above zero, only sets saveWaiting_ for
 * the last SaveHold to act on. userData is the live record, defaultRecord_ the fallback for what a
 * stored text lacks.
 */
#include "foundation/data/user_data_manager.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/storage/prefs_store.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/number_text.h"
#include "foundation/data/stored_record_bounds.h"
#include "foundation/data/user_data_json.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"

namespace {

constexpr const char* kDecoderType = "UserData";
// A log line stays readable however broken the text is.
constexpr size_t kMaxProblemsListed = 10;

// Adds in 64 bits so that the sum cannot overflow before it is clamped: 2147483000 + 1000 gives
// 2147484000, which comes back as 2147483647. A negative value lowers the total in the same way.
int32_t SaturatingAdd32(int32_t a, int value) {
  return engine::mathf::ClampCast<int32_t>(static_cast<int64_t>(a) + value);
}

// Joins the first ten problems and counts the rest: twelve problems give ten texts and then "; and
// 2 more". An empty list gives an empty text.
std::string ListProblems(const std::vector<std::string>& problems) {
  std::string text;
  for (size_t i = 0; i < problems.size() && i < kMaxProblemsListed; ++i) {
    if (i) text += "; ";
    text += problems[i];
  }
  if (problems.size() > kMaxProblemsListed)
    text += "; and " + FormatInt(static_cast<int64_t>(problems.size() - kMaxProblemsListed)) + " more";
  return text;
}

// Editor data must read cleanly: a problem in the default record is a mistake in data/.
std::shared_ptr<UserData> DecodeDefaultRecord(const std::string& text, const std::string& path) {
  UserDataReading reading = UserDataFromJson(text);
  if (!reading.record || !reading.problems.empty())
    throw std::runtime_error("the default record '" + path +
                             "' does not read cleanly: " + ListProblems(reading.problems));
  return std::make_shared<UserData>(*reading.record);
}

}  // namespace

// Members are initialised in the order they are declared, userData before defaultRecord_, so the
// copy is taken before the argument is moved from. Swapping the two declarations would copy a
// moved-from record.
UserDataManager::UserDataManager(UserData defaultRecord)
    : userData(defaultRecord), defaultRecord_(std::move(defaultRecord)) {}

std::optional<UserData> UserDataManager::LoadDefaultRecord(engine::AssetLoader& loader, const std::string& path) {
  loader.RegisterDecoder<UserData>(kDecoderType, DecodeDefaultRecord);
  auto record = loader.LoadResource<UserData>(path);
  if (!record) return std::nullopt;
  return *record;
}

void UserDataManager::Awake() {
  Singleton<GameConfigManager>::Instance().OnConfigLoaded.Subscribe(this, &UserDataManager::OnConfigLoaded);
  engine().OnApplicationQuit.Subscribe(this, &UserDataManager::SaveAtQuit);
}

void UserDataManager::Update() {
#ifndef NDEBUG
  if (engine().Get<engine::Input>().GetKeyDown(engine::Key::W)) userData.PassStage();
#endif
}

// loaded_ is set before the event, so a listener of OnDataLoaded can save at once; a save asked
// for during the earlier steps is refused.
void UserDataManager::OnConfigLoaded() {
  ReadStoredRecord();
  HookSaving();
  GiveHeroItsConfiguration();
  loaded_ = true;
  OnDataLoaded.Invoke();
}

std::string UserDataManager::BackupKey(int age) {
  return age == 0 ? std::string(USER_DATA_BACKUP) : std::string(USER_DATA_BACKUP) + "_" + FormatInt(age);
}

void UserDataManager::KeepBackup(const std::string& text) {
  engine::PrefsStore& prefs = engine().prefs();
  // The same record met again (a save that keeps failing, say) is already kept.
  if (prefs.HoldsString(BackupKey(0)) && prefs.GetString(BackupKey(0)) == text) return;
  // Works from the oldest down: 3 goes to 4, then 2 to 3, 1 to 2 and 0 to 1. Counting upwards
  // would copy the newest backup over every older one.
  for (int age = kMaxBackups - 1; age > 0; --age) {
    const auto move = [&](const std::string& from, const std::string& to) {
      if (prefs.HoldsString(from))
        prefs.SetString(to, prefs.GetString(from));
      else
        prefs.DeleteKey(to);
    };
    move(BackupKey(age - 1), BackupKey(age));
    move(BackupTimeKey(age - 1), BackupTimeKey(age));
  }
  prefs.SetString(BackupKey(0), text);
  prefs.SetString(BackupTimeKey(0), engine().clock().UtcNow().ToRoundTripString());
  prefs.Save();
}

void UserDataManager::SetAsideOversized() {
  engine::PrefsStore& prefs = engine().prefs();
  bool moved = false;
  // -1 stands for the record itself, 0 to 4 for the backups. A value that is not a text is
  // measured by its JSON text; one of exactly kMaxRecordBytes (1048576) stays.
  for (int age = -1; age < kMaxBackups; ++age) {
    const std::string key = age < 0 ? std::string(USER_DATA) : BackupKey(age);
    const size_t size = prefs.HoldsString(key) ? prefs.GetString(key).size() : prefs.JsonText(key).size();
    if (size <= kMaxRecordBytes) continue;
    if (auto path = prefs.MoveValueAside(key, engine().clock())) {
      moved = true;
      engine::LogError("UserDataManager: \"" + key + "\" holds " + FormatInt(static_cast<int64_t>(size)) +
                       " bytes, more than any record the game writes (" +
                       FormatInt(static_cast<int64_t>(kMaxRecordBytes)) + "); it is set aside in " + *path +
                       (age < 0 ? " and the default record is used" : ""));
    }
  }
  if (moved) prefs.Save();
}

// Leaves userData as the stored record, as the default record or, for an empty text, just as it
// was. SetAsideOversized has to run first, or a huge text would be parsed and copied into the
// backups. USER_DATA is not rewritten here; that waits for the next save.
void UserDataManager::ReadStoredRecord() {
  SetAsideOversized();
  engine::PrefsStore& prefs = engine().prefs();
  if (prefs.HasKey(USER_DATA) && !prefs.HoldsString(USER_DATA)) {
    // The record is a text; anything else under its key is the player's too, so keep it.
    const std::string kept = prefs.JsonText(USER_DATA);
    userData = defaultRecord_;
    KeepBackup(kept);
    engine::LogError(std::string("UserDataManager: the stored record is not a text but ") +
                     (kept.size() > 60 ? kept.substr(0, 60) + "..." : kept) + "; it is kept under \"" +
                     USER_DATA_BACKUP + "\" and the default record is used");
    return;
  }
  const std::string text = prefs.GetString(USER_DATA);
  if (text.empty()) return;  // a first run: the default record, stored at the first save

  UserDataReading reading = UserDataFromJson(text, &defaultRecord_);
  userData = reading.record ? *reading.record : defaultRecord_;
  // Values out of range add to the same problem list, so this comes before the check for an empty
  // list: a record that parsed well but needed a correction is still backed up and reported.
  if (reading.record) BoundStoredValues(userData, StoredLimits(), reading.problems);
  if (reading.problems.empty()) return;

  // The player's text stays on disk beside the record that replaces it.
  KeepBackup(text);
  engine::LogError(
      std::string("UserDataManager: the stored record could not be used whole; its text is kept under \"") +
      USER_DATA_BACKUP + "\" and " +
      (reading.record ? "the default record fills what could not be used" : "the default record is used") + ": " +
      ListProblems(reading.problems));
}

StoredRecordLimits UserDataManager::StoredLimits() const {
  GameConfigManager& config = Singleton<GameConfigManager>::Instance();
  return StoredRecordLimits::From(config.IsLoaded() ? config.gameConfig.get() : nullptr, defaultRecord_);
}

void UserDataManager::HookSaving() {
  if (savingHooked_) return;  // the hooks stay with the record's objects when its values change
  savingHooked_ = true;
  userData.Character.OnValueChange.Subscribe(this, &UserDataManager::OnCharacterValueChange);
  userData.Inventory.OnItemChange.Subscribe(this, &UserDataManager::OnItemChange);
}

// Returns false and leaves the hero as it is while the configuration is not loaded; LoadData takes
// the answer to decide whether saving may start.
bool UserDataManager::GiveHeroItsConfiguration() {
  GameConfigManager& config = Singleton<GameConfigManager>::Instance();
  if (!config.IsLoaded()) return false;
  userData.Character.SetConfig(config.CharacterConfig(), config.GearConfig());
  return true;
}

void UserDataManager::SetUserData(const UserData& value) {
  userData = value;
  // The copied hero carries the other record's configuration links, if any.
  if (loaded_) GiveHeroItsConfiguration();
}

UserDataManager::SaveHold::SaveHold(UserDataManager& manager) : manager_(manager) { ++manager_.saveHolds_; }

// The count drops before SaveData runs, otherwise SaveData would see the hold and only wait again.
// With two nested holds the inner one takes the count from 2 to 1 and returns; the outer one
// reaches 0 and writes if a save was asked for. The manager must outlive the hold, which keeps a
// reference to it.
UserDataManager::SaveHold::~SaveHold() {
  if (--manager_.saveHolds_ > 0 || !manager_.saveWaiting_) return;
  manager_.saveWaiting_ = false;
  manager_.SaveData();
}

// Once saving is hooked, each collected item raises a wallet event that calls SaveData, and under
// the hold that only sets saveWaiting_. Three items thus mean three events but one write, made
// when the hold goes out of scope.
void UserDataManager::CreditReward(const std::vector<GameItem>& items, const std::function<void(UserData&)>& guard) {
  SaveHold hold(*this);
  if (guard) guard(userData);
  userData.Inventory.CollectItem(items);
}

void UserDataManager::SaveData() {
  if (saveHolds_ > 0) {
    saveWaiting_ = true;
    return;
  }
  if (!loaded_) {
    engine::LogError(
        "UserDataManager: nothing saved: the stored record has not been read yet, and saving now would "
        "replace it");
    return;
  }
  const std::string text =
      UserDataToJson(userData, Singleton<GameConfigManager>::Instance().PowerConfig().attributeFactor);
  engine::LogInfo(text);
  engine::PrefsStore& prefs = engine().prefs();
  prefs.SetString(USER_DATA, text);
  if (!prefs.Save()) ReportSaveFailure();
}

void UserDataManager::ReportSaveFailure() {
  // The store has logged why; the player hears of it once, not at every tap. At quit the window
  // is going away and the exit code tells instead.
  if (saveFailureShown_ || quitting_) return;
  saveFailureShown_ = true;
  Singleton<UIManager>::Instance().ShowPopup<Toast>([](Toast& toast) { toast.ShowNoti(kSaveFailedText); });
}

// quitting_ is set first so that a failure of this last save shows no toast. Quitting before the
// record was read skips the save, without the error line SaveData would log.
void UserDataManager::SaveAtQuit() {
  quitting_ = true;
  if (loaded_) SaveData();
}

void UserDataManager::ItemChange(const std::vector<GameItem>& items) { CreditReward(items); }

void UserDataManager::ExpChange(int value) {
  userData.Character.exp = SaturatingAdd32(userData.Character.exp, value);
  OnExpChange.Invoke();
}

void UserDataManager::NpcRewardReceivedChange(int value) {
  userData.npcRewardReceived = SaturatingAdd32(userData.npcRewardReceived, value);
  OnNpcRewardReceivedChange.Invoke();
}

void UserDataManager::TimeLoginChange(const engine::DateTime& value) {
  userData.timeLogin = engine::DateTime::FormatLoginTime(value);
  SaveData();
}

void UserDataManager::UserNameChange(const std::string& value) {
  userData.userName = value;
  SaveData();
  OnUserNameChange.Invoke();
}

void UserDataManager::OnItemChange(const GameItem&) { SaveData(); }

void UserDataManager::OnCharacterValueChange() { SaveData(); }

// A stored record replaces userData, so changes not yet saved are lost. Without a configuration
// loaded_ keeps its value, and while that is false SaveData goes on refusing.
void UserDataManager::LoadData() {
  ReadStoredRecord();
  HookSaving();
  // The record read has a hero without configuration; saving needs it.
  if (GiveHeroItsConfiguration()) loaded_ = true;
  OnDataLoaded.Invoke();
}

// loaded_ is not touched here, so saves from these hooks are still refused until the stored record
// has been read.
void UserDataManager::SetIdCharacterStart(int id) {
  userData.Character.id = id;
  HookSaving();
  if (!soundHooked_) {
    soundHooked_ = true;
    userData.sound.OnStatusChange.Subscribe(*this, [this] { SaveData(); });
  }
  OnDataLoaded.Invoke();
}

void AddUserDataManager(engine::Scene& scene) {
  auto record = UserDataManager::LoadDefaultRecord(scene.engine().Get<engine::AssetLoader>());
  if (!record) engine::LogError("UserDataManager: no default record; the game starts from a new, empty record");
  scene.CreateObject("UserDataManager").AddComponent<UserDataManager>(record ? std::move(*record) : UserData{});
}
