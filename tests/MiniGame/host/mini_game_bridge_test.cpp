// The mini-game bridge as a player meets it: the home's mini-game window in the real game scene,
// launch buttons that load a game's template and then start it at the stored level, and results
// that come back as a level advance, gems and an interstitial offer.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MiniGame/host/api_input.h"
#include "MiniGame/host/comms_channels.h"
#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/listeners/block_puzzle_comms_listener.h"
#include "MiniGame/host/mini_game_popup.h"
#include "engine/assets/asset_loader.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"

namespace {

constexpr const char* kGames = "MiniGamePopup/Content/Panel/Games";
constexpr const char* kBlockPuzzle = "MiniGamePopup/Content/Panel/Games/BtnBlockPuzzle";
constexpr const char* kBlockPuzzleKey = "BlockPuzzleGameManager";

// A stand-in game: remembers the levels it was handed.
class FakeGame : public engine::Component {
 public:
  std::vector<int32_t> levels;
};

engine::Template FakeGameTemplate() {
  return engine::Template{"FakeGame", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = scene.CreateObject("FakeGame", parent);
    engine::GameObject& board = scene.CreateObject("Board", &root.transform());
    board.AddComponent<FakeGame>();
    return root;
  }};
}

// The shape a game's listener takes: the instance is made on the first start, handed the level,
// and removed after each result (as the block puzzle's is).
class FakeGameCommsListener : public Communication::CommsListener {
 public:
  FakeGameCommsListener() { type = MiniGameType::BLOCK_PUZZLE; }
  void OutputResult(bool result) override {
    CommsListener::OutputResult(result);
    if (result) SetLevelText();
    if (FakeGame* game = gameManager.Get()) scene().Destroy(game->transform().parent()->gameObject());
  }

 protected:
  void SetLevelText() override { ShowStoredLevel(); }
  void LoadLevel(int32_t level) override {
    FakeGame* game = LiveOrFreshGameManager(gameManager);
    if (!game) return;
    game->levels.push_back(level);
    game->gameObject().SetActive(true);
  }
  std::string GetGameManagerName() override { return kBlockPuzzleKey; }

 private:
  engine::Ref<FakeGame> gameManager;
};

class MiniGameBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::BootGame(driver));
    driver.Step(2);
  }

  UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
  int64_t Gems() { return Record().Inventory.GetValue(ItemKey::Gem); }
  std::string Saved() { return driver.engine().prefs().GetString(UserDataManager::USER_DATA); }
  std::string LevelText(const std::string& button) {
    return driver.GetComponent<engine::ui::Text>(button + "/LevelText").text();
  }
  Communication::CommsChannels& Channels() {
    auto channels = Communication::CommsChannels::Load(driver.engine().Get<engine::AssetLoader>());
    if (!channels) throw std::runtime_error("no channels");
    return *channels;
  }
  int InterstitialOffers() const {
    int offers = 0;
    for (const engine::LogRecord& record : log.Records())
      if (record.message.find("Interstitial ad is not ready yet.") != std::string::npos ||
          record.message.find("Showing interstitial ad.") != std::string::npos)
        ++offers;
    return offers;
  }
  void OpenMiniGames() {
    ASSERT_TRUE(driver.Click("HomeCanvas/HomeUI/BtnMiniGame"));
    ASSERT_TRUE(driver.StepUntil([] {
      auto* popup = Singleton<UIManager>::Instance().GetOpened<MiniGamePopup>();
      return popup && popup->IsShown();
    }, 120));
    driver.Step(1);
  }
  std::vector<FakeGame*> Games() { return driver.scene().FindObjectsOfType<FakeGame>(true); }

  engine::LogCapture log;
  test_support::GameDriver driver;
};

TEST_F(MiniGameBridge, ShippedButtonsShowStoredLevelsAndMissingTemplatesFailAndRetry) {
  Record().minigameData.blockPuzzleCurrentLevel = 7;
  Record().minigameData.pullThePinCurrentLevel = 2;
  OpenMiniGames();
  EXPECT_EQ(LevelText(kBlockPuzzle), "<color=#86B0FF>Current Level: 7");
  EXPECT_EQ(LevelText(std::string(kGames) + "/BtnPin"), "<color=#86B0FF>Current Level: 2");
  EXPECT_EQ(LevelText(std::string(kGames) + "/BtnThreeTiles"), "<color=#86B0FF>Current Level: 0");

  for (int attempt = 1; attempt <= 2; ++attempt) {
    ASSERT_TRUE(driver.Click(kBlockPuzzle));
    auto& listener = driver.GetComponent<Communication::CommsListener>(kBlockPuzzle);
    ASSERT_TRUE(driver.StepUntil([&] { return !listener.IsLoading(); }, 120));
    EXPECT_FALSE(listener.IsTemplateLoaded());
    int failures = 0;
    for (const engine::LogRecord& record : log.Records())
      if (record.level == engine::LogLevel::Error && record.message == "Cannot load Asset: BlockPuzzleGameManager")
        ++failures;
    EXPECT_EQ(failures, attempt) << "each click tries again";
  }
  EXPECT_TRUE(driver.IsVisible("HomeCanvas/HomeUI/BtnAttack"));
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 7);
}

