/*
 * Builds OneLine's whole screen as one object tree and links its components to each other. Build
 * creates the board, the three layers of the figure, the buttons and the two overlays, and fills
 * every link the components later use without a check. RegisterAssets gives the loader the level
 * readers and the arrow template. HandOver then shows the board, stores the level number and
 * starts the load. kOneLinePlug bundles these steps for the bridge.
 */
#include "MiniGame/OneLine/one_line_plug.h"

#include "MiniGame/OneLine/board_look.h"
#include "MiniGame/OneLine/drag_line_ctrl.h"
#include "MiniGame/OneLine/level_assets.h"
#include "MiniGame/OneLine/level_ctrl.h"
#include "MiniGame/OneLine/path_ctrl.h"
#include "MiniGame/OneLine/ui_ctrl.h"
#include "MiniGame/host/game_panel.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace OneLine {

namespace {

using Communication::Bound;
using engine::GameObject;
using engine::Scene;

// Used as the anchor of the figure's layers and of the overlays. Paths, Stroke and LevelHolder
// also share kFigureAt and kFigureSize, so one board position means the same place in all three;
// moving only one of them would pull lines and dots apart.
const engine::Vector2 kCentre{0.5f, 0.5f};
// Where the figure sits: between the level label and the buttons.
const engine::Vector2 kFigureAt{0.0f, 30.0f};
const engine::Vector2 kFigureSize{540.0f, 700.0f};

// Everything is made under the one Board object, so showing or hiding the board takes the whole
// game with it. The links of UICtrl1 are filled as their objects come to exist, the last one near
// the end, so an early return here would leave some of them unset.
void Build(Scene& scene, GameObject& panel, const Communication::MiniGameRow&) {
  GameObject& board = widgets::Stretched(scene, panel.transform(), "Board");
  widgets::AddImage(board, "one_line_board").SetColor(kBoardColour);
  auto& levelCtrl = board.AddComponent<LevelCtrl1>();
  auto& uiCtrl = board.AddComponent<UICtrl1>();
  // The attempt is found through the panel, not made here: it is what Home and the win report to.
  uiCtrl.attempt = Communication::AttemptOf(panel).RefAs<Communication::GameAttempt>();
  levelCtrl.uICtrl = uiCtrl.RefAs<UICtrl1>();
  levelCtrl._text = widgets::Label(scene, board.transform(), "LevelText", {0.5f, 1.0f}, {0.0f, -30.0f}, {260.0f, 64.0f},
                                   "", 34.0f, true)
                        .RefAs<engine::ui::Text>();

  // Paths under the stroke, the stroke under the dots, all in one space centred on the figure.
  GameObject& paths = widgets::Element(scene, board.transform(), "Paths", kCentre, kFigureAt, kFigureSize);
  auto& pathCtrl = paths.AddComponent<PathCtrl1>();
  pathCtrl.levelCtrl = levelCtrl.RefAs<LevelCtrl1>();
  pathCtrl.uICtrl = uiCtrl.RefAs<UICtrl1>();
  GameObject& stroke = widgets::Element(scene, board.transform(), "Stroke", kCentre, kFigureAt, kFigureSize);
  auto& dragLine = stroke.AddComponent<DragLineCtrl1>();
  dragLine.levelCtrl = levelCtrl.RefAs<LevelCtrl1>();
  dragLine.pathCtrl = pathCtrl.RefAs<PathCtrl1>();
  dragLine.uICtrl = uiCtrl.RefAs<UICtrl1>();
  GameObject& holder = widgets::Element(scene, board.transform(), "LevelHolder", kCentre, kFigureAt, kFigureSize);
  levelCtrl.levelHolder = holder.ref();

  Bound(widgets::TextButton(scene, board.transform(), "BtnHome", {0.0f, 1.0f}, {20.0f, -30.0f}, {120.0f, 64.0f},
                            "ui_button_red", "Home", 26.0f),
        uiCtrl, &UICtrl1::Home);
  // The handlers have other names than the labels: Undo calls TraceLine and Restart calls
  // ClearLine, both on the stroke's component. The two buttons' centres are 220 apart and each is
  // 190 wide, which leaves a gap of 30.
  Bound(widgets::TextButton(scene, board.transform(), "BtnUndo", {0.5f, 0.0f}, {-110.0f, 90.0f}, {190.0f, 80.0f},
                            "ui_button", "Undo", 28.0f),
        dragLine, &DragLineCtrl1::TraceLine);
  Bound(widgets::TextButton(scene, board.transform(), "BtnRestart", {0.5f, 0.0f}, {110.0f, 90.0f}, {190.0f, 80.0f},
                            "ui_button_yellow", "Restart", 28.0f),
        dragLine, &DragLineCtrl1::ClearLine);

  // The message is smaller than the board and sits in its middle, so that Home, in the top corner,
  // can still be pressed as its text asks.
  GameObject& fault = widgets::Element(scene, board.transform(), "Fault", kCentre, {0.0f, 0.0f}, {480.0f, 160.0f});
  widgets::AddImage(fault, "ui_panel");
  widgets::Label(scene, fault.transform(), "Text", kCentre, {0.0f, 0.0f}, {440.0f, 120.0f},
                 "This level cannot be played.\nPress Home to leave.", 26.0f);
  fault.SetActive(false);
  uiCtrl.fault = fault.ref();

  // The clear view covers the whole board, home included, until the report ends the instance.
  GameObject& clear = widgets::Stretched(scene, board.transform(), "GameClear");
  widgets::AddImage(clear, "ui_blocker");
  // UICtrl1::GameClearUI looks this child up by the name "View", so the two must change together.
  GameObject& view = widgets::Element(scene, clear.transform(), "View", kCentre, {0.0f, 0.0f}, {420.0f, 280.0f});
  widgets::AddImage(view, "ui_panel");
  widgets::Label(scene, view.transform(), "Title", {0.5f, 1.0f}, {0.0f, -70.0f}, {380.0f, 70.0f}, "Level clear!", 40.0f, true);
  // Empty until the clear, when GameClearUI writes the reward into it.
  uiCtrl.rewardText = widgets::Label(scene, view.transform(), "Reward", kCentre, {0.0f, -40.0f}, {380.0f, 60.0f}, "", 32.0f, true)
                          .RefAs<engine::ui::Text>();
  clear.SetActive(false);
  uiCtrl.gameClear = clear.ref();

  board.SetActive(false);  // the hand-over shows it
}

GameObject& BuildArrow(Scene& scene, engine::Transform* parent) {
  GameObject& arrow = widgets::Element(scene, *parent, "Triangle", kCentre, {0.0f, 0.0f}, {kArrowSize, kArrowSize});
  // The arrow is decoration: with the raycast target off it does not take a press.
  widgets::AddImage(arrow, "one_line_arrow").SetRaycastTarget(false);
  return arrow;
}

void RegisterAssets(engine::AssetLoader& loader) {
  RegisterLevelAssets(loader);
  loader.RegisterTemplate("OneLineTriangle", engine::Template{"Triangle", &BuildArrow});
}

void HandOver(LevelCtrl1& levelCtrl, const Communication::LevelHandOver& handOver) {
  // One launch plays one level: every hand-over is a fresh instance at the stored level. The
  // game is shown first, so that its load can start.
  levelCtrl.gameObject().SetActive(true);
  // LoadLevel takes no argument, so the number has to be stored before the call.
  levelCtrl.level = handOver.level;
  levelCtrl.LoadLevel();
}

}  // namespace

// The header's extern declaration gives this constant external linkage; without that include a
// const at namespace scope would be private to this source file, and the game table could not link
// to it.
const Communication::GamePlug kOneLinePlug = Communication::MakePlug<LevelCtrl1, &HandOver>(&Build, &RegisterAssets);

}  // namespace OneLine
