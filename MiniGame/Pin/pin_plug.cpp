/*
 * Builds the object tree of the Pin panel and bundles it with the file readers and the level
 * hand-over into the plug that the host's table points to. Build makes the game world as a root of
 * its own, puts a view of it on the board, and fills in the references that GameManager and
 * TouchManager work through. Widgets that wait for an event, such as the hint, the end panel and
 * its groups, are created up front and left inactive. The readers turn file text into level data,
 * or throw with the path and the reason.
 */
#include "MiniGame/Pin/pin_plug.h"

#include <memory>
#include <stdexcept>

#include "MiniGame/Pin/game_manager.h"
#include "MiniGame/Pin/level_objects.h"
#include "MiniGame/Pin/level_view.h"
#include "MiniGame/Pin/touch_manager.h"
#include "MiniGame/host/back_key.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/host/win_reward.h"
#include "MiniGame/host/world_owner.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace Pin {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1.0f};

// Returns the group already inactive. Its caller may still add children, as Build does with the
// win reward, and they stay unseen until the group is activated.
GameObject& EndGroup(Scene& scene, engine::Transform& parent, const std::string& name, const std::string& title,
                     const std::string& sprite) {
  GameObject& group = widgets::Stretched(scene, parent, name);
  widgets::Label(scene, group.transform(), "Title", kTop, {0.0f, -50.0f}, {380.0f, 70.0f}, title, 40.0f, true);
  GameObject& picture = widgets::Element(scene, group.transform(), "Picture", kCentre, {0.0f, 30.0f}, {120.0f, 120.0f});
  widgets::AddImage(picture, sprite);
  group.SetActive(false);
  return group;
}