TEST_F(MiniGameBridge, FakeGameTakesTheWholeRoad) {
  driver.engine().Get<engine::AssetLoader>().RegisterTemplate(kBlockPuzzleKey, FakeGameTemplate());
  Record().minigameData.blockPuzzleCurrentLevel = 4;
  OpenMiniGames();
  // The game's own listener takes the block puzzle's place on its button.
  driver.scene().Destroy(driver.Get(kBlockPuzzle));
  driver.Step(1);
  auto& api = driver.GetComponent<Communication::APIInput>("MiniGamePopup");
  Communication::BuildLaunchButton(
      driver.scene(), driver.Get(kGames), "BlockPuzzle",
      [](engine::GameObject& o) -> Communication::CommsListener& { return o.AddComponent<FakeGameCommsListener>(); },
      MiniGameType::BLOCK_PUZZLE, Channels(), api);
  driver.Step(1);
  auto& listener = driver.GetComponent<Communication::CommsListener>(kBlockPuzzle);
  auto& bar = driver.GetComponent<engine::ui::Image>(std::string(kBlockPuzzle) + "/Loading/Bar");
  EXPECT_EQ(LevelText(kBlockPuzzle), "<color=#86B0FF>Current Level: 4");

  // First click: loads only, the bar filling over several frames, then hidden.
  ASSERT_TRUE(driver.Click(kBlockPuzzle));
  ASSERT_TRUE(driver.Click(kBlockPuzzle)) << "a click during the load starts nothing";
  std::set<float> fills;
  ASSERT_TRUE(driver.StepUntil([&] {
    fills.insert(bar.fillAmount());
    return !listener.IsLoading();
  }, 120));
  EXPECT_GE(fills.size(), 4u);
  EXPECT_TRUE(listener.IsTemplateLoaded());
  EXPECT_TRUE(Games().empty()) << "the first click does not start the game";
  driver.Step(3);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
  EXPECT_FALSE(driver.IsVisible(std::string(kBlockPuzzle) + "/Loading"));

  // Next click: the game starts at the stored level.
  ASSERT_TRUE(driver.Click(kBlockPuzzle));
  ASSERT_EQ(Games().size(), 1u);
  EXPECT_EQ(Games()[0]->levels, std::vector<int32_t>{4});

  // A win: level +1, 40 gems, saved, text refreshed, interstitial offered; the instance goes.
  const int64_t gems = Gems();
  int offers = InterstitialOffers();
  Channels().Output(MiniGameType::BLOCK_PUZZLE)->SendEndGameEvent(true);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 5);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_NE(Saved().find("\"blockPuzzleCurrentLevel\":5"), std::string::npos);
  EXPECT_EQ(LevelText(kBlockPuzzle), "<color=#86B0FF>Current Level: 5");
  EXPECT_EQ(InterstitialOffers(), offers + 1);
  driver.Step(1);
  EXPECT_TRUE(Games().empty());

  // A fresh instance at the advanced level; a loss only offers the interstitial.
  ASSERT_TRUE(driver.Click(kBlockPuzzle));
  ASSERT_EQ(Games().size(), 1u);
  EXPECT_EQ(Games()[0]->levels, std::vector<int32_t>{5});
  offers = InterstitialOffers();
  Channels().Output(MiniGameType::BLOCK_PUZZLE)->SendEndGameEvent(false);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 5);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_EQ(LevelText(kBlockPuzzle), "<color=#86B0FF>Current Level: 5");
  EXPECT_EQ(InterstitialOffers(), offers + 1);

  // A lost subscription: the channel finds the live listener again, once.
  Channels().Output(MiniGameType::BLOCK_PUZZLE)->endGame.Clear();
  Channels().Output(MiniGameType::BLOCK_PUZZLE)->SendEndGameEvent(true);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 6);
  EXPECT_EQ(Gems(), gems + 80);

  // No listener left: the result is dropped, without a reward or a crash.
  driver.scene().Destroy(driver.Get(kBlockPuzzle));
  driver.Step(1);
  Channels().Output(MiniGameType::BLOCK_PUZZLE)->SendEndGameEvent(true);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 6);
  EXPECT_TRUE(log.Contains("no listener for BLOCK_PUZZLE"));
}

TEST_F(MiniGameBridge, TypesWithoutAGameAreRefused) {
  OpenMiniGames();
  auto& api = driver.GetComponent<Communication::APIInput>("MiniGamePopup");
  const MiniGameData before = Record().minigameData;
  for (int32_t type : {9, -1, 10}) {
    log.Clear();
    api.LoadLevel(type);
    EXPECT_TRUE(log.ContainsError("parameter name: type")) << type;
    EXPECT_TRUE(log.ContainsError("actual value: " + MiniGameTypeName(static_cast<MiniGameType>(type)))) << type;
  }
  Communication::OutputComms stray(driver.scene(), MiniGameType::OTHER);
  stray.SendEndGameEvent(true);
  EXPECT_TRUE(log.ContainsError("out of range"));
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, before.blockPuzzleCurrentLevel);
}

}  // namespace
