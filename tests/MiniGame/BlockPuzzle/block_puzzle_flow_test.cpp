// The block puzzle as a player meets it: launched from the Games window through the bridge,
// played by dragging shapes across the screen, its win paid once and its loss paying nothing,
// left by its buttons, and a level file that cannot be read ending the attempt cleanly.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "MiniGame/BlockPuzzle/grid_manager.h"
#include "MiniGame/BlockPuzzle/level_ctrl.h"
#include "MiniGame/BlockPuzzle/result_view.h"
#include "MiniGame/BlockPuzzle/shape_manager.h"
#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/mini_game_popup.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"
#include "foundation/ui/ui_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/mini_game_flow.h"

namespace {

using BlockPuzzle::Cell;
using BlockPuzzle::Outcome;

constexpr const char* kButton = "MiniGamePopup/Content/Panel/Games/BtnBlockPuzzle";
constexpr const char* kGame = "BlockPuzzleGame/Game";

nlohmann::json Solution(int level) {
  std::ifstream in(std::string(HT_SOURCE_DIR) + "/data/block_puzzle/solutions.json");
  std::ostringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str()).at("solutions").at(static_cast<size_t>(level));
}

class BlockPuzzleFlow : public test_support::MiniGameFlow {
 protected:
  int32_t StoredLevel() { return Record().minigameData.blockPuzzleCurrentLevel; }
  // Interstitial offers: each one is refused (no ad), counted, or shown.
  struct Offers {
    int said = 0;
    int32_t counted = 0;
  };
  Offers InterstitialOffers() const {
    Offers offers;
    for (const engine::LogRecord& record : log.Records())
      if (record.message.find("Interstitial ad is not ready yet.") != std::string::npos ||
          record.message.find("Showing interstitial ad.") != std::string::npos)
        ++offers.said;
    offers.counted = Singleton<AdsManager>::Instance().totalShow;
    return offers;
  }
  bool OfferedOnceSince(Offers before) const {
    const Offers now = InterstitialOffers();
    return (now.said == before.said + 1) != (now.counted == before.counted + 1);
  }
  BlockPuzzle::ShapeManager* Manager() {
    auto found = driver.scene().FindObjectsOfType<BlockPuzzle::ShapeManager>(true);
    return found.empty() ? nullptr : found[0];
  }
  BlockPuzzle::GridManager& Grid() { return *driver.scene().FindObjectsOfType<BlockPuzzle::GridManager>(true).at(0); }
  // Launches the game from the Games window: the first click loads it, the next starts it.
  void Launch() {
    if (!driver.GetComponent<Communication::CommsListener>(kButton).IsTemplateLoaded()) {
      ASSERT_NO_FATAL_FAILURE(LoadTemplate(kButton));
    }
    ASSERT_TRUE(driver.Click(kButton));
    ASSERT_NE(Manager(), nullptr);
    auto& level = *driver.scene().FindObjectsOfType<BlockPuzzle::LevelCtrl>(true).at(0);
    ASSERT_TRUE(driver.StepUntil([&] { return !level.loading(); }, 60));
    driver.Step(1);
  }
  std::string Slot(int slot) { return std::string(kGame) + "/Tray/Slot " + std::to_string(slot); }
  // Where the finger goes to put the slot's shape with its top-left square on the cell: the shape
  // is centred on the slot, so its centre goes to the centre of the cells it will cover.
  engine::Vector2 Target(int slot, Cell at) {
    const BlockPuzzle::ShapeDefinition* held = Manager()->round().SlotShape(slot);
    if (!held) throw std::runtime_error("slot " + std::to_string(slot) + " holds no shape");
    const BlockPuzzle::ShapeDefinition& shape = *held;
    const engine::Vector2 a = Grid().CellCenter(at);
    const engine::Vector2 b = Grid().CellCenter({at.row + shape.numRow - 1, at.col + shape.numCol - 1});
    return (a + b) * 0.5f;
  }
  void DragShape(int slot, Cell at) {
    ASSERT_NE(Manager()->round().SlotShape(slot), nullptr) << "slot " << slot;
    driver.Drag(driver.ScreenCenter(Slot(slot)), Target(slot, at), 8);
  }
  // The frame as drawn, compared with its reference (tools/update_golden writes it anew).
  void Picture(const std::string& name) {
    EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/MiniGame/BlockPuzzle/golden/" + name + ".png"));
  }
  bool Shown(const char* panel) { return driver.IsVisible(std::string(kGame) + "/" + panel); }
  // Read off the drawn frame: the cell's middle in the filled colour (and not the board's).
  bool CellDrawnFilled(Cell cell) {
    const engine::Color drawn = test_support::WidgetColour(
        driver, std::string(kGame) + "/Board/Cell " + std::to_string(cell.row) + " " + std::to_string(cell.col));
    return test_support::NearColour(drawn, kFilledColour, 0.03f);
  }
  static constexpr engine::Color kFilledColour{0.98f, 0.70f, 0.22f, 1.0f};
};

