/*
 * Builds the game's object tree in code, supplies the builders for its data files and starts an
 * attempt; these three functions together form the plug. Build makes the board, the tray slots and
 * the result panels, links them to the manager and leaves the tree hidden. StartAttempt shows it
 * and passes the stored level number to LevelCtrl, which loads the two files. Links are taken from
 * objects already made, so in Build an object has to exist before the line that links it.
 */
#include "MiniGame/BlockPuzzle/block_puzzle_plug.h"

#include <memory>
#include <string>

#include "MiniGame/BlockPuzzle/grid_manager.h"
#include "MiniGame/BlockPuzzle/level_ctrl.h"
#include "MiniGame/BlockPuzzle/result_view.h"
#include "MiniGame/BlockPuzzle/shape.h"
#include "MiniGame/BlockPuzzle/shape_drag.h"
#include "MiniGame/BlockPuzzle/shape_manager.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/host/win_reward.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace BlockPuzzle {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

// GridManager has its own defaults of 50 and 4 and is not given these two, so a change here must
// be made there as well, or the shapes and the frame stop matching the cells.
constexpr float kCell = 50.0f;
constexpr float kGap = 4.0f;
constexpr float kTrayScale = 0.5f;  // shapes wait at half size and are dragged at the board's
constexpr float kSlotSpacing = 170.0f;
constexpr Vector2 kCentre{0.5f, 0.5f};

// Makes a hidden panel under parent and returns the ResultView that shows it. The component sits
// on parent, which ends up with three of them, so callers keep the returned reference: a lookup by
// type could not tell them apart.
ResultView& ResultPanel(Scene& scene, GameObject& parent, const char* name, const char* title, const char* line,
                        const char* sprite, const char* caption, std::vector<engine::Ref<engine::ui::Button>>& buttons) {
  GameObject& view = widgets::Stretched(scene, parent.transform(), name);
  widgets::AddImage(view, "ui_blocker").SetColor({0.0f, 0.0f, 0.0f, 0.55f});
  GameObject& panel = widgets::Element(scene, view.transform(), "Panel", kCentre, {0.0f, 40.0f}, {440.0f, 320.0f});
  widgets::AddImage(panel, "ui_panel");
  widgets::Label(scene, panel.transform(), "Title", kCentre, {0.0f, 90.0f}, {400.0f, 60.0f}, title, 40.0f, true);
  widgets::Label(scene, panel.transform(), "Line", kCentre, {0.0f, 20.0f}, {400.0f, 50.0f}, line, 24.0f);
  buttons.push_back(widgets::TextButton(scene, panel.transform(), "BtnContinue", kCentre, {0.0f, -90.0f}, {240.0f, 80.0f},
                                        sprite, caption, 28.0f)
                        .RefAs<engine::ui::Button>());
  auto& ctrl = parent.AddComponent<ResultView>();
  ctrl.view = view.ref();
  view.SetActive(false);
  return ctrl;
}

