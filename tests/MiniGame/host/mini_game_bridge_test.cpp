// The mini-game bridge as a player meets it: the home's mini-game window in the real game scene,
// launch buttons that load a game's template and then start it at the stored level, and results
// that come back as a level advance, gems and an interstitial offer, paid once per attempt. The
// example game stands in for a real one, plugged in by a row of its own on the block puzzle's
// type, as a game's row in the table plugs it in.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MiniGame/host/api_input.h"
#include "MiniGame/host/comms_channels.h"
#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/game_attempt.h"
#include "MiniGame/Example/climb_game.h"
#include "MiniGame/Example/example_plug.h"
#include "MiniGame/host/mini_game_popup.h"
#include "MiniGame/mini_game_table.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/template.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs_store.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/home_reads.h"
#include "tests/support/mini_game_flow.h"

namespace {

constexpr const char* kGames = "MiniGamePopup/Content/Panel/Games";
constexpr const char* kBlockPuzzle = "MiniGamePopup/Content/Panel/Games/BtnBlockPuzzle";

constexpr const char* kExample = "MiniGamePopup/Content/Panel/Games/BtnExample";

Communication::MiniGameRow ExampleRow(bool destroyedOnReport = true) {
  return {MiniGameType::BLOCK_PUZZLE, "Example", "ExampleGameManager", destroyedOnReport, &Example::kExamplePlug};
}

class MiniGameBridge : public test_support::MiniGameFlow {
 protected:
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
  std::vector<Example::ClimbGame*> Games() { return driver.scene().FindObjectsOfType<Example::ClimbGame>(true); }
  Communication::OutputComms& Output() { return *Channels().Output(MiniGameType::BLOCK_PUZZLE); }
  int Warnings(const std::string& part) const {
    int count = 0;
    for (const engine::LogRecord& record : log.Records())
      if (record.level == engine::LogLevel::Warning && record.message.find(part) != std::string::npos) ++count;
    return count;
  }

