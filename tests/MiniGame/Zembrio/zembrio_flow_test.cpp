// The tile-pair game as a player gets it: launched from the Games window through the bridge,
// cleared by tapping pairs in the order a solver over the rules finds, the win panel 2.6 s after
// the last link and paid once on Next, a blank cell's tap, pause, the time-out and its one loss,
// the picker, a stored level past the last, an unreadable level, and the clock set going again
// whenever the game goes. Frames are compared with the reference pictures under golden/.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MiniGame/Zembrio/block_obj.h"
#include "MiniGame/Zembrio/draw_line.h"
#include "MiniGame/Zembrio/grid_manager.h"
#include "MiniGame/Zembrio/pair_solver.h"
#include "MiniGame/host/game_panel.h"
#include "engine/assets/asset_loader.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_driver.h"
#include "tests/support/mini_game_flow.h"

namespace ZembrioGame {
namespace {


class ZembrioFlow : public test_support::GameFlow<GridManager> {
 protected:
  ZembrioFlow() : GameFlow("Zembrio") {}
  int32_t StoredLevel() { return Record().minigameData.zembrioCurrentLevel; }
  std::string TilePath(Cell c) {
    return Path("Content/Block" + std::to_string(Game().round().board().Index(c)));
  }
  float TimeScale() { return driver.engine().time().timeScale(); }
  // The tile's own colour: a strip inside its left edge, beside the picture.
  engine::Color TileEdge(Cell c) {
    auto* rect = driver.Get(TilePath(c) + "/Back").GetComponent<engine::ui::RectTransform>();
    driver.engine().Get<engine::ui::UiSystem>().UpdateLayout();
    const engine::Rect r = rect->ScreenRect();
    return test_support::RegionColour(
        driver, engine::Rect(r.x + r.width * 0.06f, r.y + r.height * 0.4f, r.width * 0.04f, r.height * 0.2f));
  }
  void Launch(bool loadFirst) {
    ASSERT_NO_FATAL_FAILURE(ClickLaunch(loadFirst));
    ASSERT_TRUE(driver.StepUntil([&] { return Game().levelReady(); }, 60)) << "the level loads";
    driver.Step(1);
  }
  // Every report the game's channel carries, from the launch on.
  void Watch() {
    if (channel_) return;  // one channel per game, for every instance
    auto& channel = *Communication::AttemptOf(driver.Get("ZembrioGame")).outputComms;
    channel_ = &channel;
    token_ = channel.endGame.Subscribe([this](bool won) { reports.push_back(won); });
  }
  void TearDown() override {
    if (channel_) channel_->endGame.Unsubscribe(token_);
  }
  void TapPair(Cell a, Cell b) {
    ASSERT_TRUE(driver.Click(TilePath(a)));
    ASSERT_TRUE(Game().round().blockSelect1()) << TilePath(a) << " was not selected";
    ASSERT_TRUE(driver.Click(TilePath(b)));
  }
  // Taps the solver's pairs from the `from`-th on, half a second apart; the last one is linked
  // just now.
  void ClearRest(const Solution& solution, size_t from) {
    ASSERT_EQ(solution.result, SolveResult::Clearable);
    for (size_t i = from; i < solution.removals.size(); ++i) {
      if (i > from) driver.AdvanceSeconds(0.5f);
      ASSERT_EQ(Game().round().outcome(), Outcome::Playing);
      TapPair(solution.removals[i].first, solution.removals[i].second);
      ASSERT_TRUE(Game().round().removing()) << "pair " << i << " did not link";
    }
  }

  std::vector<bool> reports;
  Communication::OutputComms* channel_ = nullptr;
  engine::EventToken token_ = 0;
};

TEST_F(ZembrioFlow, ClearingLevelZeroThroughTheScreenIsPaidOnceOnNextAndTheNextLaunchStartsAtLevelOne) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  Watch();
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: 0");
  EXPECT_EQ(Game().round().board().tilesLeft(), 12);
  EXPECT_TRUE(MatchesReference("level"));
  // Every cell of the board, ring included, lies inside the screen.
  for (Cell corner : {Cell{0, 0}, Cell{5, 4}}) {
    const engine::Vector2 at = driver.ScreenCenter(TilePath(corner));
    EXPECT_TRUE(at.x > 0 && at.x < 540 && at.y > 0 && at.y < 960) << at.x << "," << at.y;
  }

