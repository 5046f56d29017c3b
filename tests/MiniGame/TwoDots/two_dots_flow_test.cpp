// TwoDots as a player gets it: launched from the Games window through the bridge, chains and a
// loop dragged through the screen (the moves chosen by the model player with the driver's fixed
// seed), the win paid by the win popup's button and the next level played in place, a level
// lost for want of moves and started again, and the way home. The frames reached are compared
// with reference pictures, and the regions that show the rules are read by colour.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MiniGame/TwoDots/dot.h"
#include "MiniGame/TwoDots/dots_player.h"
#include "MiniGame/TwoDots/grid_manager.h"
#include "MiniGame/host/comms_listener.h"
#include "engine/assets/asset_loader.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/user_data_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_driver.h"
#include "tests/support/mini_game_flow.h"

namespace TwoDots {
namespace {


engine::Color TintOf(DotType type) {
  const DotTint tint = DotTypeColor(type);
  return {tint.r, tint.g, tint.b, 1.0f};
}

class TwoDotsFlow : public test_support::GameFlow<GridManager> {
 protected:
  TwoDotsFlow() : GameFlow("TwoDots") {}
  int32_t StoredLevel() { return Record().minigameData.twoDotsCurrentLevel; }
  const DotsRound& Round() { return *Game().round(); }
  bool MultiTouch() { return driver.engine().Get<engine::Input>().multiTouchEnabled(); }

  void Launch(bool loadFirst) {
    ASSERT_NO_FATAL_FAILURE(ClickLaunch(loadFirst));
    ASSERT_TRUE(driver.StepUntil([&] { return Game().round() != nullptr; }, 120)) << "the level list loads";
    Settle();
  }
  // The dots fall into place.
  void Settle() { driver.AdvanceSeconds(0.7f); }

  engine::Vector2 ScreenOf(DotId dot) {
    Dot* shown = Game().DotOf(dot);
    if (!shown) throw std::runtime_error("dot " + std::to_string(dot) + " is not on the screen");
    return shown->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenCenter();
  }
  // Presses the plan's first dot and moves through the rest, the finger kept down.
  void DrawHeld(const PlannedChain& plan) {
    driver.Press(ScreenOf(plan.dots.front()));
    for (size_t i = 1; i < plan.dots.size(); ++i) driver.MoveTo(ScreenOf(plan.dots[i]));
  }
  ChainEnd lastEnd_;
  // Draws the plan and lets go; what the release did is read back from the model's counts.
  void Play(const PlannedChain& plan) {
    DrawHeld(plan);
    driver.Release(ScreenOf(plan.dots.back()));
    Settle();
  }
  int Collected(DotType type) {
    for (const Quota& quota : Round().quotas())
      if (quota.dotType == type) return quota.numberOfCollected;
    return 0;
  }
  // Plays chains the model player picks until the level is decided.
  void PlayToTheEnd(Prefer prefer = Prefer::Quotas) {
    for (int guard = 0; guard < 60 && Round().outcome() == Outcome::Playing; ++guard) {
      const PlannedChain plan = ChooseChain(Round(), prefer);
      ASSERT_GE(plan.dots.size(), 2u);
      const int moves = Round().moveLeft();
      Play(plan);
      ASSERT_EQ(Round().moveLeft(), moves - 1) << "every drawn chain is a move";
    }
  }
  // Plays of one of the game's clips so far; every one at the game's volume.
  int Plays(const std::string& clip) {
    int count = 0;
    for (const engine::AudioCall& call : driver.engine().Get<engine::AudioSystem>().recording()->calls())
      if (call.kind == engine::AudioCall::Kind::Play && call.clip == clip) {
        ++count;
        EXPECT_FLOAT_EQ(call.volume, 0.3f) << clip;
      }
    return count;
  }
  // Chains of a colour without a quota (the pool's last) while there are any: the moves run out.
  void LoseByWastingMoves() {
    const DotType spare = Round().level().spawnableDotTypes.back();
    const DotsGrid& grid = Round().grid();
    for (int guard = 0; guard < 60 && Round().outcome() == Outcome::Playing; ++guard) {
      PlannedChain plan;
      for (int r = 0; r < grid.rows() && plan.dots.empty(); ++r)
        for (int c = 0; c < grid.columns() && plan.dots.empty(); ++c)
          for (const Cell next : {Cell{r, c + 1}, Cell{r + 1, c}})
            if (plan.dots.empty() && grid.TypeAt(r, c) == spare && grid.TypeAt(next.row, next.column) == spare)
              plan.dots = {grid.GetDotAt(r, c), grid.GetDotAt(next.row, next.column)};
      if (plan.dots.empty()) plan = ChooseChain(Round());
      Play(plan);
    }
  }
  int BlockedCellsShown() {
    int count = 0;
    for (engine::Transform* child : driver.Get(Path("Grid/Blocked")).transform().children())
      if (child->gameObject().activeInHierarchy() && !child->gameObject().IsDestroyed()) ++count;
    return count;
  }
  engine::Vector2 Midpoint(DotId a, DotId b) { return (ScreenOf(a) + ScreenOf(b)) * 0.5f; }
  engine::Color ColourAt(engine::Vector2 p) { return test_support::RegionColour(driver, {p.x - 2.0f, p.y - 2.0f, 4.0f, 4.0f}); }
};

TEST_F(TwoDotsFlow, ChainsAndALoopDraggedThroughTheScreenWinTwoLevelsPaidOnceEachAndTheNextLaunchStartsThere) {
  const bool multiTouchBefore = MultiTouch();
  OpenGamesWindow();
  // A fixed seed whose first level deals a loop of a colour its quotas ask for.
  driver.engine().random().Seed(4);
  Launch(/*loadFirst=*/true);
  EXPECT_FALSE(MultiTouch()) << "one finger draws at a time while the game lives";
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "1");
  EXPECT_EQ(driver.LabelText(Path("MovesCaption")), "Moves");
  EXPECT_EQ(driver.LabelText(Path("MovesLeft")), "9");
  ASSERT_GE(Round().quotas().size(), 2u);
  EXPECT_EQ(driver.LabelText(Path("Requirements/DotItem0/Count")), "0/8");
  EXPECT_EQ(driver.LabelText(Path("Requirements/DotItem1/Count")), "0/8");

