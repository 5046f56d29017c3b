// TapMaster as a player gets it: launched from the Games window through the bridge, a generated
// level cleared by tapping cubes the rules call free where they show on the screen, the camera
// turned by a drag, the spell, the win reported by the next level button, and the way home.
// The frames reached are compared with their reference pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGame/TapMaster/camera_controller.h"
#include "MiniGame/TapMaster/cube_ctrl.h"
#include "MiniGame/TapMaster/cube_view.h"
#include "MiniGame/TapMaster/level_manager.h"
#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/mini_game_popup.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/storage/prefs_store.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/mini_game_flow.h"

namespace TapMaster {
namespace {


class TapMasterFlow : public test_support::GameFlow<LevelManager> {
 protected:
  TapMasterFlow() : GameFlow("TapMaster") {}
  int32_t StoredLevel() { return Record().minigameData.tapMasterCurrentLevel; }
  CubeCtrl& Cubes() { return *Game().cubeCtrl.Get(); }
  CubeView& View() { return driver.GetComponent<CubeView>(Path("Cubes")); }
  void Launch(bool loadFirst) {
    ASSERT_NO_FATAL_FAILURE(ClickLaunch(loadFirst));
    driver.Step(2);
    ASSERT_FALSE(Cubes().block().cubes().empty());
  }
  // A cube at home whose centre on the screen shows that cube (none standing before it), or -1.
  int VisibleCube(const std::vector<int>& ids) {
    for (int id : ids)
      if (View().CubeAt(View().ScreenPointOf(id)) == id) return id;
    return -1;
  }
  // A drag over the empty corner of the view turns the camera.
  void TurnCamera() { driver.Drag({60.0f, 700.0f}, {200.0f, 640.0f}); }
  // Taps free cubes through the screen until the block is clear.
  void ClearByTapping() {
    for (int guard = 0; guard < 400 && !Cubes().block().won(); ++guard) {
      const std::vector<int> free = Cubes().block().FreeCubes();
      ASSERT_FALSE(free.empty()) << "the block has no free cube left";
      const int id = VisibleCube(free);
      if (id < 0) {
        TurnCamera();
        continue;
      }
      const int left = Cubes().block().levelTarget();
      driver.ClickAt(View().ScreenPointOf(id));
      driver.Step(1);
      ASSERT_EQ(Cubes().block().levelTarget(), left - 1) << "cube " << id;
    }
    ASSERT_TRUE(Cubes().block().won());
  }
};

TEST_F(TapMasterFlow, TwoLevelsClearedByTapsInOneSittingArePaidOnceEachAndTheNextLaunchStartsThere) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level : 0");
  EXPECT_EQ(driver.LabelText(Path("SpellAmountText")), "Remaining: 1");
  EXPECT_EQ(Cubes().block().cubes().size(), 4u);  // level 0: 2 x 1 x 2
  EXPECT_TRUE(MatchesReference("level_0"));

  // The cube under the pointer shows red, and white again once the pointer leaves it.
  const int shown = VisibleCube({0, 1, 2, 3});
  ASSERT_GE(shown, 0);
  driver.MoveTo(View().ScreenPointOf(shown));
  driver.Step(1);
  EXPECT_EQ(View().hovered(), shown);
  driver.MoveTo({20.0f, 600.0f});
  driver.Step(1);
  EXPECT_EQ(View().hovered(), -1);

  // Blocked cubes stay put and make no sound.
  for (const Cube& cube : Cubes().block().cubes())
    if (!Cubes().block().IsFree(cube.ID) && View().CubeAt(View().ScreenPointOf(cube.ID)) == cube.ID) {
      driver.ClickAt(View().ScreenPointOf(cube.ID));
      driver.Step(1);
      EXPECT_EQ(Cubes().block().cubes()[static_cast<size_t>(cube.ID)].state, CubeState::Home);
      EXPECT_EQ(Cubes().block().levelTarget(), 4);
    }

  const int64_t gems = Gems();
  ClearByTapping();
  driver.AdvanceSeconds(0.5f);
  ASSERT_TRUE(driver.IsVisible(Path("Win")));
  EXPECT_TRUE(MatchesReference("win"));
  EXPECT_EQ(driver.LabelText(Path("Win/Box/WinReward/Amount")), "+40") << "the panel says what the win pays";
  EXPECT_EQ(Game().currentLevel, 1) << "the game's own counter moves at the win";
  EXPECT_EQ(StoredLevel(), 0) << "the win is reported by the next level button";

  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 1);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_NE(driver.engine().prefs().GetString(UserDataManager::USER_DATA).find("\"tapMasterCurrentLevel\":1"),
            std::string::npos);
  EXPECT_FALSE(driver.IsVisible(Path("Win")));
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level : 1");
  const size_t level1 = Cubes().block().cubes().size();
  EXPECT_TRUE(level1 == 8u || level1 == 12u);

