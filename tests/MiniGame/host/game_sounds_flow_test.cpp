// The sounds the games name, heard through the recording audio backend: WaterSort's pour, a
// TapMaster cube's click as it flies and its spell; none of them with the settings' sound off.
// (Neither game names a sound for its win, and the home's attack button plays no click.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGame/TapMaster/cube_ctrl.h"
#include "MiniGame/TapMaster/cube_view.h"
#include "MiniGame/WaterSort/field.h"
#include "MiniGame/WaterSort/water_solver.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/scene.h"
#include "tests/support/mini_game_flow.h"

namespace {

using engine::AudioCall;

// The bool parameter is the sound setting, so each test runs once silent and once audible, and
// checks that the game itself acts the same both times.
class GameSoundsFlow : public test_support::MiniGameFlow, public ::testing::WithParamInterface<bool> {
 protected:
  // The template is loaded first because a click on a game not yet loaded only loads it; the click
  // here then starts the game.
  void Launch(const std::string& title) {
    const std::string button = "MiniGamePopup/Content/Panel/Games/Btn" + title;
    LoadTemplate(button);
    ASSERT_TRUE(driver.Click(button));
    driver.Step(10);
  }
  engine::RecordingAudioBackend& Heard() { return *driver.engine().Get<engine::AudioSystem>().recording(); }
  // Counts from the last ClearCalls, so a test clears just before the action it listens to.
  int Plays(const std::string& clip) { return Heard().CountCalls(AudioCall::Kind::Play, clip); }
  bool soundOn() const { return GetParam(); }
  // The setting is written once the base has booted the game and before any mini-game starts.
  void SetUp() override {
    MiniGameFlow::SetUp();
    Record().sound.SetSoundStatus(soundOn());
    OpenGamesWindow();
  }
};

TEST_P(GameSoundsFlow, WaterSortsPourIsHeardAsItStarts) {
  Launch("WaterSort");
  auto* game = driver.scene().FindObjectOfType<WaterSort::Field>();
  ASSERT_NE(game, nullptr);
  // Solving the live board gives a first move that is sure to be legal; its two indices name the
  // bottles to click, so a move from 0 to 2 clicks Bottle0, then Bottle2.
  const WaterSort::Solution solution = WaterSort::Solve(game->board());
  ASSERT_EQ(solution.result, WaterSort::SolveResult::Winnable);
  const auto [from, to] = solution.moves.front();
  Heard().ClearCalls();
  ASSERT_TRUE(driver.Click("WaterSortGame/Board/Bottles/Bottle" + std::to_string(from)));
  EXPECT_EQ(Plays("Pour_liquid"), 0) << "the pick makes no sound";
  ASSERT_TRUE(driver.Click("WaterSortGame/Board/Bottles/Bottle" + std::to_string(to)));
  driver.Step(1);
  EXPECT_EQ(Plays("Pour_liquid"), soundOn() ? 1 : 0);
}

TEST_P(GameSoundsFlow, ATapMasterCubeClicksAsItFliesAndTheSpellIsCast) {
  Launch("TapMaster");
  auto* cubes = driver.scene().FindObjectOfType<TapMaster::CubeCtrl>();
  auto* view = driver.scene().FindObjectOfType<TapMaster::CubeView>();
  ASSERT_TRUE(cubes && view);
  // Summed over the four clips, so the test holds whichever one is played, yet fails if two sound
  // at once.
  auto clicks = [&] {
    int n = 0;
    for (const char* clip : {"UI_Click_1", "UI_Click_2", "UI_Click_3", "UI_Click_4"}) n += Plays(clip);
    return n;
  };
  // Finds a cube still at home whose own screen point hits it and not a cube in front, so that a
  // click there reaches it; -1 when there is none.
  auto shownCube = [&](bool free) {
    for (const TapMaster::Cube& cube : cubes->block().cubes())
      if (cube.state == TapMaster::CubeState::Home && cubes->block().IsFree(cube.ID) == free &&
          view->CubeAt(view->ScreenPointOf(cube.ID)) == cube.ID)
        return cube.ID;
    return -1;
  };
  const int free = shownCube(true);
  ASSERT_GE(free, 0);
  Heard().ClearCalls();
  driver.ClickAt(view->ScreenPointOf(free));
  driver.Step(1);
  EXPECT_EQ(clicks(), soundOn() ? 1 : 0);

  // A blocked cube is preferred, since a plain tap would not remove it; a free one serves if no
  // blocked cube can be clicked.
  const int other = shownCube(false) >= 0 ? shownCube(false) : shownCube(true);
  ASSERT_GE(other, 0);
  // The button arms the spell for the next cube tapped. Calls are cleared after it, so only the
  // tap on the cube is counted.
  ASSERT_TRUE(driver.Click("TapMasterGame/Board/BtnDelete"));
  Heard().ClearCalls();
  driver.ClickAt(view->ScreenPointOf(other));
  driver.Step(1);
  // The ID serves as the index into cubes(). The cube must go with the sound off too.
  EXPECT_EQ(cubes->block().cubes()[static_cast<size_t>(other)].state, TapMaster::CubeState::Removed);
  EXPECT_EQ(Plays("Cast_Spell"), soundOn() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(SoundOnAndOff, GameSoundsFlow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "SoundOn" : "SoundOff"; });

}  // namespace
