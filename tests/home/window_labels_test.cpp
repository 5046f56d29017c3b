// Every label of every window the home opens, as drawn in windows of other sizes than the canvas:
// glyphs measured at the window's own pixel size are wider or narrower, so a caption that fits at
// one size can wrap at another and lose its last words below its box, or run past it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/text_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"

namespace {

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  std::erase(text, '\n');
  return text;
}

// Each shown label's drawn runs hold its whole text, and a wrapping label stays inside its box.
void ExpectEveryLabelWhole(test_support::GameDriver& driver) {
  for (engine::ui::Text* label : driver.scene().FindObjectsOfType<engine::ui::Text>()) {
    if (label->text().empty()) continue;
    engine::ui::RectTransform& box = label->rectTransform();
    const engine::Rect onScreen = box.ScreenRect();
    if (box.rect().height <= 0.0f || onScreen.height <= 0.0f) continue;
    const auto layout = label->Layout({onScreen.width, onScreen.height}, onScreen.height / box.rect().height, 1.0f);
    std::string drawn;
    float right = 0.0f;
    for (const engine::render::TextRun& run : layout->runs) {
      drawn += run.text;
      right = std::max(right, run.offset.x + run.width);
    }
    const std::string name = label->gameObject().name() + " (\"" + label->text() + "\")";
    EXPECT_EQ(WithoutBlanks(drawn), WithoutBlanks(label->PlainText())) << name << " loses part of its text";
    if (label->horizontalOverflow() == engine::ui::HorizontalWrapMode::Wrap) {
      EXPECT_LE(right, onScreen.width + 1.0f) << name << " runs past its box";
    }
  }
}

TEST(HomeWindowLabels, EveryLabelShowsItsWholeTextInEveryWindowSize) {
  for (engine::Vector2 size : {engine::Vector2{540.0f, 960.0f}, engine::Vector2{417.0f, 743.0f},
                               engine::Vector2{360.0f, 640.0f}}) {
    for (const char* button : {"BtnShop", "BtnChapterRewards", "BtnNpcReward", "BtnDetailStat", "BtnUpgradeDummy",
                               "BtnAscend", "BtnPvp", "BtnMiniGame", "BtnPve", "BtnAuto", "TopBar/BtnSetting"}) {
      SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y) + ", " + button);
      test_support::GameDriver::Options options;
      options.screenSize = size;
      test_support::GameDriver driver(options);
      ASSERT_TRUE(test_support::BootGame(driver));
      ASSERT_TRUE(driver.Click(std::string("HomeCanvas/HomeUI/") + button));
      driver.Step(60);  // the window's opening is over
      ExpectEveryLabelWhole(driver);
    }
  }
}

}  // namespace