void Build(Scene& scene, GameObject& root, const Communication::MiniGameRow&) {
  GameObject& game = widgets::Stretched(scene, root.transform(), "Game");
  widgets::AddImage(game, "ui_panel_dark");

  auto& title = widgets::Label(scene, game.transform(), "Title", kCentre, {0.0f, 400.0f}, {300.0f, 60.0f}, "", 34.0f, true);
  auto& back = widgets::TextButton(scene, game.transform(), "BtnBack", kCentre, {-190.0f, 400.0f}, {130.0f, 64.0f},
                                   "ui_button_red", "Back", 26.0f);
  widgets::Label(scene, game.transform(), "Hint", kCentre, {0.0f, -175.0f}, {500.0f, 40.0f},
                 "Drag shapes onto the board. Full lines clear.", 18.0f);

  // 9 * (50 + 4) = 486 units. The cells start half a gap in, at 2, and the last ends at 2 + 8 * 54
  // + 50 = 484, so the margins are equal; the frame adds 8 more on each side.
  const float side = kDefaultBoardSide * (kCell + kGap);
  GameObject& frame = widgets::Element(scene, game.transform(), "BoardFrame", kCentre, {0.0f, 110.0f}, {side + 16.0f, side + 16.0f});
  widgets::AddImage(frame, "ui_panel").SetRaycastTarget(false);
  GameObject& boardObject = widgets::Element(scene, game.transform(), "Board", kCentre, {0.0f, 110.0f}, {side, side});
  auto& grid = boardObject.AddComponent<GridManager>();  // builds its cells as it is added

  GameObject& tray = widgets::Element(scene, game.transform(), "Tray", kCentre, {0.0f, -310.0f}, {520.0f, 190.0f});
  auto& manager = game.AddComponent<ShapeManager>();
  // The backs stay visible at x = -170, 0 and 170, while the slots made in the next loop are
  // separate objects that can be hidden or scaled without them.
  for (int s = 0; s < 3; ++s) {
    const Vector2 at{(static_cast<float>(s) - 1.0f) * kSlotSpacing, 0.0f};
    GameObject& slotBack = widgets::Element(scene, tray.transform(), "SlotBack " + std::to_string(s), kCentre, at, {160.0f, 170.0f});
    widgets::AddImage(slotBack, "ui_slot").SetRaycastTarget(false);
  }
  for (int s = 0; s < 3; ++s) {
    const Vector2 at{(static_cast<float>(s) - 1.0f) * kSlotSpacing, 0.0f};
    // Divided by the scale because the slot itself is scaled: 160 / 0.5 = 320 units wide, shown at
    // half size, covers the 160 of its back.
    GameObject& slot = widgets::Element(scene, tray.transform(), "Slot " + std::to_string(s), kCentre, at,
                                        {160.0f / kTrayScale, 170.0f / kTrayScale});
    auto& rect = *slot.GetComponent<engine::ui::RectTransform>();
    rect.SetLocalScale({kTrayScale, kTrayScale, 1.0f});
    widgets::AddImage(slot, "square_white").SetColor({1.0f, 1.0f, 1.0f, 0.0f});  // the finger's target
    auto& shape = slot.AddComponent<Shape>();
    shape.squareSize = kCell;
    shape.squareOffset = kGap;
    auto& drag = slot.AddComponent<ShapeDrag>();
    // Matches the shape's index in manager.shapeList, since both follow s in the same loop.
    drag.slot = s;
    drag.shapeManager = manager.RefAs<ShapeManager>();
    manager.shapeList.push_back(shape.RefAs<Shape>());
    slot.SetActive(false);
  }

  manager.gridManager = grid.RefAs<GridManager>();
  manager.btnBack = back.RefAs<engine::ui::Button>();
  // All three panel calls append to btnContinue, so its order is clear, over, failed, though the
  // last button is captioned Back.
  manager.gameClearCtrl = ResultPanel(scene, game, "GameClear", "Level Clear!", "The board is empty.", "ui_button_green",
                                      "Continue", manager.btnContinue)
                              .RefAs<ResultView>();
  // Finds the panel by name and dereferences the result, so it must come after the GameClear panel
  // is built, and under these names.
  Communication::AddWinReward(scene, *game.transform().Find("GameClear")->Find("Panel"), {0.0f, -25.0f});
  manager.gameOverCtrl = ResultPanel(scene, game, "GameOver", "Game Over", "No shape can be placed.", "ui_button_yellow",
                                     "Continue", manager.btnContinue)
                             .RefAs<ResultView>();
  manager.loadFailedCtrl = ResultPanel(scene, game, "LoadFailed", "Level unavailable", "This level could not be read.",
                                       "ui_button_gray", "Back", manager.btnContinue)
                               .RefAs<ResultView>();
  manager.attempt = Communication::AttemptOf(root).RefAs<Communication::GameAttempt>();
  // Esc presses a result panel's button (its result is paid when it shows), else Back.
  Communication::BackKey& backKey = Communication::BackKeyOf(root);
  backKey.SetBack(back);
  for (const char* result : {"GameClear", "GameOver", "LoadFailed"}) {
    engine::Transform* view = game.transform().Find(result);
    engine::ui::Button* button = view->Find("Panel/BtnContinue")->gameObject().GetComponent<engine::ui::Button>();
    // Holds a Ref and not the pointer, so a press after the button is gone does nothing. Invoking
    // onClick runs the same listeners as a tap.
    backKey.AddClosable(view->gameObject(), [ref = button->RefAs<engine::ui::Button>()] {
      if (engine::ui::Button* b = ref.Get()) b->onClick.Invoke();
    });
  }

  auto& level = game.AddComponent<LevelCtrl>();
  level.shapeManager = manager.RefAs<ShapeManager>();
  level.titleText = title.RefAs<engine::ui::Text>();
  game.SetActive(false);  // the hand-over shows it
}

void RegisterAssets(engine::AssetLoader& loader) {
  loader.RegisterBuilder<ShapeCatalogue>(
      "BlockPuzzleShapes", [](const std::string& text, const std::string& path) {
        return std::make_shared<ShapeCatalogue>(ReadShapes(text, path));
      });
  // Only the text is kept here: checking levels needs the shape catalogue, which this builder is
  // not given, so LevelCtrl calls ReadLevels later.
  loader.RegisterBuilder<LevelFile>("BlockPuzzleLevels", [](const std::string& text, const std::string& path) {
    if (text.empty()) throw std::runtime_error(path + ": empty file");
    return std::make_shared<LevelFile>(LevelFile{text, path});
  });
}

void StartAttempt(LevelCtrl& level, const Communication::LevelHandOver& handOver) {
  // Every start is a fresh instance at the stored level: the game's instance ends when it is left.
  level.gameObject().SetActive(true);
  level.ChooseLevel(handOver.level);
}

}  // namespace

// StartAttempt is a template argument, tied to LevelCtrl as the component it receives, while the
// build and register functions are passed as ordinary pointers.
const Communication::GamePlug kBlockPuzzlePlug = Communication::MakePlug<LevelCtrl, &StartAttempt>(&Build, &RegisterAssets);

}  // namespace BlockPuzzle
