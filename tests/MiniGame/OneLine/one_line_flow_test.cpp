// OneLine as a player gets it: launched from the Games window through the bridge, level 0 drawn
// by dragging the stroke through the screen along a stroke the search found, lifted once and
// continued from the end dot; a one-way path refused backwards, a press before the paths are
// counted taking nothing; the clear view, the win report 2 s later, and the next launch at the
// next level; two launches paid once each; and home. Pictures are compared with references.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "MiniGame/OneLine/board_look.h"
#include "MiniGame/OneLine/drag_line_ctrl.h"
#include "MiniGame/OneLine/level_ctrl.h"
#include "MiniGame/OneLine/line_graphic.h"
#include "MiniGame/OneLine/one_line_solver.h"
#include "MiniGame/OneLine/path_ctrl.h"
#include "MiniGame/OneLine/ui_ctrl.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "MiniGame/host/piece_colours.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/user_data_manager.h"
#include "tests/support/frame_picture.h"
#include "MiniGame/host/mini_game_popup.h"
#include "foundation/ui/ui_manager.h"
#include "tests/support/mini_game_flow.h"

namespace OneLine {
namespace {


class OneLineFlow : public test_support::GameFlow<LevelCtrl1> {
 protected:
  OneLineFlow() : GameFlow("OneLine") {}
  int32_t StoredLevel() { return Record().minigameData.oneLineCurrentLevel; }
  DragLineCtrl1& Stroke() { return driver.GetComponent<DragLineCtrl1>(Path("Stroke")); }
  PathCtrl1& Paths() { return driver.GetComponent<PathCtrl1>(Path("Paths")); }
  engine::Vector2 At(int dot) { return Stroke().DotScreenPoint(dot); }
  float ScaleOf(int dot) { return Game().Dot(dot)->GetComponent<engine::ui::RectTransform>()->localScale().x; }
  // The loose end's far point, on the screen.
  engine::Vector2 LooseEnd() {
    LineGraphic& end = *Stroke().lineRenderer.at(static_cast<size_t>(Stroke().lineIndex()));
    return end.rectTransform().LocalPointToScreen(end.to());
  }

  void Launch(bool loadFirst) {
    ASSERT_NO_FATAL_FAILURE(ClickLaunch(loadFirst));
  }
  void WaitReady() { ASSERT_TRUE(driver.StepUntil([this] { return Stroke().ready(); }, 30)); }
  // A stroke that draws the launched level, found by the search over its record.
  std::vector<int> Solution() {
    const StrokeSolution solution = SolveStroke(*Stroke().levelSO);
    if (solution.verdict != StrokeVerdict::Drawable) throw std::runtime_error("the level has no stroke");
    return solution.dots;
  }
  double Now() { return driver.engine().time().time(); }
  // Holding the finger down, through the dots in turn, in small moves; the frame that clears the
  // level is noted.
  void DragThrough(const std::vector<int>& dots) {
    for (size_t i = 1; i < dots.size(); ++i) {
      const engine::Vector2 from = At(dots[i - 1]), to = At(dots[i]);
      for (int step = 1; step <= 6; ++step) {
        const bool before = Stroke().board().cleared();
        driver.MoveTo(engine::Vector2::LerpUnclamped(from, to, static_cast<float>(step) / 6.0f));
        if (!before && Stroke().board().cleared()) clearedAt = Now();
      }
    }
  }
  double clearedAt = -1.0;
  // Draws the whole level in one drag.
  void DrawLevel() {
    const std::vector<int> dots = Solution();
    driver.Press(At(dots.front()));
    DragThrough(dots);
    ASSERT_TRUE(Stroke().board().cleared());
    driver.Release(driver.input().mousePosition());
  }
  // The colour on a path, off its dots (a grown one reaches further) and off its middle (where
  // an arrow or a crossing may be).
  engine::Color ColourBetween(int a, int b) {
    const engine::Vector2 on = engine::Vector2::LerpUnclamped(At(a), At(b), 0.35f);
    return test_support::RegionColour(driver, engine::Rect(on.x - 2.0f, on.y - 2.0f, 4.0f, 4.0f));
  }
};

TEST_F(OneLineFlow, Level0IsDrawnInTwoDragsAndItsClearIsPaidTwoSecondsLaterAndTheNextLaunchPlaysLevel1) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level 0");

