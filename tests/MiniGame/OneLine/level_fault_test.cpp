// A OneLine level whose files are missing, cut short or do not fit each other: the game made by
// its plug on a data folder of our own logs what and where, says so on the board, counts no
// path, and takes no dot, so no press can clear it; a good pair on the same folder plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MiniGame/OneLine/drag_line_ctrl.h"
#include "MiniGame/OneLine/level_ctrl.h"
#include "MiniGame/OneLine/one_line_plug.h"
#include "MiniGame/OneLine/path_ctrl.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/mini_game_table.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "tests/engine/assets/asset_test_fixture.h"

namespace OneLine {
namespace {

const char kThreeDots[] =
    R"({"dots": [{"name": "Dot_0", "x": 0, "y": 0}, {"name": "Dot_1", "x": 1.2, "y": 0}, {"name": "Dot_2", "x": 0, "y": 1.2}]})";
const char kTriangle[] = R"({"numRow": 3, "numCol": 3, "board": ["011", "101", "110"]})";
const char kTwoDotBoard[] = R"({"numRow": 2, "numCol": 2, "board": ["01", "10"]})";

class OneLineLevelFault : public asset_test::AssetFixture {
 protected:
  // A catalogue of one level; an empty text leaves that file out.
  void Level(const std::string& dots, const std::string& record) {
    Write("catalog.json", R"({"assets": [
      {"address": "OneLineDotLayout1", "file": "one_line/dots_1.json", "type": "OneLineDotLayout"},
      {"address": "OneLineLevel_1", "file": "one_line/level_1.json", "type": "OneLineLevel", "labels": ["OneLineLevels"]}],
      "resources": [{"path": "Prefabs/Triangle", "builder": "OneLineTriangle"}]})");
    if (!dots.empty()) Write("one_line/dots_1.json", dots);
    if (!record.empty()) Write("one_line/level_1.json", record);
  }
  // The game as the bridge makes it, handed stored level 0, a few frames on.
  void Start() {
    StartEngine();
    engine->Get<engine::render::Renderer>().SetHeadlessScreenSize({540.0f, 960.0f});
    const Communication::MiniGameRow& row = *Communication::FindMiniGame(MiniGameType::ONE_LINE);
    row.plug->registerAssets(*loader);
    engine::GameObject& panel = Communication::CreateGamePanel(engine->scene(), nullptr, row);
    row.plug->build(engine->scene(), panel, row);
    game = panel.GetComponentInChildren<LevelCtrl1>(true);
    stroke = panel.GetComponentInChildren<DragLineCtrl1>(true);
    paths = panel.GetComponentInChildren<PathCtrl1>(true);
    fault = panel.transform().Find("Board/Fault");
    row.plug->loadLevel(*game, Communication::LevelHandOver{0, true});
    Step(10);
  }
  void TearDownEngine() {
    host.reset();
    engine.reset();
    std::filesystem::remove_all(root.path() / "one_line");
  }
  void PressEveryDot() {
    auto& input = engine->Get<engine::Input>();
    for (int dot = 0; dot < 3; ++dot) {
      input.InjectPointerDown(0, stroke->DotScreenPoint(dot));
      Step();
      input.InjectPointerUp(0, stroke->DotScreenPoint(dot));
      Step();
    }
  }

  engine::LogCapture log;
  LevelCtrl1* game = nullptr;
  DragLineCtrl1* stroke = nullptr;
  PathCtrl1* paths = nullptr;
  engine::Transform* fault = nullptr;
};

TEST_F(OneLineLevelFault, ALevelThatCannotBePlayedSaysSoAndTakesNoDot) {
  const struct {
    const char* name;
    std::string dots;
    std::string record;
    const char* logged;
  } cases[] = {
      {"no level record", kThreeDots, "", "has no level record 'OneLineLevel_1'"},
      {"a level record cut short", kThreeDots, std::string(kTriangle).substr(0, 30), "one_line/level_1.json: not valid JSON"},
      {"a board smaller than its dots", kThreeDots, kTwoDotBoard, "do not fit: the board has 2 rows for 3 dots"},
      {"dots named out of order", R"({"dots": [{"name": "Dot_1", "x": 0, "y": 0}, {"name": "Dot_0", "x": 1.2, "y": 0}]})",
       kTwoDotBoard, "has no dot layout 'OneLineDotLayout1'"},
      {"no dot layout", "", kTriangle, "has no dot layout 'OneLineDotLayout1'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDownEngine();
    Level(c.dots, c.record);
    Start();
    EXPECT_TRUE(log.ContainsError(c.logged)) << c.logged;
    ASSERT_NE(fault, nullptr);
    EXPECT_TRUE(fault->gameObject().activeSelf()) << "the board says the level cannot be played";
    EXPECT_FALSE(paths->pathsCounted());
    EXPECT_FALSE(stroke->ready());
    PressEveryDot();
    EXPECT_TRUE(stroke->board().stroke().empty());
    EXPECT_FALSE(stroke->board().cleared());
    log.Clear();
  }
}

TEST_F(OneLineLevelFault, AGoodPairOnTheSameFolderPlays) {
  Level(kThreeDots, kTriangle);
  Start();
  ASSERT_TRUE(paths->pathsCounted());
  EXPECT_EQ(paths->NumPath(), 3);
  EXPECT_FALSE(fault->gameObject().activeSelf());
  PressEveryDot();
  EXPECT_EQ(stroke->board().stroke(), (std::vector<int>{0, 1, 2})) << "a press on a dot joined to the end goes on";
}

}  // namespace
}  // namespace OneLine