  // A pointer gliding over the dots without a press draws nothing.
  const PlannedChain first = ChooseChain(Round());
  ASSERT_GE(first.dots.size(), 2u);
  driver.MoveTo(ScreenOf(first.dots[0]));
  driver.MoveTo(ScreenOf(first.dots[1]));
  EXPECT_TRUE(Round().chain().empty());
  EXPECT_EQ(Game().lineCount(), 0);

  // A chain being drawn: its links and the free line at the finger, in the chain's colour.
  DrawHeld(first);
  const DotType chainType = *Round().grid().TypeOf(first.dots[0]);
  EXPECT_EQ(Round().chain().size(), first.dots.size());
  EXPECT_EQ(Plays("SELECTDOT"), static_cast<int>(first.dots.size()) - 1) << "one per link drawn";
  EXPECT_EQ(Game().lineCount(), static_cast<int>(first.dots.size()));
  driver.MoveTo(ScreenOf(first.dots.back()) + engine::Vector2{45.0f, 40.0f});
  EXPECT_TRUE(MatchesReference("chain_drawn"));
  EXPECT_TRUE(test_support::NearColour(ColourAt(Midpoint(first.dots[0], first.dots[1])), TintOf(chainType)))
      << "the link between the first two dots is drawn in their colour";
  for (DotId dot : first.dots)
    EXPECT_TRUE(test_support::NearColour(ColourAt(ScreenOf(dot)), TintOf(chainType))) << "each dot shows its colour";
  driver.Release(ScreenOf(first.dots.back()));
  Settle();
  EXPECT_EQ(Round().moveLeft(), 8);
  EXPECT_EQ(Game().lineCount(), 0);
  EXPECT_EQ(Plays("MATCHING"), 1);

