// Run inside the tree tools/copy_example/run.sh made: the example game copied as ARCHITECTURE.md
// says (its folder with every FIXME line changed, and one row), launched from the real Games
// window, climbed to a win, and paid.
#include <gtest/gtest.h>

#include "tests/support/mini_game_flow.h"

namespace {

constexpr const char* kButton = "MiniGamePopup/Content/Panel/Games/BtnPin";
constexpr const char* kBoard = "PinGame/Board";

class CopiedGame : public test_support::MiniGameFlow {};

TEST_F(CopiedGame, LaunchedFromTheGamesWindowItsWinIsPaid) {
  OpenGamesWindow();
  LoadTemplate(kButton);
  const int64_t gems = Gems();
  ASSERT_TRUE(driver.Click(kButton));
  ASSERT_EQ(driver.LabelText(std::string(kBoard) + "/Title"), "Level 0: stop on rung 3");
  ASSERT_TRUE(driver.Click(std::string(kBoard) + "/BtnTwo"));
  ASSERT_TRUE(driver.Click(std::string(kBoard) + "/BtnOne"));
  EXPECT_EQ(Record().minigameData.pullThePinCurrentLevel, 1);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_FALSE(log.Contains("is dropped"));
}

}  // namespace
