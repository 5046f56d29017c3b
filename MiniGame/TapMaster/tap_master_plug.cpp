#include "MiniGame/TapMaster/tap_master_plug.h"

#include <string>

#include "MiniGame/TapMaster/camera_controller.h"
#include "MiniGame/TapMaster/cube_ctrl.h"
#include "MiniGame/TapMaster/cube_view.h"
#include "MiniGame/TapMaster/game_scene_manager.h"
#include "MiniGame/TapMaster/level_manager.h"
#include "MiniGame/TapMaster/sound_manager.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/host/modal_panel.h"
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

namespace TapMaster {

namespace {

using Communication::Bound;

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};

void Build(Scene& scene, GameObject& root, const Communication::MiniGameRow&) {
  // The root is the game panel: leaving removes the whole instance, so the next launch starts
  // afresh at the stored level.

  GameObject& board = widgets::Stretched(scene, root.transform(), "Board");
  widgets::AddImage(board, "ui_panel_dark");
  auto& panels = board.AddComponent<GameSceneManager>();
  auto& cubes = board.AddComponent<CubeCtrl>();
  auto& camera = board.AddComponent<CameraController>();
  auto& sound = board.AddComponent<SoundManager>();
  auto& level = board.AddComponent<LevelManager>();
  camera.xRotation = -28.0f;  // a corner view from above, so three sides of the block show
  camera.yRotation = -35.0f;
  camera.rotSpeed = 5.0f;  // half a degree a pixel: a drag across the screen turns the block about once
  panels.gamePanel = root.ref();
  panels.levelManager = level.RefAs<LevelManager>();
  cubes.levelManager = level.RefAs<LevelManager>();
  cubes.sceneManager = panels.RefAs<GameSceneManager>();
  cubes.soundManager = sound.RefAs<SoundManager>();
  cubes.cameraController = camera.RefAs<CameraController>();
  level.cubeCtrl = cubes.RefAs<CubeCtrl>();
  level.sceneManager = panels.RefAs<GameSceneManager>();
  panels.attempt = Communication::AttemptOf(root).RefAs<Communication::GameAttempt>();
  sound.SetUp(scene, {SoundNameText(SoundName::Cast_Spell), SoundNameText(SoundNameRandom::UI_Click_1),
                      SoundNameText(SoundNameRandom::UI_Click_2), SoundNameText(SoundNameRandom::UI_Click_3),
                      SoundNameText(SoundNameRandom::UI_Click_4)});

  // The block fills the screen under the top bar.
  GameObject& view = widgets::Element(scene, board.transform(), "Cubes", kCentre, {0.0f, -30.0f}, {540.0f, 820.0f});
  auto& cubeView = view.AddComponent<CubeView>();
  cubeView.cubeCtrl = cubes.RefAs<CubeCtrl>();
  cubeView.cameraController = camera.RefAs<CameraController>();

  // The top bar: back, the level, restart.
  Communication::BackKey& backKey = Communication::BackKeyOf(root);
  backKey.SetBack(Bound(widgets::TextButton(scene, board.transform(), "BtnBack", kCentre, {-200.0f, 420.0f}, {120.0f, 64.0f},
                                            "ui_button_red", "Back", 26.0f),
                        panels, &GameSceneManager::OnClickBackBtn));
  level.levelTxt =
      widgets::Label(scene, board.transform(), "LevelText", kCentre, {0.0f, 420.0f}, {240.0f, 60.0f}, "", 34.0f, true)
          .RefAs<engine::ui::Text>();
  Bound(widgets::TextButton(scene, board.transform(), "BtnRestart", kCentre, {200.0f, 420.0f}, {120.0f, 64.0f},
                            "ui_button", "Restart", 24.0f),
        panels, &GameSceneManager::ResetMap);

  // The spell: its button and what is left.
  auto& deleteBtn = Bound(widgets::TextButton(scene, board.transform(), "BtnDelete", kCentre, {0.0f, -400.0f},
                                              {220.0f, 80.0f}, "ui_button_yellow", "Spell", 30.0f),
                          panels, &GameSceneManager::OnClickDelete);
  panels.deleteBtn = deleteBtn.RefAs<engine::ui::Button>();
  level.spellAmountTxt = widgets::Label(scene, board.transform(), "SpellAmountText", kCentre, {0.0f, -335.0f},
                                        {300.0f, 44.0f}, "", 26.0f, true)
                             .RefAs<engine::ui::Text>();

  // Shown while a spell is armed.
  GameObject& select = widgets::Element(scene, board.transform(), "SelectUI", kCentre, {0.0f, 330.0f}, {500.0f, 110.0f});
  widgets::AddImage(select, "ui_panel");
  widgets::Label(scene, select.transform(), "Hint", kCentre, {-70.0f, 0.0f}, {320.0f, 90.0f}, "Tap a cube to remove it",
                 26.0f, true);
  Bound(widgets::TextButton(scene, select.transform(), "BtnCancel", kCentre, {170.0f, 0.0f}, {130.0f, 64.0f},
                            "ui_button_red", "Cancel", 24.0f),
        panels, &GameSceneManager::OnClickCancel);
  select.SetActive(false);
  panels.SelectUI = select.ref();
  backKey.AddClosable(select, [&panels] { panels.OnClickCancel(); });

  // The win panel, over everything.
  GameObject& win =
      Communication::AddModalPanel(scene, board.transform(), "Win", {420.0f, 300.0f}, "Level cleared!", 50.0f, 36.0f);
  Bound(widgets::TextButton(scene, Communication::PanelBox(win), "BtnNextLevel", kCentre, {0.0f, -50.0f},
                            {240.0f, 80.0f}, "ui_button_green", "Next Level", 30.0f),
        panels, &GameSceneManager::OnClickNextLevel);
  Communication::AddWinReward(scene, Communication::PanelBox(win), {0.0f, 14.0f});
  panels.popupWin = win.ref();
  backKey.AddModal(win);  // a win shown is paid by its button

  board.SetActive(false);  // the hand-over shows it
}

void StartAttempt(LevelManager& level, const Communication::LevelHandOver& handOver) {
  // The instance lives until its back button: the level is handed over once, then the game counts.
  if (handOver.firstCall) level.currentLevel = handOver.level;
}

}  // namespace

const Communication::GamePlug kTapMasterPlug = Communication::MakePlug<LevelManager, &StartAttempt>(&Build);

}  // namespace TapMaster