  // The next level plays in this instance as an attempt of its own: its win is paid too, once.
  ClearByTapping();
  driver.AdvanceSeconds(0.5f);
  ASSERT_TRUE(driver.IsVisible(Path("Win")));
  EXPECT_EQ(StoredLevel(), 1);
  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(Gems(), gems + 80);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level : 2");
  EXPECT_FALSE(driver.Click(Path("Win/Box/BtnNextLevel"))) << "the win panel is gone: no second report";
  EXPECT_EQ(Gems(), gems + 80);

  // Back: a loss (nothing paid), the instance gone; the next launch starts at the stored level.
  const int64_t paid = Gems();
  ASSERT_TRUE(driver.Click(Path("BtnBack")));
  CloseAd();
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(Gems(), paid);
  EXPECT_EQ(driver.LabelText(LaunchButton() + "/LevelText"), "Current Level: 2");
  Launch(/*loadFirst=*/false);
  EXPECT_EQ(Game().currentLevel, 2);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level : 2");
}

TEST_F(TapMasterFlow, DraggingOrbitsTheCameraAndTheSpellReachesOnlyTheLiveBlock) {
  Record().minigameData.tapMasterCurrentLevel = 40;  // a 5 x 5 x 5 block
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  ASSERT_EQ(Cubes().block().cubes().size(), 125u);
  auto& camera = *Cubes().cameraController.Get();
  const float yaw = camera.yRotation;
  EXPECT_TRUE(MatchesReference("angle_1"));
  TurnCamera();
  driver.Drag({60.0f, 700.0f}, {60.0f, 200.0f}, 20);  // far up: the pitch stops at 90
  EXPECT_NE(camera.yRotation, yaw);
  EXPECT_FLOAT_EQ(camera.xRotation, 90.0f);
  driver.Drag({60.0f, 200.0f}, {60.0f, 600.0f}, 20);
  driver.Step(1);
  EXPECT_TRUE(MatchesReference("angle_2"));

  // Leave and come back: the first block is gone with its subscriptions.
  ASSERT_TRUE(driver.Click(Path("BtnBack")));
  CloseAd();
  Launch(/*loadFirst=*/false);
  const int blocked = [&] {
    for (const Cube& cube : Cubes().block().cubes())
      if (!Cubes().block().IsFree(cube.ID) && View().CubeAt(View().ScreenPointOf(cube.ID)) == cube.ID) return cube.ID;
    return -1;
  }();
  ASSERT_GE(blocked, 0);

  // Armed, then cancelled: an ordinary tap, the spell kept.
  ASSERT_TRUE(driver.Click(Path("BtnDelete")));
  EXPECT_TRUE(driver.IsVisible(Path("SelectUI")));
  ASSERT_TRUE(driver.Click(Path("SelectUI/BtnCancel")));
  driver.ClickAt(View().ScreenPointOf(blocked));
  driver.Step(1);
  EXPECT_EQ(Cubes().block().cubes()[static_cast<size_t>(blocked)].state, CubeState::Home);
  EXPECT_EQ(driver.LabelText(Path("SpellAmountText")), "Remaining: 1");

  // Armed: the blocked cube goes, the last spell with it, and the button goes dead.
  ASSERT_TRUE(driver.Click(Path("BtnDelete")));
  EXPECT_TRUE(Cubes().isSpellReady());
  driver.ClickAt(View().ScreenPointOf(blocked));
  driver.Step(1);
  EXPECT_EQ(Cubes().block().cubes()[static_cast<size_t>(blocked)].state, CubeState::Removed);
  EXPECT_EQ(Cubes().block().levelTarget(), 124);
  EXPECT_EQ(driver.LabelText(Path("SpellAmountText")), "Remaining: 0");
  EXPECT_FALSE(driver.IsInteractable(Path("BtnDelete")));
  EXPECT_FALSE(driver.IsVisible(Path("SelectUI")));
  EXPECT_EQ(Cubes().hideFx().size(), 1u);  // its burst
  EXPECT_TRUE(MatchesReference("spell"));
  driver.AdvanceSeconds(Cubes().hideFxSeconds + 0.1f);
  EXPECT_TRUE(Cubes().hideFx().empty());

  // Restart: every cube home, the spell back.
  ASSERT_TRUE(driver.Click(Path("BtnRestart")));
  EXPECT_EQ(Cubes().block().levelTarget(), 125);
  EXPECT_EQ(driver.LabelText(Path("SpellAmountText")), "Remaining: 1");
  EXPECT_TRUE(driver.IsInteractable(Path("BtnDelete")));
}

}  // namespace
}  // namespace TapMaster