  // The example game's button in the block puzzle's place, its template registered as the table's
  // rows register theirs.
  void PlugInExample(const Communication::MiniGameRow& row = ExampleRow()) {
    Communication::RegisterGame(driver.engine().Get<engine::AssetLoader>(), row);
    driver.scene().Destroy(driver.Get(kBlockPuzzle));
    driver.Step(1);
    auto& api = driver.GetComponent<Communication::APIInput>("MiniGamePopup");
    Communication::BuildLaunchButton(driver.scene(), driver.Get(kGames), row, Channels(), api);
    driver.Step(1);
  }
  void LoadExample() {
    LoadTemplate(kExample);
  }
  void StartExample() {
    ASSERT_TRUE(driver.Click(kExample));
    ASSERT_EQ(Games().size(), 1u);
  }
  Communication::GameAttempt& Attempt() { return driver.GetComponent<Communication::GameAttempt>("ExampleGame"); }
  // Plays the live climb to its end by tapping its buttons: up to the top (a win) or past it.
  // The taps are worked out first: the climb starts again (or the game goes) on the last one.
  void Climb(bool win) {
    ASSERT_EQ(Games().size(), 1u);
    Example::Climb plan = Games()[0]->climb();  // a copy to work the taps out on
    ASSERT_EQ(plan.outcome(), Example::Outcome::Playing);
    std::vector<const char*> taps;
    while (plan.outcome() == Example::Outcome::Playing && taps.size() < 16) {
      const int left = plan.top() - plan.rung();
      const bool two = win ? left >= 2 : left <= 1;
      plan.ApplyMove(two ? 2 : 1);
      taps.push_back(two ? "BtnTwo" : "BtnOne");
    }
    ASSERT_EQ(plan.outcome(), win ? Example::Outcome::Won : Example::Outcome::Lost);
    for (const char* tap : taps) ASSERT_TRUE(driver.Click(std::string("ExampleGame/Board/") + tap));
  }
};

TEST_F(MiniGameBridge, ShippedButtonsShowStoredLevelsAndMissingTemplatesFailAndRetry) {
  Record().minigameData.blockPuzzleCurrentLevel = 7;
  Record().minigameData.pullThePinCurrentLevel = 2;
  OpenGamesWindow();
  EXPECT_EQ(LevelText(kBlockPuzzle), "<color=#86B0FF>Current Level: 7");
  EXPECT_EQ(LevelText(std::string(kGames) + "/BtnPin"), "<color=#86B0FF>Current Level: 2");
  EXPECT_EQ(LevelText(std::string(kGames) + "/BtnThreeTiles"), "<color=#86B0FF>Current Level: 0");

  // A game whose template cannot be made: Pin's, made to fail here now that every game is in.
  driver.engine().Get<engine::AssetLoader>().RegisterBuilder<engine::Template>(
      "PinGameManager", []() -> std::shared_ptr<engine::Template> { return nullptr; });
  const std::string kPin = std::string(kGames) + "/BtnPin";
  for (int attempt = 1; attempt <= 2; ++attempt) {
    ASSERT_TRUE(driver.Click(kPin));
    auto& listener = driver.GetComponent<Communication::CommsListener>(kPin);
    ASSERT_TRUE(driver.StepUntil([&] { return !listener.IsLoading(); }, 120));
    EXPECT_FALSE(listener.IsTemplateLoaded());
    int failures = 0;
    for (const engine::LogRecord& record : log.Records())
      if (record.level == engine::LogLevel::Error && record.message == "Cannot load Asset: PinGameManager")
        ++failures;
    EXPECT_EQ(failures, attempt) << "each click tries again";
    EXPECT_TRUE(driver.StepUntil([&] { return test_support::ShownToast(driver) == "Pin cannot be opened in this build"; }, 60))
        << "the player is told, not only the log";
  }
  EXPECT_TRUE(driver.IsVisible("HomeCanvas/HomeUI/BtnAttack"));
  EXPECT_EQ(Record().minigameData.pullThePinCurrentLevel, 2);
}

TEST_F(MiniGameBridge, EveryCardShowsItsGamesPicture) {
  OpenGamesWindow();
  std::set<std::string> pictures;
  for (const Communication::MiniGameRow& row : Communication::MiniGameTable()) {
    const std::string card = std::string(kGames) + "/Btn" + row.title;
    const engine::render::Sprite* sprite = driver.GetComponent<engine::ui::Image>(card + "/Picture").sprite();
    ASSERT_NE(sprite, nullptr) << row.title;
    EXPECT_FALSE(sprite->placeholder) << row.title << " has no picture";
    EXPECT_NE(sprite->picture, engine::render::PictureKind::None) << row.title;
    pictures.insert(sprite->name);
  }
  EXPECT_EQ(pictures.size(), Communication::MiniGameTable().size()) << "no two cards alike";
}

// Each card's title stays inside its card, as drawn in windows of other sizes too (the longest
// title is one word, which no wrap can shorten).
TEST(MiniGameCards, EveryTitleFitsItsCardInEveryWindowSize) {
  for (engine::Vector2 size : {engine::Vector2{540.0f, 960.0f}, engine::Vector2{417.0f, 743.0f},
                               engine::Vector2{360.0f, 640.0f}}) {
    SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
    test_support::GameDriver::Options options;
    options.screenSize = size;
    test_support::GameDriver driver(options);
    ASSERT_TRUE(test_support::BootGame(driver));
    ASSERT_NO_FATAL_FAILURE(test_support::OpenGamesWindow(driver));
    for (const Communication::MiniGameRow& row : Communication::MiniGameTable()) {
      auto& title = driver.GetComponent<engine::ui::Text>(std::string(kGames) + "/Btn" + row.title + "/Title");
      engine::ui::RectTransform& box = title.rectTransform();
      const engine::Rect onScreen = box.ScreenRect();
      const auto layout = title.Layout({onScreen.width, onScreen.height}, onScreen.height / box.rect().height, 1.0f);
      ASSERT_EQ(layout->runs.size(), 1u) << row.title;
      EXPECT_LE(layout->runs[0].width, onScreen.width) << row.title << " runs past its card";
    }
  }
}

TEST_F(MiniGameBridge, AGameTakesTheWholeRoad) {
  Record().minigameData.blockPuzzleCurrentLevel = 4;
  OpenGamesWindow();
  PlugInExample();
  auto& listener = driver.GetComponent<Communication::CommsListener>(kExample);
  auto& bar = driver.GetComponent<engine::ui::Image>(std::string(kExample) + "/Loading/Bar");
  EXPECT_EQ(LevelText(kExample), "<color=#86B0FF>Current Level: 4");

  // First click: loads only, the bar filling over several frames, then hidden.
  ASSERT_TRUE(driver.Click(kExample));
  ASSERT_TRUE(driver.Click(kExample)) << "a click during the load starts nothing";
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
  EXPECT_FALSE(driver.IsVisible(std::string(kExample) + "/Loading"));

  // Next click: the game starts at the stored level, over the window.
  StartExample();
  EXPECT_EQ(driver.GetComponent<engine::ui::Text>("ExampleGame/Board/Title").text(), "Level 4: stop on rung 7");
  EXPECT_EQ(driver.TopObjectAt(driver.ScreenCenter("ExampleGame/Board/BtnOne"))->name(), "BtnOne");

  // A win, played: level +1, 40 gems, saved, text refreshed, interstitial offered; the instance goes.
  const int64_t gems = Gems();
  int offers = InterstitialOffers();
  Climb(true);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 5);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_NE(Saved().find("\"blockPuzzleCurrentLevel\":5"), std::string::npos);
  EXPECT_EQ(LevelText(kExample), "<color=#86B0FF>Current Level: 5");
  EXPECT_EQ(InterstitialOffers(), offers + 1);
  driver.Step(1);
  EXPECT_TRUE(Games().empty());

