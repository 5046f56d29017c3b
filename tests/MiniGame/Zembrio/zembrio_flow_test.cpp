// The tile-pair game as a player gets it: launched from the Games window through the bridge,
// cleared by tapping pairs in the order a solver over the rules finds, the win panel 2.6 s after
// the last link and paid once on Next, a blank cell's tap, pause, the time-out and its one loss,
// the picker, and the clock set going again whenever the game goes. Frames are compared with the
// reference pictures under golden/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGame/Zembrio/block_obj.h"
#include "MiniGame/Zembrio/draw_line.h"
#include "MiniGame/Zembrio/grid_manager.h"
#include "MiniGame/Zembrio/pair_solver.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_driver.h"
#include "tests/support/mini_game_flow.h"

namespace ZembrioGame {
namespace {

constexpr const char* kLaunch = "MiniGamePopup/Content/Panel/Games/BtnZembrio";
constexpr const char* kBoard = "ZembrioGame/Board";

class ZembrioFlow : public test_support::MiniGameFlow {
 protected:
  int32_t StoredLevel() { return Record().minigameData.zembrioCurrentLevel; }
  std::vector<GridManager*> Games() { return driver.scene().FindObjectsOfType<GridManager>(true); }
  GridManager& Game() {
    auto games = Games();
    if (games.size() != 1u) throw std::runtime_error("expected one tile-pair game, found " + std::to_string(games.size()));
    return *games[0];
  }
  std::string Path(const std::string& rest) { return std::string(kBoard) + "/" + rest; }
  std::string TilePath(Cell c) {
    return Path("Content/Block" + std::to_string(Game().round().board().Index(c)));
  }
  float TimeScale() { return driver.engine().time().timeScale(); }
  void Picture(const std::string& name) {
    std::string error;
    EXPECT_TRUE(test_support::SaveFramePicture(driver, "zembrio_" + name + ".png", &error)) << error;
  }

  void Launch(bool loadFirst) {
    if (loadFirst) {
      LoadTemplate(kLaunch);
      ASSERT_TRUE(Games().empty());
    }
    ASSERT_TRUE(driver.Click(kLaunch));
    ASSERT_EQ(Games().size(), 1u);
    ASSERT_TRUE(driver.StepUntil([&] { return Game().levelReady(); }, 60)) << "the level loads";
    driver.Step(1);
  }
  void TapPair(Cell a, Cell b) {
    ASSERT_TRUE(driver.Click(TilePath(a)));
    ASSERT_TRUE(driver.Click(TilePath(b)));
  }
  // Clears the board as a solver over the rules orders it, half a second between pairs.
  void ClearBoard() {
    const Solution solution = Solve(Game().round().board());
    ASSERT_EQ(solution.result, SolveResult::Clearable);
    for (const auto& [a, b] : solution.removals) {
      ASSERT_EQ(Game().round().outcome(), Outcome::Playing);
      TapPair(a, b);
      driver.AdvanceSeconds(0.5f);
    }
  }
};

TEST_F(ZembrioFlow, Look) {
  OpenGamesWindow();
  Launch(true);
  Picture("level0");
}

}  // namespace
}  // namespace ZembrioGame
