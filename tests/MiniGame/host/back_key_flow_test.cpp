// Esc, a phone's back button, in the mini-games: it closes the panel in front, never passes a win
// that waits for its button, and otherwise leaves the game by the game's own back button, with
// the Games window behind the game still open and nothing lost.
#include <gtest/gtest.h>

#include <string>

#include "MiniGame/WaterSort/field.h"
#include "MiniGame/host/mini_game_popup.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/services/ad_network.h"
#include "foundation/services/ads_manager.h"
#include "foundation/ui/ui_manager.h"
#include "tests/support/mini_game_flow.h"

namespace {

class BackKeyFlow : public test_support::MiniGameFlow {
 protected:
  void Launch(const std::string& title) {
    const std::string button = "MiniGamePopup/Content/Panel/Games/Btn" + title;
    LoadTemplate(button);
    ASSERT_TRUE(driver.Click(button));
    ASSERT_TRUE(driver.StepUntil([&] { return driver.Find(title + "Game") != nullptr; }, 120));
    driver.Step(10);  // the level has come in
  }
  bool GamesWindowShows() {
    auto* games = Singleton<UIManager>::Instance().GetOpened<MiniGamePopup>();
    return games && games->IsShown();
  }
  void Esc() {
    driver.PressKey(engine::Key::Escape);
    driver.Step(2);
  }
};

TEST_F(BackKeyFlow, WithNothingInFrontEscLeavesEachGameForTheGamesWindowWithNothingLost) {
  for (const char* title : {"WaterSort", "TapMaster", "BlockPuzzle", "Zembrio", "TwoDots", "OneLine"}) {
    SCOPED_TRACE(title);
    OpenGamesWindow();
    const int64_t gems = Gems();
    const MiniGameData levels = Record().minigameData;
    Launch(title);
    Esc();
    CloseAd();
    driver.Step(2);
    EXPECT_EQ(driver.Find(std::string(title) + "Game"), nullptr) << "the game has gone";
    EXPECT_TRUE(GamesWindowShows()) << "the Games window behind the game is not closed by the same press";
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Record().minigameData.blockPuzzleCurrentLevel, levels.blockPuzzleCurrentLevel);
    EXPECT_EQ(Record().minigameData.waterSortCurrentLevel, levels.waterSortCurrentLevel);
    EXPECT_EQ(Record().minigameData.tapMasterCurrentLevel, levels.tapMasterCurrentLevel);
    EXPECT_EQ(Record().minigameData.zembrioCurrentLevel, levels.zembrioCurrentLevel);
    EXPECT_EQ(Record().minigameData.twoDotsCurrentLevel, levels.twoDotsCurrentLevel);
    EXPECT_EQ(Record().minigameData.oneLineCurrentLevel, levels.oneLineCurrentLevel);
    Esc();  // now the home's windows take the key again
    EXPECT_FALSE(GamesWindowShows());
  }
}

// While an advertisement covers the game the key is the advertisement's: the game stays.
TEST_F(BackKeyFlow, EscDuringAnAdvertisementOverTheGameLeavesTheGame) {
  OpenGamesWindow();
  Launch("WaterSort");
  ASSERT_TRUE(driver.StepUntil([] { return Singleton<AdsManager>::Instance().HasInterstitialAd(); }, 300));
  // The manager shows one interstitial in so many offers: offered until one shows.
  engine::AdNetwork& network = driver.engine().Get<engine::AdNetwork>();
  for (int offer = 0; offer < 10 && !network.IsShowing(); ++offer) {
    Singleton<AdsManager>::Instance().ShowInterstitialAd();
    driver.Step();
  }
  ASSERT_TRUE(network.IsShowing());
  Esc();
  EXPECT_NE(driver.Find("WaterSortGame"), nullptr) << "the game under the advertisement took the key";
  CloseAd();
  Esc();
  CloseAd();
  EXPECT_EQ(driver.Find("WaterSortGame"), nullptr) << "with the advertisement gone the key leaves the game";
}

TEST_F(BackKeyFlow, WaterSortsMenuAndLevelPickerCloseByEscAndThePickerByItsButtonBackToADealtLevel) {
  OpenGamesWindow();
  Launch("WaterSort");
  const std::string board = "WaterSortGame/Board";
  auto bottles = [&] { return driver.scene().FindObjectsOfType<WaterSort::Field>().front()->BottleCount(); };
  ASSERT_GT(bottles(), 0);

  ASSERT_TRUE(driver.Click(board + "/BtnSetting"));
  ASSERT_TRUE(driver.IsVisible(board + "/Menu"));
  Esc();
  EXPECT_FALSE(driver.IsVisible(board + "/Menu"));
  EXPECT_NE(driver.Find("WaterSortGame"), nullptr) << "one press closes one panel";

  for (bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "close button" : "Esc");
    driver.Step(60);  // the settings button turns back
    ASSERT_TRUE(driver.Click(board + "/BtnSetting"));
    ASSERT_TRUE(driver.Click(board + "/Menu/BtnSelectLevel"));
    ASSERT_TRUE(driver.IsVisible(board + "/SelectLevel"));
    EXPECT_EQ(bottles(), 0) << "the picker clears the board";
    if (byButton)
      ASSERT_TRUE(driver.Click(board + "/SelectLevel/BtnClose"));
    else
      Esc();
    EXPECT_FALSE(driver.IsVisible(board + "/SelectLevel"));
    EXPECT_GT(bottles(), 0) << "back to the level, dealt again";
    EXPECT_NE(driver.Find("WaterSortGame"), nullptr);
  }
}

}  // namespace