  // The dots are there before the paths are counted: a press on one then takes nothing (the
  // path count would still be 0, and the level would clear at once).
  ASSERT_TRUE(driver.StepUntil([this] { return Game().dotsInstantiated; }, 30));
  ASSERT_FALSE(Paths().pathsCounted());
  driver.Press(At(0));
  EXPECT_TRUE(Stroke().board().stroke().empty());
  EXPECT_FALSE(driver.IsVisible(Path("GameClear")));
  driver.Release(At(0));
  WaitReady();
  EXPECT_TRUE(Stroke().board().stroke().empty());

  // A one-way path refused backwards: from its head dot to its tail nothing is drawn.
  const std::vector<OneLine::Path>& paths = Paths().paths();
  const auto oneWay = std::find_if(paths.begin(), paths.end(), [](const OneLine::Path& p) { return p.oneWay; });
  ASSERT_NE(oneWay, paths.end());
  EXPECT_EQ(Paths().arrows.size(), 1u);
  driver.Press(At(oneWay->to));
  DragThrough({oneWay->to, oneWay->from});
  driver.Release(At(oneWay->from));
  EXPECT_EQ(Stroke().board().stroke(), std::vector<int>{oneWay->to});
  EXPECT_EQ(Stroke().board().numLine(), 0);
  ASSERT_TRUE(driver.Click(Path("BtnRestart")));
  EXPECT_TRUE(Stroke().board().stroke().empty());

  // The first half of the stroke in one drag: the loose end follows the finger off the dots and
  // snaps back to the end dot on release; the end dot is grown, the others are not.
  const std::vector<int> dots = Solution();
  const size_t half = dots.size() / 2;
  const std::vector<int> first(dots.begin(), dots.begin() + static_cast<long>(half) + 1);
  driver.Press(At(first.front()));
  DragThrough(first);
  const engine::Vector2 off{At(first.back()).x + 60.0f, At(first.back()).y + 40.0f};  // off every dot
  driver.MoveTo(off);
  EXPECT_NEAR(LooseEnd().x, off.x, 0.5f);
  EXPECT_NEAR(LooseEnd().y, off.y, 0.5f);
  driver.Release(off);
  EXPECT_EQ(Stroke().board().stroke(), first);
  EXPECT_NEAR(LooseEnd().x, At(first.back()).x, 0.5f);
  EXPECT_NEAR(LooseEnd().y, At(first.back()).y, 0.5f);
  for (int dot = 0; Game().Dot(dot); ++dot) EXPECT_FLOAT_EQ(ScaleOf(dot), dot == first.back() ? kEndDotScale : kDotScale) << dot;
  driver.Step(1);
  EXPECT_TRUE(MatchesReference("stroke_half"));
  // Drawn paths show in the stroke's colour, the others in the path colour.
  EXPECT_TRUE(test_support::NearColour(ColourBetween(first[0], first[1]), kStrokeColour, 0.03f));
  const auto undrawn = std::find_if(paths.begin(), paths.end(), [&](const OneLine::Path& p) {
    return !p.oneWay && !Stroke().board().Used(p.from, p.to);
  });
  ASSERT_NE(undrawn, paths.end());
  // Measured from the end that is not the grown end dot.
  const bool fromEnd = undrawn->from == first.back();
  EXPECT_TRUE(test_support::NearColour(ColourBetween(fromEnd ? undrawn->to : undrawn->from, fromEnd ? undrawn->from : undrawn->to),
                                       kPathColour, 0.03f));
  engine::ClosestColours closest;
  EXPECT_TRUE(Communication::PieceColoursStandApart(PathColours(), std::vector<engine::Color>{kBoardColour, kDotColour}, &closest))
      << "closest: " << closest.difference;

  // Lifted once: the stroke goes on from its end dot.
  const std::vector<int> rest(dots.begin() + static_cast<long>(half), dots.end());
  const int64_t gems = Gems();
  driver.Press(At(rest.front()));
  EXPECT_EQ(Stroke().board().stroke(), first) << "pressing the end dot adds nothing";
  DragThrough(rest);
  driver.Release(At(rest.back()));
  ASSERT_TRUE(Stroke().board().cleared());
  EXPECT_TRUE(driver.IsVisible(Path("GameClear/View")));
  EXPECT_EQ(driver.LabelText(Path("GameClear/View/Reward")), "+40 Gems");
  EXPECT_EQ(Game().Dot(0), nullptr) << "the board empties with the last path";
  driver.Step(1);
  EXPECT_TRUE(MatchesReference("clear"));