TEST_F(BlockPuzzleFlow, WinLevelZeroByDraggingThenLevelOneInTheNextLaunchEachPaidOnce) {
  OpenGamesWindow();
  Launch();
  EXPECT_EQ(driver.LabelText(std::string(kGame) + "/Title"), "Level 0");
  EXPECT_TRUE(driver.IsVisible(Slot(0)));

  // What the board shows: a filled cell in the filled colour, an empty one in the board's.
  EXPECT_TRUE(CellDrawnFilled({3, 0}));
  EXPECT_TRUE(CellDrawnFilled({3, 8}));
  EXPECT_FALSE(CellDrawnFilled({3, 2}));
  EXPECT_FALSE(CellDrawnFilled({0, 0}));

  // A drop half off the board is refused: nothing changes, the shape is back in its slot.
  const auto before = Manager()->round().board();
  const engine::Vector2 home = driver.ScreenCenter(Slot(1));
  driver.Drag(home, Grid().CellCenter({4, 8}) + engine::Vector2{40.0f, 0.0f}, 8);
  EXPECT_EQ(driver.ScreenCenter(Slot(1)).x, home.x);
  EXPECT_NE(Manager()->round().SlotShape(1), nullptr);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) ASSERT_EQ(Manager()->round().board().Filled(r, c), before.Filled(r, c));

  // A drop over a filled cell is refused, its square warned in red while held there.
  driver.Press(driver.ScreenCenter(Slot(0)));
  for (int i = 1; i <= 6; ++i)
    driver.MoveTo(engine::Vector2::LerpUnclamped(driver.ScreenCenter(Slot(0)), Target(0, {3, 0}), i / 6.0f));
  EXPECT_TRUE(driver.IsVisible(Slot(0) + "/Square/Red"));
  driver.Release(Target(0, {3, 0}));
  EXPECT_FALSE(Manager()->round().board().Filled(3, 2));
  EXPECT_NE(Manager()->round().SlotShape(0), nullptr);

  const int32_t stored = StoredLevel();
  const int64_t gems = Gems();
  const Offers offers = InterstitialOffers();
  const nlohmann::json play = Solution(0);
  for (size_t i = 0; i < play.size(); ++i) {
    const int slot = play[i].at(0);
    const Cell at{play[i].at(1), play[i].at(2)};
    if (i + 1 == play.size()) {
      // Mid-drag over the row's last hole: the hover preview, then the row clearing.
      const engine::Vector2 from = driver.ScreenCenter(Slot(slot));
      const engine::Vector2 to = Target(slot, at);
      driver.Press(from);
      for (int k = 1; k <= 8; ++k) driver.MoveTo(engine::Vector2::LerpUnclamped(from, to, k / 8.0f));
      EXPECT_TRUE(Manager()->round().board().Selected(at.row, at.col));
      EXPECT_TRUE(driver.IsVisible(std::string(kGame) + "/Board/Cell " + std::to_string(at.row) + " " +
                                   std::to_string(at.col) + "/Hover"));
      Picture("mid_drag");
      driver.Release(to);
    } else {
      DragShape(slot, at);
      EXPECT_EQ(Manager()->round().outcome(), Outcome::Playing);
      EXPECT_TRUE(CellDrawnFilled(at)) << "a placed square shows at once";
    }
  }
  EXPECT_FALSE(Manager()->round().board().CheckActivateSquare()) << "the row cleared";
  EXPECT_TRUE(Shown("GameClear"));
  driver.Step(1);
  Picture("win");
  EXPECT_EQ(driver.LabelText(std::string(kGame) + "/GameClear/Panel/WinReward/Amount"), "+40") << "the panel says what the win pays";

  // Paid once through the bridge: level + 1, 40 gems, saved, one interstitial.
  EXPECT_EQ(StoredLevel(), stored + 1);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_TRUE(OfferedOnceSince(offers));
  EXPECT_NE(driver.engine().prefs().GetString(UserDataManager::USER_DATA).find("\"blockPuzzleCurrentLevel\":1"),
            std::string::npos);
  EXPECT_EQ(Logged(engine::LogLevel::Warning, "is dropped"), 0);

  // Continue goes home; the next launch starts a fresh instance at level 1.
  ASSERT_TRUE(driver.Click(std::string(kGame) + "/GameClear/Panel/BtnContinue"));
  driver.Step(1);
  EXPECT_EQ(Manager(), nullptr);
  EXPECT_EQ(driver.GetComponent<engine::ui::Text>(std::string(kButton) + "/LevelText").text(),
            "<color=#86B0FF>Current Level: 1");
  Launch();
  EXPECT_EQ(driver.LabelText(std::string(kGame) + "/Title"), "Level 1");
  EXPECT_EQ(driver.scene().FindObjectsOfType<BlockPuzzle::LevelCtrl>(true).at(0)->levelIndex(), 1);

  // The second win of the sitting, in the second launch's fresh instance: paid once more.
  const Offers second = InterstitialOffers();
  const nlohmann::json play1 = Solution(1);
  for (size_t i = 0; i < play1.size(); ++i) DragShape(play1[i].at(0), Cell{play1[i].at(1), play1[i].at(2)});
  EXPECT_TRUE(Shown("GameClear"));
  EXPECT_EQ(StoredLevel(), stored + 2);
  EXPECT_EQ(Gems(), gems + 80);
  EXPECT_TRUE(OfferedOnceSince(second));
  EXPECT_EQ(Logged(engine::LogLevel::Warning, "is dropped"), 0);
}