  // A loop: its dots and the first two others of its colour go, all credited.
  bool looped = false;
  for (int guard = 0; guard < 12 && !looped && Round().outcome() == Outcome::Playing; ++guard) {
    // A loop of a colour still asked for when there is one, else the ordinary choice.
    PlannedChain plan = ChooseChain(Round(), Prefer::Loops);
    if (!plan.loop || plan.useful == 0) plan = ChooseChain(Round());
    if (!plan.loop || plan.useful == 0) {
      Play(plan);
      continue;
    }
    const DotType type = *Round().grid().TypeOf(plan.dots[0]);
    const int before = Collected(type);
    DrawHeld(plan);
    EXPECT_TRUE(Round().chain().IsClosedLoop());
    EXPECT_TRUE(MatchesReference("closed_loop"));
    EXPECT_TRUE(test_support::NearColour(ColourAt(Midpoint(plan.dots[plan.dots.size() - 2], plan.dots.back())), TintOf(type)))
        << "the closing link is drawn";
    driver.Release(ScreenOf(plan.dots.back()));
    Settle();
    EXPECT_EQ(Collected(type), before + static_cast<int>(plan.dots.size()) - 1 + 2)
        << "the loop's dots once each, and the two more";
    looped = true;
  }
  ASSERT_TRUE(looped) << "the fixed seed deals level 1 a loop";

  const int64_t gems = Gems();
  PlayToTheEnd();
  ASSERT_EQ(Round().outcome(), Outcome::Won);
  ASSERT_TRUE(driver.IsVisible(Path("Win")));
  EXPECT_EQ(driver.LabelText(Path("Win/Box/Reward")), "+40 gems");
  EXPECT_EQ(Plays("WIN"), 1);
  EXPECT_EQ(Plays("LOOSE"), 0);
  EXPECT_TRUE(MatchesReference("win"));
  for (size_t i = 0; i < Round().quotas().size(); ++i) {
    const Quota& quota = Round().quotas()[i];
    EXPECT_EQ(driver.LabelText(Path("Requirements/DotItem" + std::to_string(i) + "/Count")),
              std::to_string(quota.requirementDots) + "/" + std::to_string(quota.requirementDots))
        << "never above the quota";
  }
  EXPECT_EQ(StoredLevel(), 0) << "the win is reported by the popup's button";
  EXPECT_EQ(Gems(), gems);
  driver.PressKey(engine::Key::Escape);
  ASSERT_EQ(Games().size(), 1u) << "Esc cannot take a shown win away";
  EXPECT_TRUE(driver.IsVisible(Path("Win")));

  // A touch on the board under the popup draws nothing.
  const DotId under = Round().grid().GetDotAt(2, 2);
  driver.Press(ScreenOf(under));
  EXPECT_TRUE(Round().chain().empty());
  driver.Release(ScreenOf(under));

  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNext")));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 1);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_NE(driver.engine().prefs().GetString(UserDataManager::USER_DATA).find("\"twoDotsCurrentLevel\":1"), std::string::npos);
  EXPECT_FALSE(driver.IsVisible(Path("Win")));
  Settle();
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "2") << "the next level, in the same instance";
  EXPECT_EQ(Game().levelIndex, 1);

  // The next level is an attempt of its own: its win is paid too, once.
  PlayToTheEnd();
  ASSERT_EQ(Round().outcome(), Outcome::Won);
  EXPECT_EQ(StoredLevel(), 1);
  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNext")));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(Gems(), gems + 80);
  EXPECT_FALSE(driver.Click(Path("Win/Box/BtnNext"))) << "the win popup is gone: no second report";
  EXPECT_EQ(Gems(), gems + 80);

  // Back: a loss (nothing paid), the instance gone, multi-touch as it was; the next launch
  // starts at the stored level.
  ASSERT_TRUE(driver.Click(Path("BtnBack")));
  CloseAd();
  driver.Step(1);
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(MultiTouch(), multiTouchBefore);
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(Gems(), gems + 80);
  EXPECT_EQ(driver.LabelText(LaunchButton() + "/LevelText"), "Current Level: 2");
  if (!driver.IsVisible(LaunchButton())) OpenGamesWindow();  // Esc above closed the window under the game
  Launch(/*loadFirst=*/false);
  EXPECT_EQ(Game().levelIndex, 2);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "3");
}