void Build(Scene& scene, GameObject& panel, const Communication::MiniGameRow&) {
  GameObject& board = widgets::Stretched(scene, panel.transform(), "Board");
  widgets::AddImage(board, "pin_backdrop");

  // PinWorld has no parent, so it is not part of the panel's tree. The view and the WorldOwner on
  // the board each get a reference to it, while the level holder and the mouse trail hang below
  // it.
  GameObject& world = scene.CreateObject("PinWorld");
  GameObject& holder = scene.CreateObject("LevelHolder", &world.transform());
  GameObject& trailObject = scene.CreateObject("Mouse Trail", &world.transform());
  auto& trail = trailObject.AddComponent<engine::render::LineRenderer>();
  trail.sortingOrder = 40;
  trail.startWidth = 0.08f;
  trail.endWidth = 0.0f;
  trail.SetColor(engine::Color{1.0f, 0.0f, 0.38f, 1.0f});
  trailObject.SetActive(false);

  // The 540 by 720 size fixes the aspect at 0.75. With an orthographic size of 5 the camera sees x
  // from -3.75 to 3.75 and y from -5 to 5, the same numbers as the default cameraRect in
  // MapLevelManager, so a new size here changes when a pin counts as off the screen.
  GameObject& viewObject = widgets::Element(scene, board.transform(), "View", kCentre, {0.0f, -20.0f}, {540.0f, 720.0f});
  auto& view = viewObject.AddComponent<LevelView>();
  view.SetColor(engine::Color::FromBytes(214, 196, 160));
  view.world = world.ref();

  auto& game = board.AddComponent<GameManager>();
  board.AddComponent<Communication::WorldOwner>().world = world.ref();
  auto& touch = board.AddComponent<TouchManager>();
  // TouchManager and GameManager sit on the same board but meet through this reference, so it has
  // to be set along with the trail.
  touch.game = game.RefAs<GameManager>();
  touch.trail = trail.RefAs<engine::render::LineRenderer>();
  game.attempt = Communication::AttemptOf(panel).RefAs<Communication::GameAttempt>();
  game.view = view.RefAs<LevelView>();
  game.levelHolder = holder.ref();

  // The top bar: the level and the quest banner.
  game.levelText = widgets::Label(scene, board.transform(), "LevelText", kTop, {-190.0f, -34.0f}, {150.0f, 60.0f}, "", 28.0f, true)
                       .RefAs<engine::ui::Text>();
  GameObject& quest = widgets::Element(scene, board.transform(), "Quest", kTop, {60.0f, -34.0f}, {330.0f, 60.0f});
  widgets::AddImage(quest, "ui_panel");
  GameObject& questImage = widgets::Element(scene, quest.transform(), "Image", {0.0f, 0.5f}, {34.0f, 0.0f}, {48.0f, 48.0f});
  game.imgQuestImage = widgets::AddImage(questImage, "pin_pin").RefAs<engine::ui::Image>();
  game.txtQuestText = widgets::Label(scene, quest.transform(), "Text", kCentre, {24.0f, 0.0f}, {260.0f, 50.0f}, "PULL THE PINS", 24.0f, true)
                          .RefAs<engine::ui::Text>();

  // The bottom bar.
  game.btnBack = widgets::TextButton(scene, board.transform(), "BtnBack", {0.0f, 0.0f}, {90.0f, 56.0f}, {150.0f, 72.0f},
                                     "ui_button_red", "Back", 28.0f)
                     .RefAs<engine::ui::Button>();
  GameObject& hint = widgets::Element(scene, board.transform(), "Message", {0.5f, 0.0f}, {60.0f, 56.0f}, {360.0f, 60.0f});
  game.messageText = widgets::AddLabel(hint, "", 22.0f).RefAs<engine::ui::Text>();
  hint.SetActive(false);

  // The end panel: modal while it shows; the outcome is reported by itself 5 s later.
  GameObject& panels = widgets::Stretched(scene, board.transform(), "Panels");
  // The blocker image goes on the stretched parent and the box is its child, so showing or hiding
  // this one object switches both.
  widgets::AddImage(panels, "ui_blocker");
  GameObject& box = widgets::Element(scene, panels.transform(), "End", kCentre, {0.0f, 40.0f}, {420.0f, 420.0f});
  widgets::AddImage(box, "ui_panel");
  GameObject& win = EndGroup(scene, box.transform(), "Win", "Level complete!", "pin_hostage_saved");
  Communication::AddWinReward(scene, win.transform(), {0.0f, -110.0f});
  GameObject& lose = EndGroup(scene, box.transform(), "Lose", "Level failed", "pin_skull");
  GameObject& fireworks = widgets::Element(scene, box.transform(), "Fireworks", kTop, {0.0f, 10.0f}, {300.0f, 60.0f});
  widgets::AddLabel(fireworks, "\u2605 \u2605 \u2605", 34.0f);
  fireworks.SetActive(false);
  game.winLoseStatus = widgets::Label(scene, box.transform(), "Status", {0.5f, 0.0f}, {0.0f, 30.0f}, {200.0f, 30.0f}, "", 16.0f, false)
                           .RefAs<engine::ui::Text>();
  game.gPanelWin = panels.ref();
  game.winGroup = win.ref();
  game.loseGroup = lose.ref();
  game.phaohoa = fireworks.ref();
  Communication::BackKey& backKey = Communication::BackKeyOf(panel);
  // SetBack dereferences btnBack, so the bottom bar must be built before this point. The end panel
  // is registered as a modal by its parent object, the one whose active state changes.
  backKey.SetBack(*game.btnBack);
  backKey.AddModal(panels);
  panels.SetActive(false);
}

void HandOver(GameManager& game, const Communication::LevelHandOver& handOver) { game.HandOver(handOver); }

}  // namespace

// Registers one builder for each kind of text file. A file that fails to parse becomes an
// exception that names its path, so a half-read level is not handed on; a good one is moved into
// shared ownership.
void RegisterLevelReaders(engine::AssetLoader& loader) {
  loader.RegisterBuilder<engine::scene_description::SceneDesc>(
      "PinLevel", [](const std::string& text, const std::string& path) {
        std::string error;
        auto level = ReadLevel(text, error);
        if (!level) throw std::runtime_error(path + ": " + error);
        return std::make_shared<engine::scene_description::SceneDesc>(std::move(*level));
      });
  loader.RegisterBuilder<LevelConfig>("PinLevelList", [](const std::string& text, const std::string& path) {
    std::string error;
    auto config = ReadLevelConfig(text, error);
    if (!config) throw std::runtime_error(path + ": " + error);
    return std::make_shared<LevelConfig>(std::move(*config));
  });
}

// A const at namespace scope is private to its source unless declared extern, so the include of
// pin_plug.h is what lets the game table link to this.
const Communication::GamePlug kPinPlug = Communication::MakePlug<GameManager, &HandOver>(&Build, &RegisterLevelReaders);

}  // namespace Pin