  // A fresh instance at the advanced level; a loss only offers the interstitial.
  StartExample();
  EXPECT_EQ(driver.GetComponent<engine::ui::Text>("ExampleGame/Board/Title").text(), "Level 5: stop on rung 3");
  offers = InterstitialOffers();
  ASSERT_TRUE(driver.Click("ExampleGame/Board/BtnBack"));
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 5);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_EQ(LevelText(kExample), "<color=#86B0FF>Current Level: 5");
  EXPECT_EQ(InterstitialOffers(), offers + 1);
  driver.Step(1);
  EXPECT_TRUE(Games().empty());

  // A lost subscription: the channel finds the live listener again, once.
  StartExample();
  Output().endGame.Clear();
  Climb(true);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 6);
  EXPECT_EQ(Gems(), gems + 80);
  EXPECT_EQ(Output().endGame.Count(), 1u);

  // No listener left: the result is dropped, without a reward or a crash.
  driver.scene().Destroy(driver.Get(kExample));
  driver.Step(1);
  Output().SendEndGameEvent(true);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 6);
  EXPECT_TRUE(log.Contains("no listener for BLOCK_PUZZLE"));
}

TEST_F(MiniGameBridge, AWinIsPaidOncePerAttemptTheBridgeStarted) {
  OpenGamesWindow();
  PlugInExample();
  LoadExample();
  const int64_t gems = Gems();
  const int offers = InterstitialOffers();

  // Not a game's report: dropped, not paid.
  Output().SendEndGameEvent(true);
  EXPECT_EQ(Warnings("no attempt under way is dropped"), 1);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 0);
  EXPECT_EQ(Gems(), gems);

  // One attempt reported twice by the game: paid once. A report from outside the attempt in
  // between is not paid either.
  StartExample();
  EXPECT_TRUE(Attempt().IsOpen());
  EXPECT_TRUE(Attempt().firstCall());
  Communication::GameAttempt& attempt = Attempt();
  attempt.ReportOutcome(true, Communication::AfterReport::Leaves);
  Output().SendEndGameEvent(true);
  attempt.ReportOutcome(true, Communication::AfterReport::Leaves);
  EXPECT_EQ(Warnings("no attempt under way is dropped"), 3);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 1);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_NE(Saved().find("\"blockPuzzleCurrentLevel\":1"), std::string::npos);
  EXPECT_EQ(InterstitialOffers(), offers + 1);
  driver.Step(1);
  EXPECT_TRUE(Games().empty());
}

