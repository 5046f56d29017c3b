/*
 * Build makes the game's whole panel tree in code and wires it: Field gets the widgets that show
 * play, GameSceneManager gets the popups and the button handlers, and the back key learns what it
 * can close. RegisterAssets teaches the loader to read level lists, and StartAttempt passes the
 * chosen level to Field. The one constant at the end bundles the three for the host. The board,
 * the menu and the picker are left inactive once they are wired.
 */
#include "MiniGame/WaterSort/water_sort_plug.h"

#include <memory>
#include <stdexcept>

#include "MiniGame/WaterSort/field.h"
#include "MiniGame/WaterSort/game_scene_manager.h"
#include "MiniGame/WaterSort/level_list.h"
#include "MiniGame/WaterSort/select_level.h"
#include "MiniGame/WaterSort/sound_manager.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/host/modal_panel.h"
#include "MiniGame/host/win_reward.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace WaterSort {

namespace {

using Communication::AddModalPanel;
using Communication::Bound;
using Communication::PanelBox;

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};

// The three components are added before the widgets because every button below is bound to a
// handler on panels, and most widgets are stored in field or panels as they are made.
void Build(Scene& scene, GameObject& root, const Communication::MiniGameRow&) {

  GameObject& board = widgets::Stretched(scene, root.transform(), "Board");
  widgets::AddImage(board, "water_sort_bg");
  auto& field = board.AddComponent<Field>();
  auto& panels = board.AddComponent<GameSceneManager>();
  auto& sound = board.AddComponent<SoundManager>();
  // Field and GameSceneManager refer to each other, so these links can only be set once both
  // components exist.
  field.sceneManager = panels.RefAs<GameSceneManager>();
  field.soundManager = sound.RefAs<SoundManager>();
  field.panelGame = root.ref();
  panels.field = field.RefAs<Field>();
  field.attempt = Communication::AttemptOf(root).RefAs<Communication::GameAttempt>();
  sound.SetUp(scene, {SoundNameText(SoundName::Pour_liquid)});

  // The top bar: home, the level, settings.
  Communication::BackKey& backKey = Communication::BackKeyOf(root);
  // What Bound returns goes straight to SetBack, so the home button and the back key both end in
  // OnClickQuit.
  backKey.SetBack(Bound(widgets::TextButton(scene, board.transform(), "BtnHome", kCentre, {-200.0f, 420.0f}, {120.0f, 64.0f},
                                            "ui_button_red", "Home", 26.0f),
                        panels, &GameSceneManager::OnClickQuit));
  field.levelTxt =
      widgets::Label(scene, board.transform(), "LevelText", kCentre, {0.0f, 420.0f}, {240.0f, 60.0f}, "", 34.0f, true)
          .RefAs<engine::ui::Text>();
  GameObject& setting = widgets::Element(scene, board.transform(), "BtnSetting", kCentre, {220.0f, 420.0f}, {72.0f, 72.0f});
  auto& settingButton = setting.AddComponent<engine::ui::Button>();
  settingButton.SetTargetGraphic(&widgets::AddImage(setting, "water_sort_gear"));
  Bound(settingButton, panels, &GameSceneManager::OnClickSetting);
  panels.SettingBtn = settingButton.RefAs<engine::ui::Button>();

  // The bottles, their stream and the sparkle share one space.
  GameObject& bottles = widgets::Element(scene, board.transform(), "Bottles", kCentre, {0.0f, -40.0f}, {540.0f, 720.0f});
  field.gameField = bottles.ref();
  // Stream and sparkle are children of the bottles' object, so a bottle's local position can be
  // used for them without conversion.
  GameObject& stream = widgets::Element(scene, bottles.transform(), "Line", kCentre, {0.0f, 0.0f}, {10.0f, 100.0f});
  auto& streamImage = widgets::AddImage(stream, "water_sort_stream");
  // The stream is decoration over the bottles; as a raycast target it could take taps meant for
  // them. The sparkle is set the same way.
  streamImage.SetRaycastTarget(false);
  field.line = streamImage.RefAs<engine::ui::Image>();
  stream.SetActive(false);
  GameObject& sparkle = widgets::Element(scene, bottles.transform(), "Sparkle", kCentre, {0.0f, 0.0f}, {64.0f, 64.0f});
  auto& sparkleImage = widgets::AddImage(sparkle, "water_sort_sparkle");
  sparkleImage.SetRaycastTarget(false);
  field.sparkle1 = sparkleImage.RefAs<engine::ui::Image>();
  sparkle.SetActive(false);
  field.messageTxt =
      widgets::Label(scene, board.transform(), "Message", kCentre, {0.0f, 0.0f}, {480.0f, 160.0f}, "", 30.0f, true)
          .RefAs<engine::ui::Text>();

  // The settings menu, under its button.
  GameObject& menu = widgets::Element(scene, board.transform(), "Menu", kCentre, {150.0f, 300.0f}, {220.0f, 180.0f});
  widgets::AddImage(menu, "ui_panel");
  // The two buttons are 64 high and sit 80 apart, which leaves a gap of 16 between them inside the
  // 180 high panel.
  Bound(widgets::TextButton(scene, menu.transform(), "BtnReset", kCentre, {0.0f, 40.0f}, {180.0f, 64.0f}, "ui_button",
                            "Reset", 26.0f),
        panels, &GameSceneManager::OnClickReset);
  Bound(widgets::TextButton(scene, menu.transform(), "BtnSelectLevel", kCentre, {0.0f, -40.0f}, {180.0f, 64.0f},
                            "ui_button", "Levels", 26.0f),
        panels, &GameSceneManager::OnClickSelectLevel);
  menu.SetActive(false);
  panels.popupMenu = menu.ref();
  // The capture refers to the menu object itself, not to a local copy, so the callback is valid
  // only as long as that object lives. Closing the menu needs nothing but hiding it.
  backKey.AddClosable(menu, [&menu] { menu.SetActive(false); });

  GameObject& win = AddModalPanel(scene, board.transform(), "Win", {420.0f, 300.0f}, "You Win!", 30.0f, 34.0f);
  // The button goes into the panel's inner box, not the panel itself, so its offset counts from
  // the box. The lose panel is built the same way.
  Bound(widgets::TextButton(scene, PanelBox(win), "BtnNextLevel", kCentre, {0.0f, -50.0f},
                            {240.0f, 80.0f}, "ui_button_green", "Next Level", 30.0f),
        panels, &GameSceneManager::OnClickNextLevel);
  Communication::AddWinReward(scene, PanelBox(win), {0.0f, 25.0f});
  panels.popupWin = win.ref();
  backKey.AddModal(win);  // a win shown is paid by its button
  GameObject& lose = AddModalPanel(scene, board.transform(), "Lose", {420.0f, 300.0f}, "No moves left", 30.0f, 34.0f);
  Bound(widgets::TextButton(scene, PanelBox(lose), "BtnTryAgain", kCentre, {0.0f, -50.0f},
                            {240.0f, 80.0f}, "ui_button_yellow", "Try Again", 30.0f),
        panels, &GameSceneManager::OnClickTryAgain);
  panels.popupLose = lose.ref();

  // The level picker: below the top bar, so home stays in reach.
  GameObject& picker = widgets::Element(scene, board.transform(), "SelectLevel", kCentre, {0.0f, -40.0f}, {520.0f, 800.0f});
  widgets::AddImage(picker, "ui_panel");
  widgets::Label(scene, picker.transform(), "Title", {0.5f, 1.0f}, {0.0f, -20.0f}, {480.0f, 60.0f}, "Choose a level", 32.0f, true);
  GameObject& content = widgets::Element(scene, picker.transform(), "Content", {0.5f, 1.0f}, {0.0f, -90.0f}, {500.0f, 700.0f});
  auto& selectLevel = picker.AddComponent<SelectLevel>();
  selectLevel.content = content.ref();
  selectLevel.field = field.RefAs<Field>();
  selectLevel.popupMenu = menu.ref();
  // Left without picking: back to the level, dealt again.
  GameObject& close = widgets::Element(scene, picker.transform(), "BtnClose", {1.0f, 1.0f}, {-40.0f, -40.0f}, {64.0f, 64.0f});
  auto& closeButton = close.AddComponent<engine::ui::Button>();
  closeButton.SetTargetGraphic(&widgets::AddImage(close, "ui_close"));
  Bound(closeButton, panels, &GameSceneManager::OnClickCloseSelectLevel);
  picker.SetActive(false);
  panels.popupSelectLevel = picker.ref();
  // Unlike the menu, the picker is not simply hidden: the back key runs the same handler as the
  // close button, so both ways out deal the level again.
  backKey.AddClosable(picker, [&panels] { panels.OnClickCloseSelectLevel(); });

  board.SetActive(false);  // the hand-over shows it
}

