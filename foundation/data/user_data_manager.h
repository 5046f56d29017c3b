#pragma once
// The manager of the player record. Once the configuration has loaded it reads the record stored
// under "USER_DATA" (or keeps its default record on a first run), hooks saving to the wallet's and
// the hero's changes, hands the hero its configuration and raises OnDataLoaded, which every
// consumer waits for.
//
// The record is saved whenever the wallet or the hero changes, at the daily login (TimeLoginChange),
// on UserNameChange, and when the game quits. Everything else written into the record rides along
// with the next save.
//
// A stored record that cannot be used whole (not a text, not JSON, the wrong shape, a value of the
// wrong kind or range, a missing sub-record, a gear slot outside 0..8) is kept under
// "USER_DATA_BACKUP" and reported in one error line; what could not be used comes from the default
// record. Every such record is kept: the newest under "USER_DATA_BACKUP", the ones before it under
// "USER_DATA_BACKUP_1" (the next newest) up to "USER_DATA_BACKUP_4", each with the UTC time it was
// made under the same key plus "_TIME"; past five the oldest is dropped. A record or backup past
// kMaxRecordBytes is moved to a file of its own beside prefs.json ("prefs.json.USER_DATA-<time>")
// and the default record is used.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/time/date_time.h"
#include "foundation/core/singleton.h"
#include "foundation/data/game_item.h"
#include "foundation/data/stored_record_bounds.h"
#include "foundation/data/user_data.h"

namespace engine {
class AssetLoader;
class Scene;
}  // namespace engine

class UserDataManager : public Singleton<UserDataManager> {
 public:
  static constexpr const char* USER_DATA = "USER_DATA";
  static constexpr const char* USER_DATA_BACKUP = "USER_DATA_BACKUP";
  static constexpr const char* kDefaultRecordPath = "Foundation/DefaultUserData";
  static constexpr int kMaxBackups = 5;
  // A stored record (or backup) longer than this is no record the game wrote (one is a few
  // kilobytes): it is set aside to its own file at start, not read or carried in every save.
  static constexpr size_t kMaxRecordBytes = 1u << 20;
  // The toast shown the first time a save fails during a run.
  static constexpr const char* kSaveFailedText = "Progress could not be saved!";
  // "USER_DATA_BACKUP" for 0 (the newest), "USER_DATA_BACKUP_<n>" for older ones.
  static std::string BackupKey(int age);
  // The key of a backup's time.
  static std::string BackupTimeKey(int age) { return BackupKey(age) + "_TIME"; }

  // Without editor data the default record is a new one (an empty wallet and hero).
  UserDataManager() = default;
  explicit UserDataManager(UserData defaultRecord);

  // The default record from the built-in resource at `path` (the save format); none, with the
  // reasons logged, when it is missing or does not read cleanly.
  static std::optional<UserData> LoadDefaultRecord(engine::AssetLoader& loader,
                                                   const std::string& path = kDefaultRecordPath);

  // The record. Setting it replaces its values; the record's subscribers and save hooks stay.
  UserData& GetUserData() { return userData; }
  const UserData& GetUserData() const { return userData; }
  void SetUserData(const UserData& value);
  // The hero's record (the record's Character).
  UserCharacterData& Hero() { return userData.Character; }
  const UserCharacterData& Hero() const { return userData.Character; }

  // Raised once, when the record is in place and the hero has its configuration.
  engine::Event<> OnDataLoaded;
  engine::Event<> OnExpChange;
  engine::Event<> OnUserNameChange;  // a confirmed name, shown on the home at once
  engine::Event<> OnNpcRewardReceivedChange;
  engine::Event<> OnCharacterChange;        // never raised
  engine::Event<> OnPvEStageChapterChange;  // never raised
  bool isTest = false;                      // read by nothing

  // Writes the record under "USER_DATA" (also to the log) and flushes the store. Refused, with an
  // error log, before the stored record has been read: it would replace the player's record. The
  // first save of a run that fails shows a toast (the store logs each failure).
  void SaveData();
  // Every item into the wallet (one collect and one change event each), saved once: a reward
  // reaches the store whole or not at all.
  void ItemChange(const std::vector<GameItem>& items);

  // While a hold lives, the record's saves wait; when the last hold ends, one save writes
  // everything asked for meanwhile. Holds nest. A kill before that save loses the whole change,
  // never half of it.
  class SaveHold {
   public:
    explicit SaveHold(UserDataManager& manager);
    ~SaveHold();
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;

   private:
    UserDataManager& manager_;
  };
  [[nodiscard]] SaveHold HoldSaves() { return SaveHold(*this); }

  // A reward in one save: `guard` runs first (the state that prevents a second claim: the stage
  // passed, a claim counter, a flag), then every item goes into the wallet, then one save holds it
  // all. Use this for any reward of several items or any reward with a guard.
  void CreditReward(const std::vector<GameItem>& items, const std::function<void(UserData&)>& guard = {});
  // The hero's experience; raises OnExpChange. Saved with the next save.
  void ExpChange(int value);
  // The daily gifts left; raises OnNpcRewardReceivedChange. Saved with the next save.
  void NpcRewardReceivedChange(int value);
  // Stores the login time in the culture-free login form, then saves.
  void TimeLoginChange(const engine::DateTime& value);
  void UserNameChange(const std::string& value);

  // Save hooks of the wallet and the hero.
  void OnItemChange(const GameItem& item);
  void OnCharacterValueChange();

  // Reads the stored record again (an empty store keeps the record in memory), hooks saving and
  // raises OnDataLoaded. Nothing calls it.
  void LoadData();
  // Gives the hero that id, hooks saving (the sound switches too) and raises OnDataLoaded.
  // Nothing calls it.
  void SetIdCharacterStart(int id);

  // True once the stored record has been read and the hero has its configuration.
  bool IsLoaded() const { return loaded_; }

 protected:
  // Own creation step: waits for the configuration, and saves at quit.
  void Awake() override;
  // Debug builds: W moves the campaign one stage on (not saved by itself).
  void Update() override;

 private:
  void OnConfigLoaded();
  // Replaces the record by the stored one; an empty store keeps it.
  void ReadStoredRecord();
  // Moves each oversized record and backup out of the store into a file of its own.
  void SetAsideOversized();
  // Keeps an unusable stored record as the newest backup, on disk at once.
  void KeepBackup(const std::string& text);
  // The ranges stored values are read into (those of any configuration before it has loaded).
  StoredRecordLimits StoredLimits() const;
  void HookSaving();
  bool GiveHeroItsConfiguration();
  void SaveAtQuit();
  void ReportSaveFailure();

  UserData userData;       // the default record until the stored one is read
  UserData defaultRecord_;  // fills what a stored record lacks
  bool loaded_ = false;
  int saveHolds_ = 0;
  bool saveWaiting_ = false;
  bool savingHooked_ = false;
  bool soundHooked_ = false;
  bool saveFailureShown_ = false;
  bool quitting_ = false;
};

// Puts the manager in the game scene with the default record from data/ (a new, empty record when
// that fails to load; the reason is logged). Call inside the scene's build scope, beside
// AddFoundationManagers.
void AddUserDataManager(engine::Scene& scene);
