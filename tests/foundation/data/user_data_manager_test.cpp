// The record's manager in the game's own start-up: the stored record (or the default one) read
// once the configuration is in, the order of what follows, what saves and what waits for the next
// save, and the stored texts that cannot be used whole.
#include "foundation/data/user_data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/input/input.h"
#include "engine/json/json_reader.h"
#include "engine/platform/headless_host.h"
#include "engine/services/analytics_service.h"
#include "engine/storage/prefs_store.h"
#include "engine/time/clock.h"
#include "foundation/core/foundation_managers.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_json.h"
#include "tests/foundation/foundation_test_support.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

// Trailing line breaks are dropped so that the text equals, byte for byte, what the game saves for
// the same record.
std::string DefaultText() {
  std::string text = ShippedFile("config/default_user_data.json");
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The default record's text with one piece replaced.
std::string DefaultWith(const std::string& from, const std::string& to) {
  std::string text = DefaultText();
  // Only the first occurrence is replaced, so `from` has to be long enough to single out the field
  // meant.
  const size_t at = text.find(from);
  // Without this check a change of the shipped data would leave the text as it was, and a test
  // could pass on an undamaged record.
  if (at == std::string::npos) throw std::logic_error("the default record has no " + from);
  return text.replace(at, from.size(), to);
}

// Counts rather than merely finds, because the tests care that a damaged record gives one error
// line and not several.
int ErrorsOf(const engine::LogCapture& log, const std::string& who) {
  int n = 0;
  for (const auto& r : log.Records())
    n += r.level == engine::LogLevel::Error && r.message.find(who) != std::string::npos;
  return n;
}

// Gives the first match only, or an empty text. Callers check the count with ErrorsOf beforehand
// or use the text as a failure message.
std::string ErrorText(const engine::LogCapture& log, const std::string& who) {
  for (const auto& r : log.Records())
    if (r.level == engine::LogLevel::Error && r.message.find(who) != std::string::npos) return r.message;
  return "";
}

// The saves made while it lives: every save logs the record's text.
int SavesIn(const engine::LogCapture& log) {
  // rfind with position 0 compares just the start of the message. A record's text begins with its
  // "Inventory" key, which tells it from other Info lines.
  int n = 0;
  for (const auto& r : log.Records())
    n += r.level == engine::LogLevel::Info && r.message.rfind("{\"Inventory\":", 0) == 0;
  return n;
}

// Runs the real managers on a directory of its own. Boot builds engine, host and scene, Load steps
// until the record is in, and Shutdown ends the run but leaves the files, so calling Boot again
// plays the next launch on the same store.
class UserDataManagerTest : public ::testing::Test {
 protected:
  ~UserDataManagerTest() override { Shutdown(); }

  // The host was built on the engine and goes first. Calling this twice is harmless, since
  // resetting an empty pointer does nothing; the loops below rely on that before their first Boot.
  void Shutdown() {
    host.reset();
    engine.reset();
  }

  // The game's managers on the data directory, with `stored` under "USER_DATA" as a previous run
  // left it; `more` adds objects to the scene.
  void Boot(const std::optional<std::string>& stored = std::nullopt,
            const std::function<void(engine::Scene&)>& more = {}, const std::filesystem::path& saveDir = {}) {
    // The save directory is the temporary one unless a test names another. The data root is set
    // only when a test has made its own copy of the data.
    engine::EngineConfig config;
    config.saveDir = saveDir.empty() ? dir.string() : saveDir.string();
    if (!dataRoot.empty()) config.dataRoot = dataRoot.string();
    engine = std::make_unique<engine::Engine>(config);
    // Replaced before any manager exists, so the managers work with a clock that does not follow
    // real time and a stored backup time can be compared exactly.
    engine->SetClock(std::make_unique<engine::ManualClock>());
    // The text goes to disk before the managers are built, as if an earlier run had saved it.
    // Passing no text differs from passing an empty one: it leaves whatever the directory already
    // holds.
    if (stored) {
      engine->prefs().SetString(UserDataManager::USER_DATA, *stored);
      engine->prefs().Save();
    }
    host = std::make_unique<engine::HeadlessHost>(*engine);
    {
      engine::Scene& scene = engine->scene();
      // The inner block ends the build scope before the manager is used below. `more` runs last,
      // so a test's own objects are created after the managers.
      engine::BuildScope build(scene);
      AddFoundationManagers(scene);
      AddUserDataManager(scene);
      if (more) more(scene);
    }
    // Starts again at 0 for each launch, so a test that boots several times can expect 1 after
    // each Load.
    loadedCount = 0;
    manager().OnDataLoaded.Subscribe([this] { ++loadedCount; });
  }
  void Load() {
    // The second argument bounds the wait. A failed ASSERT leaves this helper only and not the
    // calling test, which then goes on with an unloaded record.
    ASSERT_TRUE(host->StepUntil([&] { return manager().IsLoaded(); }, 30));
  }

  // Looked up at each call, because a new Boot replaces the manager. The same goes for the
  // reference that record() returns.
  UserDataManager& manager() { return Singleton<UserDataManager>::Instance(); }
  UserData& record() { return manager().GetUserData(); }

  // prefs.json as it is on disk.
  std::string StoredFile() const {
    // Looks in the temporary directory itself, so it does not serve a test that gives Boot another
    // save directory.
    std::ifstream in(dir.path() / "prefs.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::optional<std::string> Stored(const char* key) const {
    // Goes through the file and not the engine's prefs in memory, so a value counts as stored only
    // once it is on disk. A missing file reads as an empty text, which is not JSON and gives
    // nullopt, as a missing key does.
    auto document = engine::ParseJson(StoredFile());
    if (!document || !document->is_object() || !document->contains(key)) return std::nullopt;
    return engine::ReadString((*document)[key]);
  }
  // The stored record, read back.
  UserData StoredRecord() const {
    // Checks while it reads: a stored record that gives any problem fails the test. With nothing
    // stored it throws, as there would be no record to compare.
    auto text = Stored(UserDataManager::USER_DATA);
    if (!text) throw std::logic_error("nothing stored");
    UserDataReading reading = UserDataFromJson(*text);
    EXPECT_TRUE(reading.problems.empty()) << ::testing::PrintToString(reading.problems);
    return reading.record ? *reading.record : UserData();
  }

  test_support::TempDir dir{"ht-record"};  // first, so it outlives the engine saving into it
  // Has to be set before Boot, which hands it to the engine.
  std::filesystem::path dataRoot;  // empty: the shipped data
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::HeadlessHost> host;
  int loadedCount = 0;
};

TEST_F(UserDataManagerTest, AFirstRunKeepsTheDefaultRecordAndStoresItAtTheFirstWalletChange) {
  engine::LogCapture log;
  Boot();
  Load();
  EXPECT_EQ(loadedCount, 1);
  EXPECT_EQ(ErrorsOf(log, "UserDataManager"), 0);
  EXPECT_EQ(record().Inventory.GetValue(ItemKey::Gold), 1000);
  EXPECT_FALSE(Stored(UserDataManager::USER_DATA));  // loading writes nothing

  // A wallet change saves at once. Comparing the whole text shows that the step from 1000 to 1010
  // gold is the one difference from the shipped record.
  manager().ItemChange({GameItem(ItemKey::Gold, 10)});
  EXPECT_EQ(Stored(UserDataManager::USER_DATA),
            DefaultWith("{\"key\":0,\"amount\":1000}", "{\"key\":0,\"amount\":1010}"));
  // A backup is kept for a text that could not be used; a first run has none.
  EXPECT_FALSE(Stored(UserDataManager::USER_DATA_BACKUP));
  // Ten more frames must not announce the record a second time.
  host->Step(10);
  EXPECT_EQ(loadedCount, 1);
}

// Subscribes to the record's event in its first-enable step, as the sound manager, the arena
// tickets and the home screen do, and notes what it finds when the event comes.
class FirstEnableListener : public engine::Component {
 public:
  std::string name;
  // The test sets these pointers right after adding the component. The handler uses them when the
  // event comes, so what they point to has to outlive the load.
  std::vector<std::string>* calls = nullptr;
  engine::LogCapture* log = nullptr;

 protected:
  void Start() override {
    // Subscribing this late still works because the record waits for the configuration, which is
    // not in by the first frame.
    Singleton<UserDataManager>::Instance().OnDataLoaded.Subscribe([this] {
      UserDataManager& m = Singleton<UserDataManager>::Instance();
      // The entry starts with what should be seen and gains a suffix for each step that had not
      // been done when the event came. An entry without suffix means the start-up order was kept.
      std::string entry = name + " sees hero " + std::to_string(m.Hero().id);
      // The data manager subscribed at creation: its handler has run already.
      if (!log->ContainsError("no character asset is listed for the hero's id 42"))
        entry += ", before the data manager";
      if (!m.Hero().HasConfig()) entry += ", without configuration";
      // Looks for the manager's own handler in the event: without it a wallet change made by this
      // listener would not be saved.
      if (!m.GetUserData().Inventory.OnItemChange.Contains(&m, &UserDataManager::OnItemChange))
        entry += ", unsaved wallet";
      if (!m.Hero().OnValueChange.Contains(&m, &UserDataManager::OnCharacterValueChange)) entry += ", unsaved hero";
      calls->push_back(entry);
    });
  }
};

TEST_F(UserDataManagerTest, ABrokenDefaultRecordIsReportedAndTheGameStillStarts) {
  // A copy of the shipped data whose default record lacks its sound switches.
  dataRoot = dir.path() / "data";
  // The shipped data stays untouched: its folders are copied into the temporary directory and just
  // the copy is damaged.
  const std::filesystem::path shipped = std::filesystem::path(HT_SOURCE_DIR) / "data";
  std::filesystem::create_directories(dataRoot);
  for (const char* folder : {"catalog", "config", "characters", "gear", "items"})
    std::filesystem::copy(shipped / folder, dataRoot / folder, std::filesystem::copy_options::recursive);
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before Boot reads it. The removed piece begins with its comma, which keeps the text valid
  // JSON.
  std::ofstream(dataRoot / "config/default_user_data.json")
      << DefaultWith(",\"sound\":{\"music\":true,\"sound\":true,\"SoundStatus\":true,\"MusicStatus\":true}", "");
  engine::LogCapture log;
  // Saves go to a sub-directory of their own, apart from the copied data.
  Boot(std::nullopt, {}, dir.path() / "save");
  Load();
  EXPECT_EQ(loadedCount, 1);
  // The same failure is reported in stages: the resource that did not load, the missing sub-record
  // that caused it, and the manager left without a default.
  EXPECT_TRUE(log.ContainsError("Resource 'Foundation/DefaultUserData' failed to load"));
  EXPECT_TRUE(log.ContainsError("sound: missing"));
  EXPECT_TRUE(log.ContainsError("UserDataManager: no default record"));
  // With neither a stored nor a default record, the game runs on a blank one with an empty wallet.
  EXPECT_TRUE(record().Inventory.items.empty());
}

TEST_F(UserDataManagerTest, TheStartUpRunsTheDataManagerThenTheFirstEnableSubscribersInOrder) {
  engine::LogCapture log;
  std::vector<std::string> calls;
  Boot(DefaultWith("\"Character\":{\"id\":1,", "\"Character\":{\"id\":42,"), [&](engine::Scene& scene) {
    // The objects are created in the order in which they are expected to be told, since each
    // subscribes in its own Start. Hero id 42 has no character asset, and the resulting error
    // marks that the data manager's handler ran.
    for (const char* name : {"sound", "tickets", "home"}) {
      auto& listener = scene.CreateObject(name).AddComponent<FirstEnableListener>();
      listener.name = name;
      listener.calls = &calls;
      listener.log = &log;
    }
  });
  host->Step();  // first-enable steps; the configuration is still on its way
  // One frame is enough for the Start steps but not for the configuration, so the listeners are in
  // place before the event.
  EXPECT_FALSE(Singleton<GameConfigManager>::Instance().IsLoaded());
  EXPECT_TRUE(calls.empty());
  Load();
  // The texts are compared whole, so any suffix added by the listener fails the test.
  EXPECT_EQ(calls, (std::vector<std::string>{"sound sees hero 42", "tickets sees hero 42", "home sees hero 42"}));
  EXPECT_EQ(loadedCount, 1);
  // Hooked first, the save sees a wallet change before any view does.
  std::optional<std::string> storedWhenViewRan;
  // This handler joins after the manager's own and reads the file from inside the event. Finding
  // the new amount there shows that the save came first.
  record().Inventory.OnItemChange.Subscribe(
      [&](const GameItem&) { storedWhenViewRan = Stored(UserDataManager::USER_DATA); });
  // Goes straight to the inventory, not through the manager's ItemChange: the save hangs on the
  // inventory's event. Gem is key 3 and goes from 50 to 51.
  record().Inventory.CollectItem(GameItem(ItemKey::Gem, 1));
  ASSERT_TRUE(storedWhenViewRan);
  EXPECT_NE(storedWhenViewRan->find("{\"key\":3,\"amount\":51}"), std::string::npos);
}

TEST_F(UserDataManagerTest, AStoredTextThatCannotBeUsedWholeIsKeptAndReportedOnce) {
  // Two pieces of gear, one in slot 2 and one in slot 9, to show that the second is left out
  // without taking the first along.
  const std::string gears =
      "\"gears\":[{\"id\":2,\"level\":1,\"tier\":1,\"itemAttribute\":{\"data\":[]}},"
      "{\"id\":9,\"level\":1,\"tier\":1,\"itemAttribute\":{\"data\":[]}}]";
  // Ends with its comma, so replacing the piece with nothing leaves valid JSON.
  const std::string saveAuto =
      "\"userDataSaveAuto\":{\"foodAmount\":0,\"rarityAuto\":-1,\"attributeAuto11\":19,"
      "\"attributeAuto12\":19,\"RarityNumber\":-1},";
  // `stored` is the text found at start-up, `problem` a part of the error line it must cause, and
  // `check` looks at the record in play afterwards.
  struct Case {
    const char* name;
    std::string stored;
    const char* problem;  // null: nothing to report
    std::function<void(const UserData&)> check;
  };
  // The mark of a text given up whole: stage and gold are the default record's. The array case
  // names stage 40, which must not get through.
  auto isDefault = [](const UserData& r) {
    EXPECT_EQ(r.currentStage, 1);
    EXPECT_EQ(r.Inventory.GetValue(ItemKey::Gold), 1000);
  };
  // The damage falls in three grades: the whole text unusable, one sub-record replaced by the
  // default record's, or one field replaced or bounded while the rest stays the player's.
  const Case cases[] = {
      {"empty text", "", nullptr, isDefault},
      {"not JSON", "{\"Inventory\": {\"items\": [", "(text): not JSON", isDefault},
      {"not an object", "[{\"currentStage\": 40}]", "(text): expected a JSON object, got an array", isDefault},
      {"a sub-record of the wrong kind",
       DefaultWith("\"sound\":{\"music\":true,\"sound\":true,\"SoundStatus\":true,\"MusicStatus\":true}",
                   "\"sound\":\"on\""),
       "sound: expected an object, got \"on\"; the default record's is used",
       [](const UserData& r) {
         EXPECT_TRUE(r.sound.music);
         EXPECT_TRUE(r.sound.sound);
       }},
      {"a string where a number belongs",
       DefaultWith("\"rankTower\":100000,\"levelFigure\":0", "\"rankTower\":\"500\",\"levelFigure\":3"),
       "rankTower: expected a 32-bit integer, got \"500\"; the default record's value is used",
       [](const UserData& r) {
         // A number inside quotes is not converted: 500 is dropped, and the rank comes from the
         // default record.
         EXPECT_EQ(r.rankTower, 100000);
         EXPECT_EQ(r.levelFigure, 3);  // the rest of the record is the player's
       }},
      {"a number too big for a 32-bit field", DefaultWith("\"currentStage\":1,", "\"currentStage\":2147483648,"),
       "currentStage: expected a 32-bit integer, got 2147483648",
       [](const UserData& r) { EXPECT_EQ(r.currentStage, 1); }},
      {"a missing sub-record", DefaultWith(saveAuto, ""), "userDataSaveAuto: missing; the default record's is used",
       [](const UserData& r) {
         // The missing part is filled from the default record, not from a new UserData, whose
         // wanted kind would be ATK rather than NONE.
         EXPECT_EQ(r.userDataSaveAuto.rarityAuto, -1);
         EXPECT_EQ(r.userDataSaveAuto.attributeAuto11, IAttribute::NONE);
       }},
      {"a null hero", "{\"Character\":null,\"currentStage\":6}", "Character: null; the default record's is used",
       [](const UserData& r) {
         // This text names just a null hero and a stage. The hero comes from the default record,
         // and the stage is still the player's 6.
         EXPECT_EQ(r.Character.id, 1);
         EXPECT_EQ(r.Character.viewAttribute.GetValue(IAttribute::HP), 1000.0f);
         EXPECT_EQ(r.currentStage, 6);
       }},
      {"a gear slot outside 0..8", DefaultWith("\"gears\":[]", gears),
       "Character.gears[1].id: gear slot 9 is outside 0..8; the gear is left out",
       [](const UserData& r) {
         ASSERT_EQ(r.Character.gears.size(), 1u);
         EXPECT_EQ(r.Character.gears[0].id, 2);
       }},
      {"a negative amount", DefaultWith("{\"key\":0,\"amount\":1000}", "{\"key\":0,\"amount\":-5}"),
       "Inventory.items[0].amount: -5 is below 0; 0 is used",
       [](const UserData& r) { EXPECT_EQ(r.Inventory.GetValue(ItemKey::Gold), 0); }},
      {"a negative stage", DefaultWith("\"currentStage\":1,", "\"currentStage\":-3,"),
       "currentStage: -3 is below 0; 0 is used", [](const UserData& r) { EXPECT_EQ(r.currentStage, 0); }},
      {"a hero level below 1", DefaultWith("\"level\":1,\"exp\":0", "\"level\":-2,\"exp\":0"),
       "Character.level: -2 is below 1; 1 is used", [](const UserData& r) { EXPECT_EQ(r.Character.level, 1); }},
      {"a gear tier of -1",
       DefaultWith("\"gears\":[]", "\"gears\":[{\"id\":2,\"level\":1,\"tier\":-1,\"itemAttribute\":{\"data\":[]}}]"),
       "Character.gears[0].tier: -1 is below 1; 1 is used",
       [](const UserData& r) {
         ASSERT_EQ(r.Character.gears.size(), 1u);
         EXPECT_EQ(r.Character.gears[0].tier, 1);
       }},
      {"a name of 100,000 characters", DefaultWith("\"Guest 1\"", "\"" + std::string(100000, 'n') + "\""),
       "userName: 100000 bytes long; cut to its first 256",
       [](const UserData& r) { EXPECT_EQ(r.userName, std::string(256, 'n')); }},
  };
  for (const Case& theCase : cases) {
    SCOPED_TRACE(theCase.name);
    // The engine must be gone before its directory is emptied, or it could still be using the
    // files. Each case then starts on an empty store.
    Shutdown();
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    engine::LogCapture log;
    Boot(theCase.stored);
    Load();
    // Extra frames after the load, so that a second announcement or a repeated error would be
    // counted below.
    host->Step(3);
    EXPECT_EQ(loadedCount, 1);
    if (theCase.problem) {
      // One line, however many problems the text has; it names the backup key and holds the
      // problem looked for.
      EXPECT_EQ(ErrorsOf(log, "UserDataManager"), 1);
      const std::string line = ErrorText(log, "UserDataManager");
      EXPECT_NE(line.find("USER_DATA_BACKUP"), std::string::npos) << line;
      EXPECT_NE(line.find(theCase.problem), std::string::npos) << line;
      // On disk at once, beside the player's text, which nothing has overwritten yet.
      EXPECT_EQ(Stored(UserDataManager::USER_DATA_BACKUP), theCase.stored);
      EXPECT_EQ(Stored(UserDataManager::USER_DATA), theCase.stored);
    } else {
      // An empty stored text counts as no record at all, so there is no error and no backup.
      EXPECT_EQ(ErrorsOf(log, "UserDataManager"), 0);
      EXPECT_FALSE(Stored(UserDataManager::USER_DATA_BACKUP));
    }
    theCase.check(record());
    // The game plays on with a complete record: the next save reads back cleanly.
    manager().ItemChange({GameItem(ItemKey::Food, 1)});
    // StoredRecord also fails on any problem, which makes this a check that the repaired record
    // was written in full.
    UserData saved = StoredRecord();
    EXPECT_EQ(saved.Inventory.GetValue(ItemKey::Food), record().Inventory.GetValue(ItemKey::Food));
  }
}

// Each stored value past either end of its range, as a damaged or edited save holds it: read
// into the range, named in the one error line, and kept as stored in the backup.
TEST_F(UserDataManagerTest, EachStoredValuePastEitherEndOfItsRangeIsReadIntoItAndTheBackupKeepsTheOriginal) {
  // Applies the replacements one after another to its own copy of the text. Like DefaultWith it
  // changes the first match and throws when there is none.
  const auto with = [](std::string text, const std::vector<std::pair<std::string, std::string>>& pieces) {
    for (const auto& [from, to] : pieces) {
      const size_t at = text.find(from);
      if (at == std::string::npos) throw std::logic_error("the default record has no " + from);
      text.replace(at, from.size(), to);
    }
    return text;
  };
  const auto one = [&](const std::string& from, const std::string& to) { return with(DefaultText(), {{from, to}}); };
  // A piece of gear in slot 3 with one attribute; `fields` supplies the level and tier, so a row
  // can put either out of range.
  const auto piece = [](const std::string& fields) {
    return "{\"id\":3," + fields + ",\"itemAttribute\":{\"data\":[{\"atributeID\":0,\"value\":5.0}]}}";
  };
  const auto gear = [&](const std::string& fields) { return "\"gears\":[" + piece(fields) + "]"; };
  // These pieces must stand in the shipped default record exactly as written here, or building the
  // table throws.
  const std::string stage = "\"currentStage\":1,";
  const std::string rank = "\"rankTower\":100000,";
  const std::string gifts = "\"npcRewardReceived\":0,";
  const std::string dummy = "\"dummyLevel\":0,";
  // Fields that have a second key under a property name must be changed in both places. With just
  // "dummyLevel" at -1, the later "DummyLevel" of 0 would replace it and there would be nothing to
  // report.
  const std::string dummyProperty = "\"DummyLevel\":0,";
  const std::string rarity = "\"rarityAuto\":-1,";
  const std::string rarityProperty = "\"RarityNumber\":-1";
  const std::string claim = "\"currentChapterRewardCLaimed\":0,";
  const std::string bonus = "\"currentChapterBonusRewardCLaimed\":0,";
  const std::string level = "\"level\":1,\"exp\":0";
  using Read = std::function<int64_t(const UserData&)>;
  // `read` picks the number to compare and `expected` is its value after bounding, checked both in
  // the running record and in the saved one.
  struct Case {
    std::string stored;
    const char* problem;
    Read read;
    int64_t expected;
  };
  // The readers widen to 64 bits, so levels, amounts, enum values and counts fit one column.
  const Read heroLevel = [](const UserData& r) { return r.Character.level; };
  // at(0) throws if the gear was dropped, where a plain index would read past the end.
  const Read gearLevel = [](const UserData& r) { return r.Character.gears.at(0).level; };
  const Read gearTier = [](const UserData& r) { return r.Character.gears.at(0).tier; };
  const Read stageOf = [](const UserData& r) { return r.currentStage; };
  const Read waterSort = [](const UserData& r) { return r.minigameData.waterSortCurrentLevel; };
  const Read rankOf = [](const UserData& r) { return r.rankTower; };
  const Read giftsOf = [](const UserData& r) { return r.npcRewardReceived; };
  const Read dummyOf = [](const UserData& r) { return r.dummyLevel; };
  const Read rarityOf = [](const UserData& r) { return r.userDataSaveAuto.rarityAuto; };
  const Read wanted = [](const UserData& r) { return static_cast<int64_t>(r.userDataSaveAuto.attributeAuto11); };
  const Read claimOf = [](const UserData& r) { return r.claimProcess.currentChapterRewardClaimed; };
  const Read bonusOf = [](const UserData& r) { return r.claimProcess.currentChapterBonusRewardClaimed; };
  const Read items = [](const UserData& r) { return static_cast<int64_t>(r.Inventory.items.size()); };
  const Read gold = [](const UserData& r) { return r.Inventory.GetValue(ItemKey::Gold); };
  const Read viewKinds = [](const UserData& r) { return static_cast<int64_t>(r.Character.viewAttribute.data.size()); };
  const Read gears = [](const UserData& r) { return static_cast<int64_t>(r.Character.gears.size()); };
  // Whether the shown stat is present, as 1 or 0, because the rejected value turns into null.
  const Read statSelect = [](const UserData& r) { return r.statSelect.has_value() ? 1 : 0; };
  const Read exp = [](const UserData& r) { return r.Character.exp; };
  const Read power = [](const UserData& r) { return r.combatPower; };
  const Read food = [](const UserData& r) { return r.userDataSaveAuto.foodAmount; };
  // The default record's whole wallet. Swapped for a single unknown key 77, it loses that entry
  // and then gains one of amount 0 for each missing kind: six items, no gold.
  const std::string wallet = "{\"items\":[{\"key\":0,\"amount\":1000},{\"key\":1,\"amount\":5},{\"key\":2,\"amount\":0},"
                             "{\"key\":3,\"amount\":50},{\"key\":4,\"amount\":100},{\"key\":5,\"amount\":5}]}";
  // The problem is looked up as a part of the error line, so a row may give just its beginning. In
  // the row with a second Gold entry, the first one wins: 1000 stays and 999999 is left out,
  // although Stone's entry was given up for it.
  const Case cases[] = {
      // The hero: level 1..100 (the configuration's last), experience from 0, its gear.
      {one(level, "\"level\":0,\"exp\":0"), "Character.level: 0 is below 1; 1 is used", heroLevel, 1},
      {one(level, "\"level\":2147483647,\"exp\":0"), "Character.level: 2147483647 is above 100; 100 is used", heroLevel, 100},
      {one(level, "\"level\":1,\"exp\":-1"), "Character.exp: -1 is below 0", exp, 0},
      {one("\"gears\":[]", gear("\"level\":0,\"tier\":1")), "Character.gears[0].level: 0 is below 1", gearLevel, 1},
      {one("\"gears\":[]", gear("\"level\":2147483647,\"tier\":1")), "Character.gears[0].level: 2147483647 is above 100",
       gearLevel, 100},
      {one("\"gears\":[]", gear("\"level\":1,\"tier\":0")), "Character.gears[0].tier: 0 is below 1", gearTier, 1},
      {one("\"gears\":[]", gear("\"level\":1,\"tier\":7")), "Character.gears[0].tier: 7 is above 6", gearTier, 6},
      {one("\"gears\":[]", "\"gears\":[" + piece("\"level\":1,\"tier\":1") + "," + piece("\"level\":2,\"tier\":2") + "]"),
       "Character.gears[1].id: a second piece in slot 3; left out", gears, 1},
      {one("{\"atributeID\":0,\"value\":100.0}", "{\"atributeID\":19,\"value\":100.0}"),
       "Character.viewAtrribute.data[0].atributeID: no attribute 19; left out", viewKinds, 7},
      {one("{\"atributeID\":0,\"value\":100.0}", "{\"atributeID\":-1,\"value\":100.0}"),
       "Character.viewAtrribute.data[0].atributeID: no attribute -1; left out", viewKinds, 7},
      // The wallet: known kinds, one entry each, every kind of the default record, amounts from 0.
      {one(wallet, "{\"items\":[{\"key\":77,\"amount\":9}]}"), "Inventory.items[0].key: no item kind 77; left out", items, 6},
      {one(wallet, "{\"items\":[{\"key\":77,\"amount\":9}]}"), "Inventory.items: no Gold; 0 is held", gold, 0},
      {one(wallet, "{\"items\":[{\"key\":-1,\"amount\":9}]}"), "Inventory.items[0].key: no item kind -1", items, 6},
      {one("{\"key\":1,\"amount\":5}", "{\"key\":0,\"amount\":999999}"),
       "Inventory.items[1].key: a second entry of Gold; left out", gold, 1000},
      {one("{\"key\":0,\"amount\":1000}", "{\"key\":0,\"amount\":-9223372036854775808}"),
       "Inventory.items[0].amount: -9223372036854775808 is below 0", gold, 0},
      // Progress: the stage and the mini-game levels 0..1,000,000, the chapter claims 0..40.
      {one(stage, "\"currentStage\":-1,"), "currentStage: -1 is below 0", stageOf, 0},
      {one(stage, "\"currentStage\":2147483647,"), "currentStage: 2147483647 is above 1000000", stageOf, 1000000},
      {one("\"waterSortCurrentLevel\":0", "\"waterSortCurrentLevel\":-2147483648"),
       "minigameData.waterSortCurrentLevel: -2147483648 is below 0", waterSort, 0},
      {one("\"waterSortCurrentLevel\":0", "\"waterSortCurrentLevel\":1000001"),
       "minigameData.waterSortCurrentLevel: 1000001 is above 1000000", waterSort, 1000000},
      {one(claim, "\"currentChapterRewardCLaimed\":-1,"), "claimProcess.currentChapterRewardCLaimed: -1 is below 0", claimOf, 0},
      {one(claim, "\"currentChapterRewardCLaimed\":41,"), "claimProcess.currentChapterRewardCLaimed: 41 is above 40", claimOf, 40},
      {one(bonus, "\"currentChapterBonusRewardCLaimed\":-7,"), "currentChapterBonusRewardCLaimed: -7 is below 0", bonusOf, 0},
      {one(bonus, "\"currentChapterBonusRewardCLaimed\":2147483647,"), "currentChapterBonusRewardCLaimed: 2147483647 is above 40",
       bonusOf, 40},
      // The arena rank 1..the starting rank, the gifts left 0..3, the dummy 0..119, power from 0.
      {one(rank, "\"rankTower\":-2147483648,"), "rankTower: -2147483648 is below 1; 1 is used", rankOf, 1},
      {one(rank, "\"rankTower\":0,"), "rankTower: 0 is below 1", rankOf, 1},
      {one(rank, "\"rankTower\":100001,"), "rankTower: 100001 is above 100000", rankOf, 100000},
      {one(gifts, "\"npcRewardReceived\":-100,"), "npcRewardReceived: -100 is below 0", giftsOf, 0},
      {one(gifts, "\"npcRewardReceived\":2147483647,"), "npcRewardReceived: 2147483647 is above 3; 3 is used", giftsOf, 3},
      {with(DefaultText(), {{dummy, "\"dummyLevel\":-1,"}, {dummyProperty, "\"DummyLevel\":-1,"}}), "dummyLevel: -1 is below 0",
       dummyOf, 0},
      {with(DefaultText(), {{dummy, "\"dummyLevel\":120,"}, {dummyProperty, "\"DummyLevel\":120,"}}),
       "dummyLevel: 120 is above 119", dummyOf, 119},
      {with(DefaultText(), {{"\"PvEcombatPower\":0,\"combatPower\":0,", "\"PvEcombatPower\":0,\"combatPower\":-5,"},
                            {"\"UpgreadeTracking\":false,\"CombatPower\":0}", "\"UpgreadeTracking\":false,\"CombatPower\":-5}"}}),
       "combatPower: -5 is below 0", power, 0},
      // The auto settings: food from 0, rarity -1..5, the wanted kinds ATK..NONE; the shown stat.
      {one("\"foodAmount\":0", "\"foodAmount\":-1"), "userDataSaveAuto.foodAmount: -1 is below 0", food, 0},
      {with(DefaultText(), {{rarity, "\"rarityAuto\":-2,"}, {rarityProperty, "\"RarityNumber\":-2"}}),
       "userDataSaveAuto.rarityAuto: -2 is below -1", rarityOf, -1},
      {with(DefaultText(), {{rarity, "\"rarityAuto\":6,"}, {rarityProperty, "\"RarityNumber\":6"}}),
       "userDataSaveAuto.rarityAuto: 6 is above 5", rarityOf, 5},
      {one("\"attributeAuto11\":19", "\"attributeAuto11\":-1"), "userDataSaveAuto.attributeAuto11: -1 is below 0", wanted, 0},
      {one("\"attributeAuto11\":19", "\"attributeAuto11\":20"), "userDataSaveAuto.attributeAuto11: 20 is above 19", wanted, 19},
      {one("\"statSelect\":null", "\"statSelect\":{\"atributeID\":20,\"value\":1.5}"),
       "statSelect.atributeID: no attribute 20; null is used", statSelect, 0},
  };
  for (const Case& theCase : cases) {
    SCOPED_TRACE(theCase.problem);
    Shutdown();
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    engine::LogCapture log;
    Boot(theCase.stored);
    Load();
    // A text can have several problems, as the wallet rows do with a bad key and missing kinds,
    // and they still share one error line.
    EXPECT_EQ(ErrorsOf(log, "UserDataManager"), 1);
    EXPECT_NE(ErrorText(log, "UserDataManager").find(theCase.problem), std::string::npos) << ErrorText(log, "UserDataManager");
    EXPECT_EQ(theCase.read(record()), theCase.expected);
    EXPECT_EQ(Stored(UserDataManager::USER_DATA_BACKUP), theCase.stored) << "the original, as stored";
    // The bounded record is what the game saves from now on, and it reads back cleanly.
    manager().ItemChange({GameItem(ItemKey::Food, 1)});
    // The bounded value has to survive a save and a reading, not just hold in memory.
    EXPECT_EQ(theCase.read(StoredRecord()), theCase.expected);
  }
  // At each end itself nothing is changed or reported.
  Shutdown();
  std::filesystem::remove_all(dir.path());
  std::filesystem::create_directories(dir.path());
  engine::LogCapture log;
  // Since no error is expected, several limits share one record; a value wrongly refused would be
  // named in the failure message. The dummy level and the rarity are again set under both of their
  // keys.
  const std::string atTheEnds =
      with(DefaultText(), {{level, "\"level\":100,\"exp\":0"}, {stage, "\"currentStage\":1000000,"}, {rank, "\"rankTower\":1,"},
                           {gifts, "\"npcRewardReceived\":3,"}, {dummy, "\"dummyLevel\":119,"},
                           {dummyProperty, "\"DummyLevel\":119,"}, {rarity, "\"rarityAuto\":5,"},
                           {rarityProperty, "\"RarityNumber\":5"}, {claim, "\"currentChapterRewardCLaimed\":40,"}});
  Boot(atTheEnds);
  Load();
  EXPECT_EQ(ErrorsOf(log, "UserDataManager"), 0) << ErrorText(log, "UserDataManager");
  EXPECT_FALSE(Stored(UserDataManager::USER_DATA_BACKUP));
  EXPECT_EQ(record().Character.level, 100);
  EXPECT_EQ(record().rankTower, 1);
  EXPECT_EQ(record().npcRewardReceived, 3);
  EXPECT_EQ(record().dummyLevel, 119);
}

TEST_F(UserDataManagerTest, ARecordPastItsSizeIsSetAsideInAFileOfItsOwnAndTheDefaultRecordIsUsed) {
  // A name of a little over 1 MiB (the size README promises) makes a readable record no game ever wrote.
  constexpr size_t kOneMiB = 1024 * 1024;
  // The name alone is 1 MiB and the rest of the record puts the text past it, yet it is
  // well-formed. It is set aside for its size alone.
  const std::string huge = DefaultWith("\"Guest 1\"", "\"" + std::string(kOneMiB, 'n') + "\"");
  // A blank object padded to 1 MiB and two bytes, placed under an older backup key to show that
  // the size is checked for backups as well.
  const std::string hugeBackup = "{" + std::string(kOneMiB, ' ') + "}";
  {
    // This run never loads the record. It just writes both texts into the store and ends, so that
    // the next Boot meets them as a previous launch's.
    Boot();
    engine->prefs().SetString(UserDataManager::BackupKey(1), hugeBackup);
    engine->prefs().SetString(UserDataManager::USER_DATA, huge);
    ASSERT_TRUE(engine->prefs().Save());
    Shutdown();
  }
  engine::LogCapture log;
  Boot();
  Load();
  EXPECT_EQ(record().userName, "Guest 1") << "the default record";
  EXPECT_TRUE(log.ContainsError("is set aside in"));
  std::vector<std::string> asideRecords, asideBackups;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    // The dash right after USER_DATA keeps the backup's file out of this list. What follows the
    // dash is left open.
    if (name.rfind("prefs.json.USER_DATA-", 0) == 0) asideRecords.push_back(test_support::ReadFileText(entry.path()));
    if (name.rfind("prefs.json.USER_DATA_BACKUP_1-", 0) == 0) asideBackups.push_back(test_support::ReadFileText(entry.path()));
  }
  // Comparing with a list of one checks the number of files as well as the full text.
  EXPECT_EQ(asideRecords, std::vector<std::string>{huge}) << "the player's text, whole, in its own file";
  EXPECT_EQ(asideBackups, std::vector<std::string>{hugeBackup});
  // Neither travels in the store any more: the next save is a record's size.
  manager().ItemChange({GameItem(ItemKey::Food, 1)});
  // Both large texts together were over 2 MiB, so a file below 64 KiB cannot hold either.
  EXPECT_LT(StoredFile().size(), 64u * 1024);
  // A text set aside in a file is not kept as a backup in the store too.
  EXPECT_FALSE(Stored(UserDataManager::USER_DATA_BACKUP));
  EXPECT_EQ(StoredRecord().userName, "Guest 1");
}

TEST_F(UserDataManagerTest, ARecordThatIsNotATextIsKeptAsTheBackupNotDropped) {
  // An object, a number and a boolean, each standing where the store should hold a string with the
  // record's text.
  for (const char* stored : {R"({"Inventory":{"items":[]},"currentStage":40})", "12345", "true"}) {
    SCOPED_TRACE(stored);
    Shutdown();
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    // Written by hand because SetString would store a string. Boot is then called without a text
    // so that it leaves this file as it is.
    std::ofstream(dir.path() / "prefs.json") << "{\"USER_DATA\":" << stored << "}";
    engine::LogCapture log;
    Boot();
    Load();
    EXPECT_EQ(ErrorsOf(log, "UserDataManager"), 1);
    EXPECT_NE(ErrorText(log, "UserDataManager").find("not a text"), std::string::npos);
    // The backup is the value's JSON text. The samples have no spaces, so they come back exactly
    // as written.
    EXPECT_EQ(Stored(UserDataManager::USER_DATA_BACKUP), stored);
    // The time sits under a key of its own beside the backup, taken from the engine's clock.
    EXPECT_EQ(Stored("USER_DATA_BACKUP_TIME"), engine->clock().UtcNow().ToRoundTripString());
    // The object sample names stage 40, but an object in place of a text is not used, however
    // readable it looks.
    EXPECT_EQ(record().currentStage, 1);  // the default record
    manager().ItemChange({GameItem(ItemKey::Food, 1)});
    EXPECT_EQ(StoredRecord().Inventory.GetValue(ItemKey::Food), record().Inventory.GetValue(ItemKey::Food));
    EXPECT_EQ(Stored(UserDataManager::USER_DATA_BACKUP), stored) << "the first save keeps the backup";
  }
}

TEST_F(UserDataManagerTest, EveryUnusableRecordIsKeptUpToFiveTheOldestDroppedFirst) {
  // Objects cut off after one digit: none can be read, and the digit tells them apart in the
  // store.
  const std::vector<std::string> broken = {"{1", "{2", "{3", "{4", "{5", "{6"};
  for (const std::string& text : broken) {
    // The directory is not emptied between launches, so the backups pile up from one to the next.
    Shutdown();
    Boot(text);
    Load();
  }
  Shutdown();
  Boot(broken.back());  // the same record met again is not kept twice
  Load();
  // README: the newest under USER_DATA_BACKUP, the ones before under _1 to _4, each with its time;
  // past five the oldest is dropped.
  const char* keys[] = {"USER_DATA_BACKUP", "USER_DATA_BACKUP_1", "USER_DATA_BACKUP_2", "USER_DATA_BACKUP_3",
                        "USER_DATA_BACKUP_4"};
  for (int age = 0; age < 5; ++age) {
    // Counts back from the newest: age 0 is "{6" under USER_DATA_BACKUP, age 4 is "{2" under
    // USER_DATA_BACKUP_4. Had the repeated "{6" been kept again, the others would have moved one
    // key further.
    EXPECT_EQ(Stored(keys[age]), broken[broken.size() - 1 - static_cast<size_t>(age)]) << keys[age];
    EXPECT_TRUE(Stored((std::string(keys[age]) + "_TIME").c_str())) << keys[age];
  }
  EXPECT_FALSE(Stored("USER_DATA_BACKUP_5"));
  // Searched with its quotes, as a stored string would stand in the file.
  EXPECT_EQ(StoredFile().find("\"{1\""), std::string::npos) << "the oldest is gone";
}

TEST_F(UserDataManagerTest, OnlyTheWalletTheHeroTheLoginAndTheNameSave) {
  Boot(DefaultText());
  Load();
  // The whole file is remembered, so a change to any key in the store would be noticed, not just
  // one to the record.
  const std::string before = StoredFile();
  // Starts after the load, so just the saves caused by the changes below are counted.
  engine::LogCapture log;
  // Changes that alter the record in memory and leave the file alone until something else saves.
  const std::pair<const char*, std::function<void()>> waiting[] = {
      {"music switch", [&] { record().sound.SetMusicStatus(false); }},
      {"sound switch", [&] { record().sound.SetSoundStatus(false); }},
      {"stage", [&] { record().SetCurrentStage(8); }},
      {"rank", [&] { record().SetRankTower(90000); }},
      {"dummy level", [&] { record().SetDummyLevel(2); }},
      {"experience", [&] { manager().ExpChange(25); }},
      {"daily gifts", [&] { manager().NpcRewardReceivedChange(3); }},
      {"auto settings", [&] { record().userDataSaveAuto.SetRarityNumber(2); }},
  };
  for (const auto& [name, change] : waiting) {
    change();
    // Compared after each change, so a failure names the one that saved.
    EXPECT_EQ(StoredFile(), before) << name;
  }
  EXPECT_EQ(SavesIn(log), 0);

  // The next save takes all of it along.
  manager().ItemChange({GameItem(ItemKey::Gold, 5), GameItem(ItemKey::Gem, 7)});
  EXPECT_EQ(SavesIn(log), 1);  // a reward of two items is one save
  UserData saved = StoredRecord();
  EXPECT_FALSE(saved.sound.music);
  EXPECT_FALSE(saved.sound.sound);
  EXPECT_EQ(saved.currentStage, 8);
  EXPECT_EQ(saved.rankTower, 90000);
  EXPECT_EQ(saved.dummyLevel, 2);
  EXPECT_EQ(saved.Character.exp, 25);
  EXPECT_EQ(saved.npcRewardReceived, 3);
  EXPECT_EQ(saved.userDataSaveAuto.rarityAuto, 2);
  // 50 gems in the default record and 7 from the reward.
  EXPECT_EQ(saved.Inventory.GetValue(ItemKey::Gem), 57);

  // From here on each change saves by itself, and each is read back from disk before the next is
  // made.
  manager().Hero().Upgrade(Set({{IAttribute::ATK, 5.0f}}));
  EXPECT_EQ(StoredRecord().Character.level, 2);
  EXPECT_TRUE(record().Inventory.SpentItem(ItemKey::Gold, 100));
  // 1000 at the start, 5 from the reward, 100 spent.
  EXPECT_EQ(StoredRecord().Inventory.GetValue(ItemKey::Gold), 905);
  manager().TimeLoginChange(engine::DateTime(2026, 12, 30, 6, 50, 22, engine::DateTimeKind::Utc));
  // The login time is stored as month/day/year text, not in the form used for timeEndUpgrade.
  EXPECT_EQ(StoredRecord().timeLogin, "12/30/2026 06:50:22");
  manager().UserNameChange("Ada");
  EXPECT_EQ(StoredRecord().userName, "Ada");
  // The reward, the upgrade, the spending, the login and the name, one save each.
  EXPECT_EQ(SavesIn(log), 5);
}

TEST_F(UserDataManagerTest, AWonMiniGameLevelAdvancesItsOwnGamePaysGemsAndSaves) {
  Boot(DefaultText());
  Load();
  // Collects the analytics events in place of a real receiver, so each win's report can be read
  // back.
  engine::AnalyticsCapture analytics(*engine);
  struct Case {
    MiniGameType type;
    bool premium;
    int32_t MiniGameData::*level;  // null: no level moves
    int64_t gems;
    const char* event;
  };
  // The block puzzle is won twice to show that the second win builds on the first. OTHER and the
  // numbers outside the enum move no level and send no level event, yet they pay gems.
  const Case cases[] = {
      {MiniGameType::BLOCK_PUZZLE, false, &MiniGameData::blockPuzzleCurrentLevel, 40, "Minigame_BLOCK_PUZZLE"},
      {MiniGameType::BLOCK_PUZZLE, false, &MiniGameData::blockPuzzleCurrentLevel, 40, "Minigame_BLOCK_PUZZLE"},
      // Its field is the fourth, though its number is 2.
      {MiniGameType::SAVE_THE_DOGGY, true, &MiniGameData::saveTheDoggyCurrentLevel, 20, "Minigame_SAVE_THE_DOGGY"},
      {MiniGameType::ZEMBRIO, false, &MiniGameData::zembrioCurrentLevel, 40, "Minigame_ZEMBRIO"},
      {MiniGameType::OTHER, false, nullptr, 40, nullptr},
      {static_cast<MiniGameType>(42), true, nullptr, 20, nullptr},
      {static_cast<MiniGameType>(-1), false, nullptr, 40, nullptr},
  };
  // A copy that the test advances itself, as the measure for the record's own levels.
  MiniGameData expected = record().minigameData;
  int64_t gems = record().Inventory.GetValue(ItemKey::Gem);
  for (const Case& c : cases) {
    SCOPED_TRACE(MiniGameTypeName(c.type));
    // Leaves this win's events alone in the list.
    analytics.Clear();
    // Set directly on the record, with no setter. The table expects 20 gems for a premium member
    // and 40 otherwise.
    record().premiumMember = c.premium;
    // Filled from the file while the event is being raised, so it shows what was already saved by
    // then. It stays empty if the event never comes, and the comparison below fails.
    std::optional<int64_t> storedGemsAtEvent;
    const auto token = record().OnStageOrTowerChange.Subscribe(
        [&] { storedGemsAtEvent = StoredRecord().Inventory.GetValue(ItemKey::Gem); });
    record().PassMinigame(c.type);
    // The handler refers to a variable of this loop round and must not outlive it.
    record().OnStageOrTowerChange.Unsubscribe(token);

    gems += c.gems;
    if (c.level) ++(expected.*(c.level));
    const MiniGameData& now = record().minigameData;
    // All nine fields are compared, so a win credited to another game's field shows up as well as
    // one not credited at all.
    for (auto field :
         {&MiniGameData::pullThePinCurrentLevel, &MiniGameData::oneLineCurrentLevel, &MiniGameData::twoDotsCurrentLevel,
          &MiniGameData::saveTheDoggyCurrentLevel, &MiniGameData::waterSortCurrentLevel,
          &MiniGameData::zembrioCurrentLevel, &MiniGameData::blockPuzzleCurrentLevel,
          &MiniGameData::tapMasterCurrentLevel, &MiniGameData::threeTilesCurrentLevel})
      EXPECT_EQ(now.*field, expected.*field);
    EXPECT_EQ(record().Inventory.GetValue(ItemKey::Gem), gems);
    // The gems saved the record, new level included, before the change event.
    EXPECT_EQ(storedGemsAtEvent, gems);
    if (c.level) {
      EXPECT_EQ(StoredRecord().minigameData.*(c.level), expected.*(c.level));
    }

    std::vector<engine::AnalyticsEvent> levels;
    // Keeps just the level events; whatever else a win reports does not count here.
    for (const auto& e : analytics.events())
      if (e.name.rfind("Minigame_", 0) == 0) levels.push_back(e);
    if (c.event) {
      ASSERT_EQ(levels.size(), 1u);
      // The event carries the level after the win, since `expected` has been advanced by now.
      EXPECT_EQ(levels[0], (engine::AnalyticsEvent{c.event, "Level", std::to_string(expected.*(c.level))}));
    } else {
      EXPECT_TRUE(levels.empty());
    }
  }
}

TEST_F(UserDataManagerTest, QuittingSavesWhatWaitedForTheNextSave) {
  Boot(DefaultText());
  Load();
  // Neither of these two changes saves by itself, so finding them on disk afterwards means that
  // quitting wrote them.
  record().SetCurrentStage(9);
  record().sound.SetMusicStatus(false);
  engine->NotifyQuit();
  UserData saved = StoredRecord();
  EXPECT_EQ(saved.currentStage, 9);
  EXPECT_FALSE(saved.sound.music);
}

TEST_F(UserDataManagerTest, QuittingBeforeTheRecordHasLoadedLeavesTheStoredOneAlone) {
  // Stage 31 tells the player's record from the default one, which would show stage 1 if it were
  // written over it.
  const std::string stored = DefaultWith("\"currentStage\":1,", "\"currentStage\":31,");
  engine::LogCapture log;
  Boot(stored);
  host->Step();  // the configuration is not in yet
  ASSERT_FALSE(manager().IsLoaded());
  // Asked to save before anything is loaded, the manager must refuse: the record in memory is not
  // the player's yet. The quit below meets the same refusal.
  manager().SaveData();
  engine->NotifyQuit();
  EXPECT_EQ(Stored(UserDataManager::USER_DATA), stored);
  // Two attempts to save, one error line.
  EXPECT_EQ(ErrorsOf(log, "UserDataManager: nothing saved"), 1);
}

TEST_F(UserDataManagerTest, TheDebugKeyMovesTheStageOnlyInDebugBuildsAndSavesNothing) {
  Boot(DefaultText());
  Load();
  const std::string before = StoredFile();
  int changes = 0;
  record().OnStageOrTowerChange.Subscribe([&] { ++changes; });
  // One press, held for one frame and followed by two more, so a key that acted on each frame or
  // again on release would move the stage more than once.
  engine->Get<engine::Input>().InjectKeyDown(engine::Key::W);
  host->Step();
  engine->Get<engine::Input>().InjectKeyUp(engine::Key::W);
  host->Step(2);
#ifdef NDEBUG
  // NDEBUG is defined where assertions are off, and there the key does nothing.
  EXPECT_EQ(record().currentStage, 1);
  EXPECT_EQ(changes, 0);
#else
  // One press moves the stage up by one and raises the change event once.
  EXPECT_EQ(record().currentStage, 2);
  EXPECT_EQ(changes, 1);
#endif
  // The stage waits for the next save like any other stage change, so the file is the same in both
  // builds.
  EXPECT_EQ(StoredFile(), before);
}

TEST_F(UserDataManagerTest, ReloadingOrReplacingTheRecordKeepsOneSaveHookAndTheHerosConfiguration) {
  engine::LogCapture log;
  Boot();
  Load();
  // Stays subscribed through the reloads and the replacement below, to show that they keep the
  // record's listeners.
  int stageChanges = 0;
  record().OnStageOrTowerChange.Subscribe([&] { ++stageChanges; });
  record().SetCurrentStage(7);

  // An empty store keeps the record in memory.
  manager().LoadData();
  // Reloading announces the record again, even when the store had nothing to read.
  EXPECT_EQ(loadedCount, 2);
  EXPECT_EQ(record().currentStage, 7);
  manager().ItemChange({GameItem(ItemKey::Gold, 1)});
  // The manager has now loaded twice. A second save hook would have made two saves of this one
  // change.
  EXPECT_EQ(SavesIn(log), 1);

  // Reading the stored record back replaces the values, not the listeners.
  manager().LoadData();
  // The default's 1000 and the one just added, now read from the store.
  EXPECT_EQ(record().Inventory.GetValue(ItemKey::Gold), 1001);

  UserData other = record();
  other.currentStage = 11;
  // A hero made from scratch carries no configuration, unlike the one it replaces. The manager has
  // to supply it again, as the later save computes the hero's power.
  other.Character = UserCharacterData();
  other.Character.id = 1;
  other.Character.level = 3;
  other.Character.viewAttribute = Set({{IAttribute::ATK, 50.0f}});
  manager().SetUserData(other);
  EXPECT_EQ(record().currentStage, 11);
  record().SetCurrentStage(12);
  // One call for stage 7 and one for stage 12. Neither the reloads nor the jump to 11 by
  // replacement raises the event.
  EXPECT_EQ(stageChanges, 2);
  manager().ItemChange({GameItem(ItemKey::Gold, 1)});
  // Replacing the record does not save by itself; the second save is that of the gold added just
  // above.
  EXPECT_EQ(SavesIn(log), 2);
  UserData saved = StoredRecord();
  EXPECT_EQ(saved.currentStage, 12);
  EXPECT_EQ(saved.Character.level, 3);
  // The hero's missing configuration and the reloads must have gone by without an error from the
  // manager.
  EXPECT_EQ(ErrorsOf(log, "UserDataManager"), 0);
}

}  // namespace
