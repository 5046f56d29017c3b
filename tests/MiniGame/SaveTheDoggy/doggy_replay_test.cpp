// Every shipped level, played through the real Games window at a fixed frame time and seed: its
// recorded winning stroke wins it, two runs end with the same positions, and on the later levels
// a plain flat bar over the dogs loses (they are not toys).
#include <algorithm>

#include "MiniGame/SaveTheDoggy/level_objects.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d.h"
#include "tests/MiniGame/SaveTheDoggy/doggy_flow_fixture.h"

namespace SaveTheDoggy {
namespace {

struct Ending {
  AttemptState state = AttemptState::Drawing;
  std::vector<engine::Vector2> positions;  // the dogs', then the line's
  int dogsAlive = 0;
};

// One attempt in a freshly booted game.
Ending PlayInFreshGame(int level, const std::vector<engine::Vector2>& stroke) {
  Ending e;
  test_support::GameDriver driver;
  if (!test_support::BootGame(driver)) {
    ADD_FAILURE() << "the game did not boot";
    return e;
  }
  driver.Step(2);
  Singleton<UserDataManager>::Instance().GetUserData().minigameData.saveTheDoggyCurrentLevel = level;
  DoggyPlayer player(driver);
  player.OpenGamesWindow();
  player.Launch();
  if (testing::Test::HasFatalFailure()) return e;
  player.DrawStroke(stroke);
  e.state = player.PlayOut();
  auto& world = driver.engine().Get<engine::physics2d::PhysicsWorld2D>();
  for (const auto& dog : player.Game().levelManager->currentLevel->dogs()) {
    e.positions.push_back(world.GetPosition(BodyOf(dog->gameObject())));
    e.dogsAlive += !dog->died;
  }
  e.positions.push_back(world.GetPosition(player.Game().lineBody()));
  return e;
}

// A straight bar as wide as the winning stroke, at its top.
std::vector<engine::Vector2> FlatBar(const std::vector<engine::Vector2>& winning) {
  float lo = 1e9f, hi = -1e9f, top = -1e9f;
  for (auto p : winning) lo = std::min(lo, p.x), hi = std::max(hi, p.x), top = std::max(top, p.y);
  std::vector<engine::Vector2> bar;
  for (float x = lo; x <= hi; x += 0.12f) bar.push_back({x, top});
  return bar;
}

class DoggyReplay : public testing::TestWithParam<int> {};

TEST_P(DoggyReplay, TheRecordedStrokeWinsAndTwoRunsEndAlike) {
  const auto strokes = WinningStrokes();
  ASSERT_EQ(strokes.size(), 10u);
  const auto& stroke = strokes[static_cast<size_t>(GetParam())];
  const Ending first = PlayInFreshGame(GetParam(), stroke);
  EXPECT_EQ(first.state, AttemptState::Won);
  EXPECT_EQ(first.dogsAlive + 1, static_cast<int>(first.positions.size()));  // every dog lives
  const Ending second = PlayInFreshGame(GetParam(), stroke);
  ASSERT_EQ(second.positions.size(), first.positions.size());
  for (size_t i = 0; i < first.positions.size(); ++i) EXPECT_EQ(second.positions[i], first.positions[i]) << i;
}

// The first two levels teach the stroke; from the third on, hives low at the sides, ledges,
// liquids and glass make a bar laid over the dogs useless.
class DoggyFlatBar : public testing::TestWithParam<int> {};

TEST_P(DoggyFlatBar, LosesFromTheThirdLevelOn) {
  const auto strokes = WinningStrokes();
  ASSERT_EQ(strokes.size(), 10u);
  EXPECT_EQ(PlayInFreshGame(GetParam(), FlatBar(strokes[static_cast<size_t>(GetParam())])).state, AttemptState::Lost);
}

std::string LevelName(const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }
INSTANTIATE_TEST_SUITE_P(ShippedLevels, DoggyReplay, testing::Range(0, 10), LevelName);
INSTANTIATE_TEST_SUITE_P(LaterLevels, DoggyFlatBar, testing::Range(2, 10), LevelName);

}  // namespace
}  // namespace SaveTheDoggy