TEST_F(TwoDotsFlow, OutOfMovesTheLosePopupStartsTheLevelAgainWithFullMovesAndReportsALoss) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  const int moves = Round().moveLeft();
  LoseByWastingMoves();
  ASSERT_EQ(Round().outcome(), Outcome::Lost);
  ASSERT_TRUE(driver.IsVisible(Path("Lose")));
  EXPECT_EQ(driver.LabelText(Path("MovesLeft")), "0");
  EXPECT_EQ(Plays("LOOSE"), 1);
  EXPECT_EQ(Plays("WIN"), 0);
  EXPECT_TRUE(MatchesReference("lose"));
  const engine::Color dimmed = test_support::RegionColour(driver, {10.0f, 880.0f, 40.0f, 40.0f});
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 0.3f) << "the board is dimmed under the popup";

  const int64_t gems = Gems();
  ASSERT_TRUE(driver.Click(Path("Lose/Box/BtnRetry")));
  CloseAd();
  EXPECT_FALSE(driver.IsVisible(Path("Lose")));
  EXPECT_EQ(Round().outcome(), Outcome::Playing);
  EXPECT_EQ(Round().moveLeft(), moves) << "full moves again";
  EXPECT_EQ(driver.LabelText(Path("MovesLeft")), std::to_string(moves));
  EXPECT_EQ(driver.LabelText(Path("Requirements/DotItem0/Count")), "0/8");
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Game().levelIndex, 0);

  // Esc: home, nothing lost.
  driver.PressKey(engine::Key::Escape);
  CloseAd();
  driver.Step(1);
  EXPECT_TRUE(Games().empty());
  EXPECT_TRUE(driver.IsVisible("HomeCanvas/HomeUI"));
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_EQ(Gems(), gems);
}

TEST_F(TwoDotsFlow, ALevelStartedAgainShowsItsBlockedCellsOnce) {
  Record().minigameData.twoDotsCurrentLevel = 5;  // blocked corners
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  ASSERT_EQ(Round().level().blockedCells.size(), 4u);
  EXPECT_EQ(BlockedCellsShown(), 4);
  LoseByWastingMoves();
  ASSERT_EQ(Round().outcome(), Outcome::Lost);
  ASSERT_TRUE(driver.Click(Path("Lose/Box/BtnRetry")));
  CloseAd();
  driver.Step(1);
  EXPECT_EQ(BlockedCellsShown(), 4) << "the old ones are gone, the new ones shown";
  for (const Cell& cell : Round().level().blockedCells) EXPECT_EQ(Round().grid().GetDotAt(cell.row, cell.column), kNoDot);
}

TEST_F(TwoDotsFlow, AStoredLevelPastTheLastPlaysTheListRoundAgain) {
  Record().minigameData.twoDotsCurrentLevel = 37;  // 36 levels: the second one again
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  EXPECT_EQ(Game().levelIndex, 37);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "2");
  EXPECT_EQ(driver.LabelText(Path("MovesLeft")), std::to_string(Game().levelList()->levels[1].numberOfMoves));
  EXPECT_EQ(driver.LabelText(Path("Requirements/DotItem0/Count")), "0/10");
}

TEST_F(TwoDotsFlow, ATruncatedLevelListEndsTheLevelCleanly) {
  // The shipped file, cut short on its way in, read by the game's own reader.
  driver.engine().Get<engine::AssetLoader>().RegisterDecoder<LevelList>(
      "TwoDotsLevels", [](const std::string& text, const std::string& path) -> std::shared_ptr<LevelList> {
        std::string error;
        auto list = ReadLevelList(text.substr(0, text.size() / 2), path, error);
        if (!list) throw std::runtime_error(error);
        return std::make_shared<LevelList>(std::move(*list));
      });
  Record().minigameData.twoDotsCurrentLevel = 3;
  OpenGamesWindow();
  LoadTemplate(LaunchButton());
  ASSERT_TRUE(driver.Click(LaunchButton()));
  driver.Step(5);
  EXPECT_EQ(Game().round(), nullptr);
  EXPECT_TRUE(driver.IsVisible(Path("Message")));
  EXPECT_NE(driver.LabelText(Path("Message")).find("could not be loaded"), std::string::npos);
  EXPECT_TRUE(log.Contains("two_dots/levels.json: not readable JSON"));
  ASSERT_TRUE(driver.Click(Path("BtnBack")));
  CloseAd();
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(StoredLevel(), 3);
  EXPECT_TRUE(driver.IsVisible(LaunchButton()));
}

}  // namespace
}  // namespace TwoDots