TEST_F(BlockPuzzleFlow, ALossWhenNoShapeFitsPaysNothingButTheInterstitial) {
  // A level whose free cells stand alone: once the single square is placed, the two pairs that
  // wait fit nowhere.
  nlohmann::json board = nlohmann::json::array();
  for (int r = 0; r < 9; ++r) {
    std::string row(9, '#');
    row[static_cast<size_t>(2 * r % 9)] = '.';
    row[static_cast<size_t>((2 * r + 4) % 9)] = '.';
    board.push_back(row);
  }
  const std::string levels =
      nlohmann::json{{"levels", {{{"board", board}, {"shapes", {"I1", "I2_0", "I2_1"}}}}}}.dump();
  driver.engine().Get<engine::AssetLoader>().RegisterBuilder<BlockPuzzle::LevelFile>(
      "BlockPuzzleLevels", [levels](const std::string&, const std::string& path) {
        return std::make_shared<BlockPuzzle::LevelFile>(BlockPuzzle::LevelFile{levels, path});
      });
  Record().minigameData.blockPuzzleCurrentLevel = 6;
  OpenGamesWindow();
  Launch();
  const int64_t gems = Gems();
  const Offers offers = InterstitialOffers();
  ASSERT_EQ(Manager()->round().outcome(), Outcome::Playing);
  DragShape(0, {0, 0});
  ASSERT_EQ(Manager()->round().outcome(), Outcome::Lost);
  bool waiting = false;
  for (int slot = 0; slot < 3; ++slot) waiting = waiting || Manager()->round().SlotShape(slot) != nullptr;
  EXPECT_TRUE(waiting) << "lost with shapes left that fit nowhere";
  EXPECT_TRUE(Shown("GameOver"));
  driver.Step(1);
  Picture("lose");
  EXPECT_EQ(StoredLevel(), 6);
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(OfferedOnceSince(offers));

  ASSERT_TRUE(driver.Click(std::string(kGame) + "/GameOver/Panel/BtnContinue"));
  driver.Step(1);
  EXPECT_EQ(Manager(), nullptr);
  EXPECT_TRUE(driver.IsVisible(kButton));
}