  // A blank cell's tap changes nothing: no selection, no sound, no tint.
  auto& audio = driver.engine().Get<engine::AudioSystem>();
  ASSERT_TRUE(audio.recording());
  audio.recording()->ClearCalls();
  const PairBoard before = Game().round().board();
  for (Cell blank : {Cell{0, 0}, Cell{3, 4}, Cell{5, 2}}) ASSERT_TRUE(driver.Click(TilePath(blank)));
  EXPECT_FALSE(Game().round().blockSelect1());
  EXPECT_EQ(audio.recording()->CountCalls(engine::AudioCall::Kind::Play, "Click"), 0);
  EXPECT_EQ(Game().round().blockAmount(), 12);

  const Solution solution = Solve(Game().round().board());
  ASSERT_EQ(solution.result, SolveResult::Clearable);
  const auto [a, b] = solution.removals.front();
  const engine::Color plain = TileEdge(a);
  EXPECT_TRUE(test_support::NearColour(plain, *engine::Color::FromHex("#FFF8E7"), 0.03f));
  ASSERT_TRUE(driver.Click(TilePath(a)));
  driver.Step(1);
  EXPECT_EQ(audio.recording()->CountCalls(engine::AudioCall::Kind::Play, "Click"), 1);
  EXPECT_NEAR(audio.recording()->calls().back().volume, 0.1f, 0.01f);
  const engine::Color tinted = TileEdge(a);
  EXPECT_LT(tinted.g, plain.g - 0.25f) << "the selected tile turns red";
  EXPECT_GT(tinted.r, tinted.g + 0.2f);

  // The link: the line runs along the path the rules found, over the tiles.
  ASSERT_TRUE(driver.Click(TilePath(b)));
  driver.Step(1);
  ASSERT_TRUE(driver.IsVisible(Path("Content/Line")));
  const auto path = FindLink(before, a, b);
  ASSERT_TRUE(path);
  const auto& drawn = driver.GetComponent<DrawLine>(Path("Content/Line")).positions();
  ASSERT_EQ(drawn.size(), path->size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_FLOAT_EQ(drawn[i].x, Game().CellPosition((*path)[i]).x);
    EXPECT_FLOAT_EQ(drawn[i].y, Game().CellPosition((*path)[i]).y);
  }
  EXPECT_TRUE(test_support::NearColour(test_support::WidgetColour(driver, Path("Content/Line/Segment0")),
                                       *engine::Color::FromHex("#FF3D7F"), 0.05f));
  EXPECT_TRUE(MatchesReference("path"));
  // 0.2 s later the pair is gone and, once its sparkle has passed, its cells show the background.
  driver.AdvanceSeconds(0.25f);
  EXPECT_FALSE(driver.IsVisible(Path("Content/Line")));
  EXPECT_EQ(audio.recording()->CountCalls(engine::AudioCall::Kind::Play, "Collect"), 1);
  driver.AdvanceSeconds(0.75f);
  EXPECT_FALSE(driver.IsVisible(TilePath(a) + "/Back"));
  EXPECT_TRUE(test_support::NearColour(test_support::WidgetColour(driver, TilePath(a)),
                                       *engine::Color::FromHex("#2E4057"), 0.03f));

  // The rest in the solver's order; the panel comes 2.6 s after the last link, not before.
  ClearRest(solution, 1);
  EXPECT_EQ(Game().round().blockAmount(), 0);
  driver.AdvanceSeconds(2.5f);
  EXPECT_FALSE(driver.IsVisible(Path("Win")));
  driver.AdvanceSeconds(0.15f);
  ASSERT_TRUE(driver.IsVisible(Path("Win")));
  EXPECT_EQ(driver.LabelText(Path("Win/Box/Reward/Text")), "+40 gems");
  EXPECT_TRUE(reports.empty()) << "the win is reported by its button";
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_TRUE(MatchesReference("win"));
  // Modal: the home button under it takes no tap.
  EXPECT_FALSE(driver.Click(Path("BtnHome")));

  const int64_t gems = Gems();
  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(StoredLevel(), 1);
  EXPECT_EQ(Gems(), gems + 40);
  CloseAd();
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: 1");

