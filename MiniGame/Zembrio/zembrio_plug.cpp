/*
 * Builds the game's screen in code and offers it to the host as a plug, along with decoders for
 * its assets and the hand-over of the level. The board object carries the grid, the button
 * handlers and the sound player; the widgets made after them are bound to the handlers or stored
 * as references in the grid. Popups are created with the rest and shown later. The decoders turn a
 * reader's error text into an exception, so a bad asset yields no object.
 */
#include "MiniGame/Zembrio/zembrio_plug.h"

#include <memory>
#include <stdexcept>

#include "MiniGame/Zembrio/draw_line.h"
#include "MiniGame/Zembrio/game_scene_manager.h"
#include "MiniGame/Zembrio/grid_manager.h"
#include "MiniGame/Zembrio/level_data.h"
#include "MiniGame/Zembrio/levels.h"
#include "MiniGame/Zembrio/sound_manager.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/host/modal_panel.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace ZembrioGame {

namespace {

using Communication::AddModalPanel;
using Communication::Bound;
using Communication::PanelBox;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};

// The three components come first because nearly everything below needs one of them: buttons bind
// to GameSceneManager, while texts, bar, line and popups are stored in GridManager. A new widget
// that the grid drives needs its reference set here too.
void Build(Scene& scene, GameObject& panel, const Communication::MiniGameRow&) {
  GameObject& board = widgets::Stretched(scene, panel.transform(), "Board");
  widgets::AddImage(board, "zembrio_bg");
  auto& grid = board.AddComponent<GridManager>();
  auto& buttons = board.AddComponent<GameSceneManager>();
  auto& sound = board.AddComponent<SoundManager>();
  // The names come from SoundNameText, the same function PlaySound uses, so what is set up and
  // what is asked for cannot drift apart. A new SoundName has to be added to this list.
  sound.SetUp(scene, {SoundNameText(SoundName::Click), SoundNameText(SoundName::Collect)});
  grid.attempt = Communication::AttemptOf(panel).RefAs<Communication::GameAttempt>();
  grid.soundManager = sound.RefAs<SoundManager>();
  grid.gamePanel = panel.ref();
  buttons.grid = grid.RefAs<GridManager>();

  // The top bar: home, the level, the picker, pause; the clock under it.
  Communication::BackKey& backKey = Communication::BackKeyOf(panel);
  // The Home button is bound to QuitGame and then handed to the back key, so there is one button
  // for both to share.
  backKey.SetBack(Bound(widgets::TextButton(scene, board.transform(), "BtnHome", kCentre, {-205.0f, 432.0f}, {110.0f, 60.0f},
                                            "ui_button_red", "Home", 24.0f),
                        buttons, &GameSceneManager::QuitGame));
  grid.levelTxt = widgets::Label(scene, board.transform(), "LevelText", kCentre, {-30.0f, 432.0f}, {200.0f, 60.0f}, "",
                                 32.0f, true)
                      .RefAs<engine::ui::Text>();
  Bound(widgets::TextButton(scene, board.transform(), "BtnLevels", kCentre, {125.0f, 432.0f}, {110.0f, 60.0f},
                            "ui_button", "Levels", 24.0f),
        buttons, &GameSceneManager::SelectLevel);
  Bound(widgets::TextButton(scene, board.transform(), "BtnPause", kCentre, {225.0f, 432.0f}, {70.0f, 60.0f},
                            "ui_button_yellow", "II", 28.0f),
        buttons, &GameSceneManager::PauseGame);
  auto& bar = widgets::Bar(scene, board.transform(), "TimeBar", kCentre, {0.0f, 372.0f}, {500.0f, 24.0f});
  // With whole numbers on, the bar would move in steps of 1; off, it can follow a clock that
  // counts in fractions.
  bar.SetWholeNumbers(false);
  bar.SetMinValue(0.0f);
  grid.timeBar = bar.RefAs<engine::ui::Slider>();

  // The board's area, with the link drawn over the tiles.
  GameObject& content = widgets::Element(scene, board.transform(), "Content", kCentre, {0.0f, -40.0f}, {524.0f, 740.0f});
  // The area is 740 high around y = -40, so it reaches up to 330. The clock above ends at 372 - 12
  // = 360, which leaves 30 units between them.
  grid.Content = content.ref();
  GameObject& link = widgets::Element(scene, content.transform(), "Line", kCentre, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto& drawLine = link.AddComponent<DrawLine>();
  // The segments are stored in index order, Segment0 first. Their 8 x 8 size is only a starting
  // value, as is the 0 x 0 size of the parent line.
  for (int i = 0; i < 3; ++i) {
    GameObject& segment =
        widgets::Element(scene, link.transform(), "Segment" + std::to_string(i), kCentre, {0.0f, 0.0f}, {8.0f, 8.0f});
    auto& image = widgets::AddImage(segment, "zembrio_line");
    // The line lies over the tiles, so its images must not catch the taps meant for them.
    image.SetRaycastTarget(false);
    drawLine.segments.push_back(image.RefAs<engine::ui::Image>());
  }
  // Nothing is linked yet, so the line starts hidden.
  link.SetActive(false);
  grid.line = drawLine.RefAs<DrawLine>();
  grid.messageTxt =
      widgets::Label(scene, board.transform(), "Message", kCentre, {0.0f, 0.0f}, {480.0f, 160.0f}, "", 30.0f, true)
          .RefAs<engine::ui::Text>();

  // The level picker: below the top bar, so home stays in reach.
  GameObject& picker = widgets::Element(scene, board.transform(), "SelectLevel", kCentre, {0.0f, -40.0f}, {520.0f, 760.0f});
  widgets::AddImage(picker, "ui_panel");
  widgets::Label(scene, picker.transform(), "Title", {0.5f, 1.0f}, {0.0f, -20.0f}, {480.0f, 60.0f}, "Choose a level",
                 32.0f, true);
  GameObject& levels = widgets::Element(scene, picker.transform(), "Content", {0.5f, 1.0f}, {0.0f, -80.0f}, {500.0f, 660.0f});
  // The list component sits on the picker but fills a child object, so the title stays outside the
  // content it is given.
  auto& levelsList = picker.AddComponent<Levels>();
  levelsList.content = levels.ref();
  levelsList.grid = grid.RefAs<GridManager>();
  levelsList.sceneManager = buttons.RefAs<GameSceneManager>();
  picker.SetActive(false);
  buttons.popupSelectLevel = picker.ref();
  // Closing goes through the handler rather than just hiding the object. The lambda holds a
  // reference to buttons, a component of the same board, and must not run after that board is
  // gone.
  backKey.AddClosable(picker, [&buttons] { buttons.ClosePicker(); });

  GameObject& pause = AddModalPanel(scene, board.transform(), "Pause", {400.0f, 320.0f}, "Paused", 34.0f, 36.0f);
  Bound(widgets::TextButton(scene, PanelBox(pause), "BtnResume", kCentre, {0.0f, 10.0f}, {240.0f, 76.0f}, "ui_button_green",
                            "Resume", 30.0f),
        buttons, &GameSceneManager::ResumeGame);
  Bound(widgets::TextButton(scene, PanelBox(pause), "BtnQuit", kCentre, {0.0f, -90.0f}, {240.0f, 76.0f}, "ui_button_red",
                            "Home", 30.0f),
        buttons, &GameSceneManager::QuitGame);
  buttons.pausePopup = pause.ref();
  // Closing the pause popup by the back key calls the same ResumeGame as its Resume button, so
  // both ways out have the same effect.
  backKey.AddClosable(pause, [&buttons] { buttons.ResumeGame(); });

  GameObject& win = AddModalPanel(scene, board.transform(), "Win", {420.0f, 340.0f}, "You Win!", 34.0f, 36.0f);
  GameObject& reward = widgets::Element(scene, PanelBox(win), "Reward", kCentre, {0.0f, 40.0f}, {300.0f, 64.0f});
  widgets::AddImage(widgets::Element(scene, reward.transform(), "Icon", {0.0f, 0.5f}, {24.0f, 0.0f}, {52.0f, 52.0f}),
                    "icon_gem")
      .SetRaycastTarget(false);
  // The reward text starts empty, as the amount is not known while the screen is built; the grid
  // keeps the reference through which it can be set.
  grid.winRewardTxt = widgets::Label(scene, reward.transform(), "Text", kCentre, {36.0f, 0.0f}, {220.0f, 60.0f}, "", 34.0f, true)
                          .RefAs<engine::ui::Text>();
  Bound(widgets::TextButton(scene, PanelBox(win), "BtnNextLevel", kCentre, {0.0f, -80.0f}, {260.0f, 80.0f},
                            "ui_button_green", "Next Level", 30.0f),
        buttons, &GameSceneManager::NextLevel);
  grid.popupWin = win.ref();
  backKey.AddModal(win);  // a win shown is paid by its button

  // This popup is registered with the back key neither as closable nor as modal. Its Home button
  // calls the same QuitGame as the one in the top bar.
  GameObject& lose = AddModalPanel(scene, board.transform(), "Lose", {420.0f, 340.0f}, "Time's up!", 34.0f, 36.0f);
  Bound(widgets::TextButton(scene, PanelBox(lose), "BtnRetry", kCentre, {0.0f, 20.0f}, {260.0f, 80.0f}, "ui_button_yellow",
                            "Try Again", 30.0f),
        buttons, &GameSceneManager::OnClickResetMAp);
  Bound(widgets::TextButton(scene, PanelBox(lose), "BtnQuit", kCentre, {0.0f, -80.0f}, {260.0f, 80.0f}, "ui_button_red",
                            "Home", 30.0f),
        buttons, &GameSceneManager::QuitGame);
  grid.popupLose = lose.ref();

  board.SetActive(false);  // the hand-over shows it
}

void RegisterAssets(engine::AssetLoader& loader) {
  // ReadPictureSet reports failure by an empty result plus a text in error; throwing that text
  // carries the reason to whoever loads the asset. The names are moved into the shared set, not
  // copied.
  loader.RegisterDecoder<PictureSet>("ZembrioPictureSet", [](const std::string& text, const std::string& path) {
    std::string error;
    auto names = ReadPictureSet(text, path, error);
    if (!names) throw std::runtime_error(error);
    return std::make_shared<PictureSet>(PictureSet{std::move(*names)});
  });
  // A level is checked against the picture set it will be dealt from.
  loader.RegisterDecoder<LevelData>("ZembrioLevel", [&loader](const std::string& text, const std::string& path) {
    // Decoding a level loads the picture set through the same loader, so the decoder above has to
    // be registered before the first level is read. The lambda keeps a reference to the loader,
    // which must outlive it.
    const auto pictures = loader.LoadResource<PictureSet>(kPictureSetPath);
    if (!pictures) throw std::runtime_error(path + ": no picture set to deal it from");
    std::string error;
    // The number of pictures is passed in so that the reader can judge the level against it.
    auto level = ReadLevel(text, path, static_cast<int>(pictures->sprites.size()), error);
    if (!level) throw std::runtime_error(error);
    return std::make_shared<LevelData>(*level);
  });
}

// On later calls currentLevel is left alone, so progress made inside the running instance is not
// overwritten by the host's number.
void HandOver(GridManager& grid, const Communication::LevelHandOver& handOver) {
  // The instance lives until its quit: the level is handed over once, then the game counts.
  if (handOver.firstCall) grid.currentLevel = handOver.level;
}

}  // namespace

// A const at namespace scope would normally be private to this source; the extern declaration in
// the included header is what lets other code link to it.
const Communication::GamePlug kZembrioPlug = Communication::MakePlug<GridManager, &HandOver>(&Build, &RegisterAssets);

}  // namespace ZembrioGame
