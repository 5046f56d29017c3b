// The foundation's start-up: the configuration loads through the asset loader on a later frame,
// the hero's character asset follows the record, and a bad configuration stops the start-up with
// its problems logged instead of crashing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"
#include "engine/storage/prefs_store.h"
#include "foundation/core/foundation_managers.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/data/user_data_manager.h"
#include "tests/foundation/foundation_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

// Notes when the record is announced. Made after the managers, so it hears the event after the
// data manager, as every later listener does.
class RecordWatcher : public engine::Component {
 public:
  std::vector<std::string>* calls = nullptr;

 protected:
  void Awake() override {
    auto self = RefAs<RecordWatcher>();
    Singleton<UserDataManager>::Instance().OnDataLoaded.Subscribe([self] {
      if (self) self->calls->push_back("record loaded");
    });
  }
};

// The shipped default record with another hero id, as a stored save.
std::string StoredRecordWithHero(int heroId) {
  std::string text = ShippedFile("config/default_user_data.json");
  const std::string from = "\"Character\":{\"id\":1,";
  auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), "\"Character\":{\"id\":" + std::to_string(heroId) + ",");
  return text;
}

class FoundationStartup : public ::testing::Test {
 protected:
  void Boot(const std::string& dataRoot, int heroId = 1, const std::function<void(engine::Scene&)>& more = {}) {
    engine::EngineConfig config;
    config.dataRoot = dataRoot;
    engine = std::make_unique<engine::Engine>(config);
    host = std::make_unique<engine::HeadlessHost>(*engine);
    engine->time().SetTargetFrameRate(30);
    engine::Scene& scene = engine->scene();
    engine::BuildScope build(scene);
    if (heroId != 1) engine->prefs().SetString("USER_DATA", StoredRecordWithHero(heroId));
    AddFoundationManagers(scene);
    AddUserDataManager(scene);
    scene.CreateObject("Record").AddComponent<RecordWatcher>().calls = &calls;
    if (more) more(scene);
  }
  void Subscribe() {
    Singleton<GameConfigManager>::Instance().OnConfigLoaded.Subscribe([this] { calls.push_back("config loaded"); });
    Singleton<GameDataManager>::Instance().OnCharacterAssetLoaded.Subscribe([this] { calls.push_back("hero asset"); });
  }

  std::vector<std::string> calls;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(FoundationStartup, TheShippedConfigurationArrivesOnALaterFrameThenTheHeroAsset) {
  Boot(std::string(HT_SOURCE_DIR) + "/data");
  auto& config = Singleton<GameConfigManager>::Instance();
  Subscribe();
  EXPECT_EQ(engine->time().targetFrameRate(), 60);
  EXPECT_FALSE(config.IsLoaded());
  EXPECT_EQ(config.gameObject().name(), "GameConfigManager");
  EXPECT_TRUE(calls.empty());

  // The first frame runs the first-enable steps, which subscribe to the record's event; the
  // configuration arrives after them.
  host->Step();
  EXPECT_FALSE(config.IsLoaded());
  host->Step();
  ASSERT_TRUE(config.IsLoaded());
  EXPECT_EQ(calls, (std::vector<std::string>{"record loaded", "config loaded"}));
  EXPECT_EQ(config.PowerConfig().attributeFactor.data.size(), 19u);
  // The hero's power reads the configured weights.
  EXPECT_GT(Singleton<UserDataManager>::Instance().Hero().CombatPower(), 0);

  auto& data = Singleton<GameDataManager>::Instance();
  EXPECT_EQ(data.UserCharacterAsset(), nullptr);
  ASSERT_TRUE(host->StepUntil([&] { return data.UserCharacterAsset() != nullptr; }, 10));
  EXPECT_EQ(calls.back(), "hero asset");
  EXPECT_EQ(data.UserCharacterAsset()->id, 1);
  EXPECT_EQ(data.GetCharacterAsset(1), data.UserCharacterAsset());
  EXPECT_EQ(data.GetCharacterAsset(2), nullptr);

  // The editor lists came with the manager.
  ASSERT_NE(data.GetGearAsset(4), nullptr);
  EXPECT_EQ(data.GetGearAsset(4)->ID(), 4);
  EXPECT_EQ(data.GetGearAsset(9), nullptr);
  EXPECT_EQ(data.PvpBuild().size(), 10u);
  EXPECT_EQ(data.PveBuilds().size(), 10u);
  EXPECT_NE(data.Inventory().GetInventoryItem(ItemKey::ArenaTicket), nullptr);
}

// Subscribes to the record's event in its first-enable step, as the screens do.
class LaterListener : public engine::Component {
 public:
  engine::LogCapture* log = nullptr;
  std::vector<std::string>* calls = nullptr;

