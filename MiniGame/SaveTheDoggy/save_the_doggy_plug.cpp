/*
 * Builds the game's screen and world and offers them to the host as a plug. Build makes the board
 * under the host's panel, a separate world for the level and the drawn line, and then the links
 * through which the components reach each other. The board stays inactive until the hand-over,
 * which HandOver forwards to GameManager. RegisterLevelReader gives the asset loader the means to
 * turn level text into the description that LevelManager loads.
 */
#include "MiniGame/SaveTheDoggy/save_the_doggy_plug.h"

#include <memory>
#include <stdexcept>

#include "MiniGame/SaveTheDoggy/game_manager.h"
#include "MiniGame/SaveTheDoggy/level_manager.h"
#include "MiniGame/SaveTheDoggy/level_view.h"
#include "MiniGame/SaveTheDoggy/sound_manager.h"
#include "MiniGame/SaveTheDoggy/ui_manager.h"
#include "MiniGame/host/back_key.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/host/world_owner.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace SaveTheDoggy {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

// Anchors are fractions of the parent, with y rising from the bottom. Offsets from the top edge
// are therefore negative and those from the bottom edge positive.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1.0f};

GameObject& ResultPanel(Scene& scene, engine::Transform& parent, const std::string& name, const std::string& title,
                        const std::string& sprite, const std::string& button, const std::string& caption) {
  GameObject& box = widgets::Element(scene, parent, name, kCentre, {0.0f, 40.0f}, {420.0f, 420.0f});
  widgets::AddImage(box, "ui_panel");
  widgets::Label(scene, box.transform(), "Title", kTop, {0.0f, -50.0f}, {380.0f, 70.0f}, title, 40.0f, true);
  GameObject& picture = widgets::Element(scene, box.transform(), "Picture", kCentre, {0.0f, 45.0f}, {100.0f, 100.0f});
  widgets::AddImage(picture, sprite);
  // The button's object takes the name passed in, by which Build finds it again.
  widgets::TextButton(scene, box.transform(), button, {0.5f, 0.0f}, {0.0f, 60.0f}, {240.0f, 84.0f}, "ui_button_green",
                      caption, 30.0f);
  box.SetActive(false);
  return box;
}

