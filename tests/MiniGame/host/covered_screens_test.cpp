// A game drawn over the whole screen hides the home and the Games window: neither is laid out nor
// drawn while it plays, their objects keep running, and the home shows as it now is once the
// game is left. A game whose background leaves any pixel of the screen open keeps them drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/support/mini_game_flow.h"

namespace {

constexpr const char* kLaunch = "MiniGamePopup/Content/Panel/Games/BtnWaterSort";

class CoveredScreens : public test_support::MiniGameFlow {
 protected:
  // Whether the root canvas named so (a template's copy is named "<name>(Clone)") was drawn.
  bool Drawn(const std::string& canvasName) {
    const auto& drawn = driver.engine().Get<engine::ui::UiSystem>().drawnCanvases();
    return std::any_of(drawn.begin(), drawn.end(), [&](engine::ui::Canvas* c) { 
      const std::string& n = c->gameObject().name();
      return n == canvasName || n == canvasName + "(Clone)";
    });
  }
  bool FrameShowsText(const std::string& text) {
    for (const engine::render::DrawItem& item : driver.engine().Get<engine::render::Renderer>().lastFrame().Items())
      if (item.text)
        for (const engine::render::TextRun& run : item.text->runs)
          if (run.text == text) return true;
    return false;
  }
};

TEST_F(CoveredScreens, TheHomeUnderAGameIsNotDrawnAndShowsAsItNowIsWhenLeft) {
  ASSERT_TRUE(FrameShowsText("Guest 1"));
  OpenGamesWindow();
  LoadTemplate(kLaunch);
  ASSERT_TRUE(driver.Click(kLaunch));
  driver.Step(3);
  ASSERT_TRUE(Drawn("WaterSortGame"));
  EXPECT_FALSE(Drawn("HomeCanvas")) << "the home is under the game";
  EXPECT_FALSE(Drawn("UIManager")) << "so is the Games window";
  EXPECT_FALSE(FrameShowsText("Guest 1"));

  // While covered, the home's labels go on changing as its own code changes them.
  auto& name = driver.GetComponent<engine::ui::Text>("UserName");
  ASSERT_EQ(name.text(), "Guest 1");
  name.SetText("Guest 9");
  driver.Step(2);
  EXPECT_FALSE(FrameShowsText("Guest 9"));

  ASSERT_TRUE(driver.Click("WaterSortGame/Board/BtnHome"));
  ASSERT_TRUE(driver.StepUntil([&] { return Drawn("HomeCanvas"); }, 60));
  EXPECT_TRUE(FrameShowsText("Guest 9")) << "uncovered, the home shows its label as it is now";
}

struct GameOverTheHome {
  const char* title;
  bool hidesTheHome;
};
void PrintTo(const GameOverTheHome& game, std::ostream* out) { *out << game.title; }

class EveryGame : public CoveredScreens, public ::testing::WithParamInterface<GameOverTheHome> {};

TEST_P(EveryGame, HidesTheHomeAndTheGamesWindowUnlessItsBackgroundLeavesSomeOfTheScreenOpen) {
  const GameOverTheHome& game = GetParam();
  const std::string launch = std::string("MiniGamePopup/Content/Panel/Games/Btn") + game.title;
  OpenGamesWindow();
  LoadTemplate(launch);
  ASSERT_TRUE(driver.Click(launch));
  driver.Step(3);
  ASSERT_TRUE(Drawn(std::string(game.title) + "Game"));
  EXPECT_EQ(Drawn("HomeCanvas"), !game.hidesTheHome);
  EXPECT_EQ(Drawn("UIManager"), !game.hidesTheHome);
  if (game.hidesTheHome) {
    // Nothing of the home, its world included, is painted beneath the game's background.
    auto& renderer = driver.engine().Get<engine::render::Renderer>();
    const auto painted = renderer.lastFrame().Sorted();
    ASSERT_FALSE(painted.empty());
    EXPECT_TRUE(engine::render::CoversScreen(*painted.front(), renderer.ScreenSize()));
  }
}

// TapMaster and BlockPuzzle stand on a rounded panel exactly as large as the screen: the home and
// the Games window show in its four corners, as their reference pictures have it.
INSTANTIATE_TEST_SUITE_P(Launched, EveryGame,
                         ::testing::Values(GameOverTheHome{"WaterSort", true}, GameOverTheHome{"TapMaster", false},
                                           GameOverTheHome{"BlockPuzzle", false}, GameOverTheHome{"TwoDots", true},
                                           GameOverTheHome{"Zembrio", true}, GameOverTheHome{"OneLine", true},
                                           GameOverTheHome{"ThreeTiles", true}, GameOverTheHome{"SaveTheDoggy", true},
                                           GameOverTheHome{"Pin", true}),
                         [](const ::testing::TestParamInfo<GameOverTheHome>& info) { return std::string(info.param.title); });

}  // namespace