  // The clear view is over everything: neither home nor Esc can take the win away.
  EXPECT_FALSE(driver.Click(Path("BtnHome")));
  driver.PressKey(engine::Key::Escape);  // the game's: the Games window behind it stays too
  EXPECT_EQ(Games().size(), 1u);
  EXPECT_TRUE(Singleton<UIManager>::Instance().GetOpened<MiniGamePopup>()->IsShown());
  ASSERT_GE(clearedAt, 0.0);
  for (int frame = 0; frame < 600 && Now() - clearedAt < 1.95; ++frame) driver.Step(1);
  ASSERT_GE(Now() - clearedAt, 1.95) << "the clock stood still";
  EXPECT_EQ(StoredLevel(), 0) << "not before 2 s";
  EXPECT_EQ(Games().size(), 1u);
  ASSERT_TRUE(driver.StepUntil([this] { return StoredLevel() == 1; }, 10));
  EXPECT_NEAR(Now() - clearedAt, UICtrl1::kReportDelay, 1.5 / 60.0) << "the report comes 2 s after the last path";
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_NE(driver.engine().prefs().GetString(UserDataManager::USER_DATA).find("\"oneLineCurrentLevel\":1"),
            std::string::npos);
  driver.Step(1);
  EXPECT_TRUE(Games().empty()) << "one launch plays one level";
  CloseAd();
  ASSERT_TRUE(Singleton<UIManager>::Instance().GetOpened<MiniGamePopup>()->IsShown()) << "back in the Games window";
  EXPECT_EQ(driver.LabelText(LaunchButton() + "/LevelText"), "Current Level: 1");

  Launch(/*loadFirst=*/false);
  WaitReady();
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level 1");
  EXPECT_EQ(Game().assetNumber(), 2);
  ASSERT_TRUE(driver.Click(Path("BtnHome")));
  CloseAd();
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(StoredLevel(), 1);
  EXPECT_EQ(Gems(), gems + 40) << "home pays nothing";
}

TEST_F(OneLineFlow, TwoLaunchesInARowArePaidOnceEach) {
  OpenGamesWindow();
  const int64_t gems = Gems();
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    Launch(/*loadFirst=*/launch == 0);
    WaitReady();
    DrawLevel();
    driver.AdvanceSeconds(2.1f);
    driver.Step(1);
    CloseAd();
    EXPECT_TRUE(Games().empty());
    EXPECT_EQ(StoredLevel(), launch + 1);
    EXPECT_EQ(Gems(), gems + 40 * (launch + 1));
  }
  driver.AdvanceSeconds(3.0f);
  EXPECT_EQ(Gems(), gems + 80) << "no late report pays again";
}

TEST_F(OneLineFlow, UndoTakesThePathBackRestartFreesThemAllAndEscLeaves) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  WaitReady();
  const std::vector<int> dots = Solution();
  ASSERT_GE(dots.size(), 4u);
  driver.Press(At(dots[0]));
  DragThrough({dots[0], dots[1], dots[2], dots[3]});
  driver.Release(At(dots[3]));
  ASSERT_EQ(Stroke().board().numLine(), 3);

  ASSERT_TRUE(driver.Click(Path("BtnUndo")));
  EXPECT_EQ(Stroke().board().stroke(), (std::vector<int>{dots[0], dots[1], dots[2]}));
  EXPECT_FLOAT_EQ(ScaleOf(dots[2]), kEndDotScale);
  EXPECT_FLOAT_EQ(ScaleOf(dots[3]), kDotScale);
  EXPECT_NEAR(LooseEnd().x, At(dots[2]).x, 0.5f) << "the undone segment does not stay on screen";
  EXPECT_NEAR(LooseEnd().y, At(dots[2]).y, 0.5f);

  ASSERT_TRUE(driver.Click(Path("BtnRestart")));
  EXPECT_TRUE(Stroke().board().stroke().empty());
  ASSERT_TRUE(driver.Click(Path("BtnUndo")));
  EXPECT_TRUE(Stroke().board().stroke().empty());
  for (int dot : dots) EXPECT_FLOAT_EQ(ScaleOf(dot), kDotScale);

  const int64_t gems = Gems();
  driver.PressKey(engine::Key::Escape);
  CloseAd();
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_EQ(Gems(), gems);
}

TEST_F(OneLineFlow, AStoredLevelPastTheLastPlaysOnFromTheFirst) {
  Record().minigameData.oneLineCurrentLevel = 37;
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  WaitReady();
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level 37");
  EXPECT_EQ(Game().assetNumber(), 2) << "37 of 36 levels plays the second";
}

}  // namespace
}  // namespace OneLine