TEST_F(BlockPuzzleFlow, BackReturnsHomeWithNothingLostAndALevelPastTheLastPlaysOn) {
  Record().minigameData.blockPuzzleCurrentLevel = 31;
  OpenGamesWindow();
  Launch();
  EXPECT_EQ(driver.LabelText(std::string(kGame) + "/Title"), "Level 31");
  EXPECT_EQ(driver.scene().FindObjectsOfType<BlockPuzzle::LevelCtrl>(true).at(0)->levelIndex(), 1);
  const int64_t gems = Gems();
  const Offers offers = InterstitialOffers();
  ASSERT_TRUE(driver.Click(std::string(kGame) + "/BtnBack"));
  driver.Step(1);
  EXPECT_EQ(Manager(), nullptr);
  EXPECT_EQ(StoredLevel(), 31);
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(OfferedOnceSince(offers));
  EXPECT_TRUE(driver.IsVisible(kButton));
}

TEST_F(BlockPuzzleFlow, BackWhileTheLevelStillLoadsEndsTheAttemptAsBackDoes) {
  OpenGamesWindow();
  LoadTemplate(kButton);
  const int64_t gems = Gems();
  const Offers offers = InterstitialOffers();
  ASSERT_TRUE(driver.Click(kButton));
  ASSERT_NE(Manager(), nullptr);
  ASSERT_TRUE(driver.scene().FindObjectsOfType<BlockPuzzle::LevelCtrl>(true).at(0)->loading());
  driver.GetComponent<engine::ui::Button>(std::string(kGame) + "/BtnBack").onClick.Invoke();
  driver.Step(1);
  EXPECT_EQ(Manager(), nullptr);
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(OfferedOnceSince(offers)) << "reported, with the interstitial, as Back does otherwise";
  EXPECT_EQ(Logged(engine::LogLevel::Warning, "is dropped"), 0);
  driver.Step(10);
  EXPECT_TRUE(driver.IsVisible(kButton));
}

TEST_F(BlockPuzzleFlow, AnUnreadableLevelFileEndsTheAttemptWithAMessage) {
  // The level file as a broken install would give it.
  driver.engine().Get<engine::AssetLoader>().RegisterBuilder<BlockPuzzle::LevelFile>(
      "BlockPuzzleLevels", [](const std::string&, const std::string& path) {
        return std::make_shared<BlockPuzzle::LevelFile>(BlockPuzzle::LevelFile{R"({"levels": [{"board": )", path});
      });
  Record().minigameData.blockPuzzleCurrentLevel = 3;
  OpenGamesWindow();
  Launch();
  EXPECT_TRUE(Shown("LoadFailed"));
  EXPECT_EQ(Logged(engine::LogLevel::Error, "Block puzzle: level 3 not started: "), 1);
  EXPECT_EQ(Logged(engine::LogLevel::Error, "levels.json: file: not valid JSON"), 1);
  driver.Step(1);
  Picture("load_failed");
  EXPECT_EQ(StoredLevel(), 3);
  ASSERT_TRUE(driver.Click(std::string(kGame) + "/LoadFailed/Panel/BtnContinue"));
  driver.Step(1);
  EXPECT_EQ(Manager(), nullptr);
}

}  // namespace