  // Home: the instance goes, the next launch starts at the stored level 1.
  ASSERT_TRUE(driver.Click(Path("BtnHome")));
  driver.Step(2);
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(StoredLevel(), 1);
  CloseAd();
  Launch(/*loadFirst=*/false);
  Watch();
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: 1");
}

// Two wins in a row in one instance, then one more after a new launch: each paid exactly once.
TEST_F(ZembrioFlow, WinsInARowArePaidOnceEach) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  Watch();
  const int64_t gems = Gems();
  for (int won = 1; won <= 2; ++won) {
    SCOPED_TRACE("win " + std::to_string(won));
    ClearRest(Solve(Game().round().board()), 0);
    driver.AdvanceSeconds(2.7f);
    ASSERT_EQ(Game().round().blockAmount(), 0);
    ASSERT_TRUE(driver.IsVisible(Path("Win")));
    ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
    EXPECT_FALSE(driver.IsVisible(Path("Win")));
    CloseAd();
    EXPECT_EQ(StoredLevel(), won);
    EXPECT_EQ(Gems(), gems + 40 * won);
  }
  ASSERT_TRUE(driver.Click(Path("BtnHome")));
  driver.Step(2);
  CloseAd();
  Launch(/*loadFirst=*/false);
  Watch();
  ClearRest(Solve(Game().round().board()), 0);
  driver.AdvanceSeconds(2.7f);
  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
  EXPECT_EQ(StoredLevel(), 3);
  EXPECT_EQ(Gems(), gems + 120);
  EXPECT_EQ(reports, (std::vector<bool>{true, true, false, true}));
}

TEST_F(ZembrioFlow, PauseFreezesTheClockAndTheTimeOutLosesWithOneReport) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  Watch();
  const auto& bar = driver.GetComponent<engine::ui::Slider>(Path("TimeBar"));
  EXPECT_FLOAT_EQ(bar.maxValue(), 60.0f);
  driver.AdvanceSeconds(10.0f);
  EXPECT_NEAR(Game().round().currentTime(), 50.0f, 0.1f);

  ASSERT_TRUE(driver.Click(Path("BtnPause")));
  const float left = Game().round().currentTime();
  EXPECT_EQ(TimeScale(), 0.0f);
  ASSERT_TRUE(driver.IsVisible(Path("Pause")));
  driver.AdvanceSeconds(30.0f);
  EXPECT_EQ(Game().round().currentTime(), left) << "paused, the clock stands";
  EXPECT_FLOAT_EQ(bar.value(), left);
  ASSERT_TRUE(driver.Click(Path("Pause/Box/BtnResume")));
  EXPECT_EQ(TimeScale(), 1.0f);

  // Run out: the lose panel at once, nothing reported until a button says.
  driver.AdvanceSeconds(left + 0.1f);
  ASSERT_TRUE(driver.IsVisible(Path("Lose")));
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(MatchesReference("lose"));
  ASSERT_TRUE(driver.Click(Path("Lose/Box/BtnRetry")));
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_FALSE(driver.IsVisible(Path("Lose")));
  EXPECT_NEAR(Game().round().currentTime(), 60.0f, 0.05f) << "the same level with full time";
  EXPECT_EQ(Game().round().board().tilesLeft(), 12);
  CloseAd();

  // A pair linked just before the time runs out: its removal finishing after the time-out
  // reports the loss, and the retry after it adds no second one.
  driver.AdvanceSeconds(Game().round().currentTime() - 0.3f);
  const auto [a, b] = Solve(Game().round().board()).removals.front();
  TapPair(a, b);
  driver.AdvanceSeconds(0.6f);
  ASSERT_TRUE(driver.IsVisible(Path("Lose")));
  EXPECT_EQ(reports.size(), 1u);
  driver.AdvanceSeconds(2.2f);
  EXPECT_EQ(reports, (std::vector<bool>{false, false}));
  CloseAd();
  ASSERT_TRUE(driver.Click(Path("Lose/Box/BtnRetry")));
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_EQ(DroppedReports(), 0);

  // Home from the lose panel: a loss, the clock running.
  driver.AdvanceSeconds(61.0f);
  ASSERT_TRUE(driver.Click(Path("Lose/Box/BtnQuit")));
  EXPECT_EQ(reports.size(), 3u);
  driver.Step(2);
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(ZembrioFlow, ThePickerListsEachLevelOnceAndPlaysOneWithoutAReport) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  Watch();
  ASSERT_TRUE(driver.Click(Path("BtnLevels")));
  EXPECT_EQ(TimeScale(), 0.0f);
  ASSERT_TRUE(driver.IsVisible(Path("SelectLevel")));
  const int count = Game().levelCount();
  EXPECT_GE(count, 30);
  EXPECT_EQ(static_cast<int>(driver.Get(Path("SelectLevel/Content")).transform().children().size()), count);
  for (int n = 0; n < count; ++n) EXPECT_EQ(driver.LabelText(Path("SelectLevel/Content/Level" + std::to_string(n))), std::to_string(n));
  ASSERT_TRUE(driver.Click(Path("SelectLevel/Content/Level9")));
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(driver.IsVisible(Path("SelectLevel")));
  driver.Step(1);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: 9");
  EXPECT_EQ(Game().round().level().mapType, MapType::Baron);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(StoredLevel(), 0);
  // The largest boards stay on the screen.
  ASSERT_TRUE(driver.Click(Path("BtnLevels")));
  ASSERT_TRUE(driver.Click(Path("SelectLevel/Content/Level" + std::to_string(count - 1))));
  driver.Step(1);
  const PairBoard& board = Game().round().board();
  for (Cell corner : {Cell{0, 0}, Cell{board.columns() - 1, board.rows() - 1}}) {
    const engine::Vector2 at = driver.ScreenCenter(TilePath(corner));
    EXPECT_TRUE(at.x > 0 && at.x < 540 && at.y > 100 && at.y < 960) << at.x << "," << at.y;
  }
  EXPECT_TRUE(MatchesReference("largest"));
}