 protected:
  void Start() override {
    Singleton<UserDataManager>::Instance().OnDataLoaded.Subscribe([this] {
      // GameDataManager subscribed at creation, so its handler has already run.
      calls->push_back(log->ContainsError("no character asset") ? "after the data manager" : "before it");
    });
  }
};

TEST_F(FoundationStartup, AHeroWithoutACharacterAssetLoadsNothing) {
  engine::LogCapture log;
  Boot(std::string(HT_SOURCE_DIR) + "/data", 42, [&](engine::Scene& scene) {
    auto& listener = scene.CreateObject("Listener").AddComponent<LaterListener>();
    listener.log = &log;
    listener.calls = &calls;
  });
  Subscribe();
  host->Step(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"record loaded", "after the data manager", "config loaded"}));
  EXPECT_EQ(Singleton<GameDataManager>::Instance().UserCharacterAsset(), nullptr);
  EXPECT_TRUE(log.ContainsError("no character asset is listed for the hero's id 42"));
}

// A data root with the shipped files, except a configuration given by the test.
class FoundationBadConfiguration : public FoundationStartup {
 protected:
  FoundationBadConfiguration() {
    const std::filesystem::path shipped = std::filesystem::path(HT_SOURCE_DIR) / "data";
    for (const char* folder : {"catalog", "config", "characters", "gear", "items"})
      std::filesystem::copy(shipped / folder, root / folder, std::filesystem::copy_options::recursive);
  }
  ~FoundationBadConfiguration() override {
    // The engine reads from the folder, which goes with the members, after this.
    host.reset();
    engine.reset();
  }
  void WriteConfig(const std::string& text) { std::ofstream(root / "config/game_config.json") << text; }
  test_support::TempDir temp{"ht_foundation_config"};
  const std::filesystem::path& root = temp.path();
};

TEST_F(FoundationBadConfiguration, StaysAtHomeWithWhatIsWrongLogged) {
  std::string inconsistent = ShippedFile("config/game_config.json");
  const std::string from = "\"requiredExp\": 60";
  inconsistent.replace(inconsistent.find(from), from.size(), "\"requiredExp\": -60");
  struct Case {
    const char* name;
    bool remove;
    std::string text;
    const char* why;
  };
  const Case cases[] = {
      {"missing file", true, "", "GameConfig"},
      {"unreadable", false, "{\"characterConfig\": ", "(document): not readable as JSON"},
      {"inconsistent", false, inconsistent, "characterConfig.requiredExp: must not be negative, is -60"},
  };
  for (const auto& c : cases) {
    calls.clear();
    if (c.remove)
      std::filesystem::remove(root / "config/game_config.json");
    else
      WriteConfig(c.text);
    engine::LogCapture log;
    Boot(root.string());
    Subscribe();
    host->Step(30);
    auto& config = Singleton<GameConfigManager>::Instance();
    EXPECT_FALSE(config.IsLoaded()) << c.name;
    EXPECT_TRUE(calls.empty()) << c.name << ": " << ::testing::PrintToString(calls);
    EXPECT_TRUE(log.ContainsError("Cannot load Asset: GameConfig")) << c.name;
    EXPECT_TRUE(log.ContainsError(c.why)) << c.name;
    EXPECT_THROW(config.PowerConfig(), std::logic_error) << c.name;
    host.reset();
    engine.reset();
  }
}

}  // namespace