void Build(Scene& scene, GameObject& panel, const Communication::MiniGameRow&) {
  GameObject& board = widgets::Stretched(scene, panel.transform(), "Board");
  widgets::AddImage(board, "doggy_backdrop");

  // Created without a parent, so it is not part of the panel's tree; the view and the WorldOwner
  // get references to it instead.
  GameObject& world = scene.CreateObject("SaveTheDoggyWorld");
  GameObject& holder = scene.CreateObject("LevelHolder", &world.transform());
  GameObject& line = scene.CreateObject("Line", &world.transform());
  auto& lineRenderer = line.AddComponent<engine::render::LineRenderer>();
  lineRenderer.sortingOrder = 20;

  // At 720 high for a view 12 world units tall, one unit takes 60, so the width of 540 shows 9
  // units.
  GameObject& viewObject = widgets::Element(scene, board.transform(), "View", kCentre, {0.0f, 0.0f}, {540.0f, 720.0f});
  auto& view = viewObject.AddComponent<LevelView>();
  view.SetColor(engine::Color::FromBytes(176, 222, 255));
  view.world = world.ref();

  // The components are added before any link between them is set, since a link needs its target to
  // exist.
  auto& game = board.AddComponent<GameManager>();
  board.AddComponent<Communication::WorldOwner>().world = world.ref();
  auto& levels = board.AddComponent<LevelManager>();
  auto& ui = board.AddComponent<UIManager>();
  auto& sound = board.AddComponent<SaveTheDogSoundManager::SoundManager>();
  sound.SetUpSources(scene);
  levels.levelHolder = holder.ref();
  game.attempt = Communication::AttemptOf(panel).RefAs<Communication::GameAttempt>();
  game.lineRender = lineRenderer.RefAs<engine::render::LineRenderer>();
  game.levelManager = levels.RefAs<LevelManager>();
  game.uIManager = ui.RefAs<UIManager>();
  game.soundManager = sound.RefAs<SaveTheDogSoundManager::SoundManager>();
  game.view = view.RefAs<LevelView>();
  game.gamePanel = panel.ref();

  // The top bar: the level, the countdown, the ink gauge and its stars.
  game.levelText = widgets::Label(scene, board.transform(), "LevelText", kTop, {-190.0f, -30.0f}, {150.0f, 60.0f}, "", 28.0f, true)
                       .RefAs<engine::ui::Text>();
  GameObject& timer = widgets::Element(scene, board.transform(), "Timer", kTop, {0.0f, -12.0f}, {96.0f, 96.0f});
  widgets::AddImage(timer, "doggy_ring_back");
  GameObject& ring = widgets::Stretched(scene, timer.transform(), "Ring");
  auto& ringImage = widgets::AddImage(ring, "doggy_ring");
  ringImage.SetFilled(engine::render::FillMethod::Radial360, 2, 1.0f);
  ui.progressEffect = ringImage.RefAs<engine::ui::Image>();
  ui.timeText = widgets::Label(scene, timer.transform(), "TimeText", kCentre, {0.0f, 0.0f}, {90.0f, 60.0f}, "15", 34.0f, true)
                    .RefAs<engine::ui::Text>();
  ui.timer = timer.ref();
  auto& gauge = widgets::Bar(scene, board.transform(), "InkGauge", kTop, {170.0f, -22.0f}, {170.0f, 26.0f}, "ui_bar_fill_blue");
  // With whole numbers on, a gauge from 0 to 1 could show only empty or full.
  gauge.SetWholeNumbers(false);
  gauge.SetMinValue(0.0f);
  gauge.SetMaxValue(1.0f);
  // Set after the range, so that 1 means a full gauge, and without raising a change event while
  // the screen is still being built.
  gauge.SetValueWithoutNotify(1.0f);
  ui.sliderAmount = gauge.RefAs<engine::ui::Slider>();
  // The stars sit at x offsets 114, 170 and 226, so the middle one is in line with the gauge's own
  // offset of 170.
  for (int i = 0; i < 3; ++i) {
    GameObject& star = widgets::Element(scene, board.transform(), "Star" + std::to_string(i), kTop,
                                        {114.0f + 56.0f * static_cast<float>(i), -60.0f}, {40.0f, 40.0f});
    ui.starItem[static_cast<size_t>(i)] = widgets::AddImage(star, "doggy_star").RefAs<engine::ui::Image>();
  }

  // The bottom bar.
  game.btnBack = widgets::TextButton(scene, board.transform(), "BtnBack", {0.0f, 0.0f}, {90.0f, 60.0f}, {150.0f, 72.0f},
                                     "ui_button_red", "Back", 28.0f)
                     .RefAs<engine::ui::Button>();
  GameObject& hint = widgets::Element(scene, board.transform(), "Message", {0.5f, 0.0f}, {60.0f, 60.0f}, {360.0f, 60.0f});
  // The label is put on the hint object itself, so GameManager shows and hides this object through
  // messageText.
  game.messageText = widgets::AddLabel(hint, "", 22.0f).RefAs<engine::ui::Text>();
  hint.SetActive(false);

  // The panels: modal, each with its one way on.
  GameObject& panels = widgets::Stretched(scene, board.transform(), "Panels");
  // The blocker stretches over the whole board, the Back button included, while a result is shown.
  widgets::AddImage(panels, "ui_blocker");
  GameObject& win = ResultPanel(scene, panels.transform(), "Win", "Dogs saved!", "doggy_dog", "BtnNext", "Next");
  // The name must be the one given to ResultPanel just above, because the lookup is used without a
  // check. The same holds for the lose panel's button.
  game.btnNext = win.transform().Find("BtnNext")->gameObject().GetComponent<engine::ui::Button>()->RefAs<engine::ui::Button>();
  ui.winPays = widgets::Label(scene, win.transform(), "Pays", kCentre, {0.0f, -40.0f}, {380.0f, 50.0f}, "", 28.0f, true)
                   .RefAs<engine::ui::Text>();
  GameObject& lose = ResultPanel(scene, panels.transform(), "Lose", "A dog is hurt!", "doggy_dog_stung", "BtnTryAgain",
                                 "Try again");
  game.btnTryAgain =
      lose.transform().Find("BtnTryAgain")->gameObject().GetComponent<engine::ui::Button>()->RefAs<engine::ui::Button>();
  // Esc presses Back, except while the win waits for Next, which pays it.
  Communication::BackKey& backKey = Communication::BackKeyOf(panel);
  backKey.SetBack(*game.btnBack);
  // The lose panel is not added, so Esc still leaves from there.
  backKey.AddModal(win);
  ui.canvasGroup = panels.ref();
  ui.winGroup = win.ref();
  ui.lostGroup = lose.ref();
  // Switched off separately from the board, so that showing the board at the hand-over does not
  // bring the blocker up with it.
  panels.SetActive(false);
  board.SetActive(false);  // the hand-over shows it
}

// MakePlug takes a function as a template argument; this one passes the call on to the member.
void HandOver(GameManager& game, const Communication::LevelHandOver& handOver) { game.HandOver(handOver); }

}  // namespace

void RegisterLevelReader(engine::AssetLoader& loader) {
  // The type built here must be the one LevelManager names in LoadAsync.
  loader.RegisterBuilder<engine::scene_description::SceneDesc>(
      "DoggyLevel", [](const std::string& text, const std::string& path) {
        std::string error;
        auto level = ReadLevel(text, error);
        // A bad level is signalled by throwing, with the file's path in front: "<path>: Root/Dog:
        // a Doghead needs a body".
        if (!level) throw std::runtime_error(path + ": " + error);
        // Moved into a shared pointer, because each hive keeps a share of the level for as long as
        // it needs its bee template.
        return std::make_shared<engine::scene_description::SceneDesc>(std::move(*level));
      });
}

// The component type named here must match the first parameter of HandOver.
const Communication::GamePlug kSaveTheDoggyPlug = Communication::MakePlug<GameManager, &HandOver>(&Build, &RegisterLevelReader);

}  // namespace SaveTheDoggy