TEST_F(ZembrioFlow, TheClockRunsAgainWhenThePausedGameIsDestroyed) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  ASSERT_TRUE(driver.Click(Path("BtnPause")));
  ASSERT_EQ(TimeScale(), 0.0f);
  driver.scene().Destroy(driver.Get("ZembrioGame"));
  driver.Step(2);
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(TimeScale(), 1.0f);

  // And quitting from the pause panel.
  driver.Step(2);
  Launch(/*loadFirst=*/false);
  ASSERT_TRUE(driver.Click(Path("BtnPause")));
  ASSERT_TRUE(driver.Click(Path("Pause/Box/BtnQuit")));
  EXPECT_EQ(TimeScale(), 1.0f);
  driver.Step(2);
  EXPECT_TRUE(Games().empty());
}

TEST_F(ZembrioFlow, AStoredLevelPastTheLastPlaysTheListRoundAgainAndCountsOn) {
  Record().minigameData.zembrioCurrentLevel = 35;
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  Watch();
  const int count = Game().levelCount();
  ASSERT_GT(count, 3);
  ASSERT_LT(count, 35);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: " + std::to_string(35 % count));
  ClearRest(Solve(Game().round().board()), 0);
  driver.AdvanceSeconds(2.7f);
  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
  EXPECT_EQ(StoredLevel(), 36) << "the stored counter keeps counting";
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: " + std::to_string(36 % count));
  EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(ZembrioFlow, AnUnreadableLevelEndsCleanlyWithAMessage) {
  // Every level file as a broken install would give it: cut off mid-way.
  driver.engine().Get<engine::AssetLoader>().RegisterDecoder<LevelData>(
      "ZembrioLevel", [](const std::string&, const std::string& path) -> std::shared_ptr<LevelData> {
        std::string error;
        if (!ReadLevel(R"({"id": 3, "level": 3, "ti)", path, 42, error)) throw std::runtime_error(error);
        return nullptr;
      });
  Record().minigameData.zembrioCurrentLevel = 3;
  OpenGamesWindow();
  LoadTemplate(LaunchButton());
  ASSERT_TRUE(driver.Click(LaunchButton()));
  Watch();
  driver.Step(30);
  EXPECT_FALSE(Game().levelReady());
  EXPECT_TRUE(driver.IsVisible(Path("Message")));
  EXPECT_EQ(driver.LabelText(Path("Message")), "This level could not be loaded.\nPlease go back home.");
  int named = 0;
  for (const engine::LogRecord& record : log.Records())
    named += record.level == engine::LogLevel::Error &&
             record.message.find("ZembrioGame: level 3 at 'Assets/MiniGame/ZembrioGame/ScriptableObject/Levels/3.asset' "
                                 "cannot be played") != std::string::npos &&
             record.message.find("zembrio/levels/3.json: not readable JSON") != std::string::npos;
  EXPECT_EQ(named, 1);
  // Taps reach nothing; home leaves with the stored level as it was.
  ASSERT_TRUE(driver.Click(Path("BtnPause")));
  ASSERT_TRUE(driver.Click(Path("Pause/Box/BtnQuit")));
  driver.Step(2);
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(StoredLevel(), 3);
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(reports, std::vector<bool>{false});
}

}  // namespace
}  // namespace ZembrioGame