TEST_F(MiniGameBridge, TheHostOpensTheNextAttemptOfAGameThatPlaysOn) {
  OpenGamesWindow();
  PlugInExample(ExampleRow(/*destroyedOnReport=*/false));
  LoadExample();
  const int64_t gems = Gems();

  // Two wins in a row in one instance: each paid, each advancing the stored level once.
  StartExample();
  Climb(true);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 1);
  EXPECT_EQ(Gems(), gems + 40);
  ASSERT_EQ(Games().size(), 1u) << "the instance lives on";
  EXPECT_EQ(Games()[0]->level(), 1) << "the game plays its next ladder";
  EXPECT_TRUE(Attempt().IsOpen());
  EXPECT_FALSE(Attempt().firstCall());
  Climb(true);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 2);
  EXPECT_EQ(Gems(), gems + 80);
  EXPECT_EQ(LevelText(kExample), "<color=#86B0FF>Current Level: 2");

  // A loss plays the same ladder again, paid nothing, and the attempt after it is open too.
  Climb(false);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 2);
  EXPECT_EQ(Games()[0]->level(), 2);
  EXPECT_TRUE(Attempt().IsOpen());

  // Shown again by its button while it lives: not a fresh start, the climb goes on.
  ASSERT_TRUE(driver.Click("ExampleGame/Board/BtnOne"));
  driver.GetComponent<engine::ui::Button>(kExample).onClick.Invoke();
  ASSERT_EQ(Games().size(), 1u);
  EXPECT_FALSE(Attempt().firstCall());
  EXPECT_EQ(Games()[0]->climb().rung(), 1);

  // A report that leaves opens nothing after it: a win reported then is not paid.
  Communication::GameAttempt& attempt = Attempt();
  attempt.ReportOutcome(false, Communication::AfterReport::Leaves);
  EXPECT_FALSE(attempt.IsOpen());
  attempt.ReportOutcome(true, Communication::AfterReport::PlaysOn);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 2);
  EXPECT_EQ(Gems(), gems + 80);
  EXPECT_EQ(Warnings("no attempt under way is dropped"), 1);
  ASSERT_TRUE(driver.Click("ExampleGame/Board/BtnBack"));
  driver.Step(1);
  EXPECT_TRUE(Games().empty());
}

TEST_F(MiniGameBridge, AWindowOpenedAgainPaysAWinOnce) {
  OpenGamesWindow();
  PlugInExample();
  auto* popup = Singleton<UIManager>::Instance().GetOpened<MiniGamePopup>();
  ASSERT_NE(popup, nullptr);
  for (int again = 0; again < 2; ++again) {
    ASSERT_TRUE(driver.Click("MiniGamePopup/Content/Panel/BtnClose"));
    driver.Step(30);
    ASSERT_FALSE(driver.IsVisible(kExample));
    OpenGamesWindow();
  }
  LoadExample();
  const int64_t gems = Gems();
  StartExample();
  Climb(true);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 1);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_EQ(Output().endGame.Count(), 1u);
  EXPECT_EQ(Warnings("dropped"), 0);
}

// Games come and go on every report: nothing of one may stay behind. Run under the address and
// undefined-behaviour sanitizers by the Debug build.
TEST_F(MiniGameBridge, AThousandGamesLoadedAndDestroyedLeaveNothingBehind) {
  Record().premiumMember = true;  // no interstitial over the buttons
  OpenGamesWindow();
  PlugInExample();
  LoadExample();
  auto& button = driver.GetComponent<engine::ui::Button>(kExample);
  UserDataManager& data = Singleton<UserDataManager>::Instance();
  auto subscriptions = [&] {
    UserData& record = data.GetUserData();
    return Output().endGame.Count() +
           Channels().Input(MiniGameType::BLOCK_PUZZLE)->loadLevel.Count() + button.onClick.Count() +
           record.OnStageOrTowerChange.Count() + record.Inventory.OnItemChange.Count() +
           record.Character.OnValueChange.Count() + data.OnDataLoaded.Count() +
           driver.engine().OnApplicationQuit.Count();
  };
  // Started by its button's click handler, reported as the game reports, destroyed by the bridge.
  auto cycle = [&](int n) {
    button.onClick.Invoke();
    ASSERT_EQ(Games().size(), 1u);
    Games()[0]->attempt->ReportOutcome(n % 2 == 1, Communication::AfterReport::PlaysOn);
    driver.Step(1);
    ASSERT_TRUE(Games().empty());
  };

  cycle(0);
  const size_t objects = driver.scene().ObjectCount();
  const size_t subscribed = subscriptions();
  for (int n = 1; n < 1000; ++n) {
    cycle(n);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(driver.scene().ObjectCount(), objects);
  EXPECT_EQ(subscriptions(), subscribed);
  EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, 500) << "every other game won, each paid once";
  EXPECT_EQ(Warnings("dropped"), 0);
  std::printf("after 1 game: %zu objects, %zu subscriptions; after 1000: %zu objects, %zu subscriptions\n", objects,
              subscribed, driver.scene().ObjectCount(), subscriptions());
}

TEST_F(MiniGameBridge, TypesWithoutAGameAreRefused) {
  OpenGamesWindow();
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