void RegisterAssets(engine::AssetLoader& loader) {
  loader.RegisterDecoder<LevelList>("WaterSortLevels", [](const std::string& text, const std::string& path) {
    std::string error;
    std::vector<std::string> skipped;
    // A null list means the text could not be used at all, with the reason in error. Single
    // entries that were passed over are reported in skipped and do not stop the load.
    auto list = ReadLevelList(text, path, error, &skipped);
    // Logged before the list is tested, so the warnings appear even when the load then fails.
    for (const std::string& why : skipped) engine::LogWarning("WaterSort: " + why);
    if (!list) throw std::runtime_error(error);
    return std::make_shared<LevelList>(std::move(*list));
  });
}

// Later hand-overs leave currentLevel alone: if play began at level 7 and has reached 9, another
// call carrying 7 does not set it back.
void StartAttempt(Field& field, const Communication::LevelHandOver& handOver) {
  // The instance lives until its quit: the level is handed over once, then the game counts.
  if (handOver.firstCall) field.currentLevel = handOver.level;
}

}  // namespace

// The functions above are local to this file, so this constant is the only way to reach them. The
// extern declaration in the included header gives it external linkage; a namespace-scope const
// would otherwise be private to this file.
const Communication::GamePlug kWaterSortPlug = Communication::MakePlug<Field, &StartAttempt>(&Build, &RegisterAssets);

}  // namespace WaterSort
