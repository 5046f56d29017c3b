// A game drawn over the whole screen hides the home and the Games window: neither is laid out nor
// drawn while it plays, their objects keep running, and the home shows as it now is once the
// game is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

}  // namespace
