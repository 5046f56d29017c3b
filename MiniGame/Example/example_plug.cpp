#include "MiniGame/Example/example_plug.h"  // FIXME: your game's plug

#include "MiniGame/Example/climb_game.h"  // FIXME: your game's component
#include "MiniGame/host/game_panel.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace Example {  // FIXME: your game's namespace

namespace {

using engine::GameObject;
using engine::Scene;

// The game's objects on the panel the host made for the instance (named from the row).
void Build(Scene& scene, GameObject& panel, const Communication::MiniGameRow&) {
  GameObject& board = widgets::Stretched(scene, panel.transform(), "Board");
  widgets::AddImage(board, "ui_panel_dark");  // FIXME: your game's background
  auto& game = board.AddComponent<ClimbGame>();  // FIXME: your game's main component
  game.attempt = Communication::AttemptOf(panel).RefAs<Communication::GameAttempt>();
  // FIXME: your game's widgets, from here to the Back button.
  const engine::Vector2 centre{0.5f, 0.5f};
  game.titleText = widgets::Label(scene, board.transform(), "Title", centre, {0.0f, 220.0f}, {480.0f, 60.0f}, "", 30.0f, true)
                       .RefAs<engine::ui::Text>();
  game.statusText = widgets::Label(scene, board.transform(), "Status", centre, {0.0f, 120.0f}, {480.0f, 50.0f}, "", 24.0f)
                        .RefAs<engine::ui::Text>();
  game.btnOne = widgets::TextButton(scene, board.transform(), "BtnOne", centre, {-110.0f, -40.0f}, {180.0f, 90.0f},
                                    "ui_button_green", "+1", 30.0f)
                    .RefAs<engine::ui::Button>();
  game.btnTwo = widgets::TextButton(scene, board.transform(), "BtnTwo", centre, {110.0f, -40.0f}, {180.0f, 90.0f},
                                    "ui_button_green", "+2", 30.0f)
                    .RefAs<engine::ui::Button>();
  auto& back = widgets::TextButton(scene, board.transform(), "BtnBack", centre, {0.0f, -220.0f}, {200.0f, 80.0f},
                                   "ui_button_red", "Back", 26.0f);
  game.btnBack = back.RefAs<engine::ui::Button>();
  // Esc presses Back; FIXME: AddClosable your panels that Esc closes, AddModal a win panel.
  Communication::BackKeyOf(panel).SetBack(back);
  board.SetActive(false);  // the hand-over shows it
}

void HandOver(ClimbGame& game, const Communication::LevelHandOver& handOver) {  // FIXME: your game's component
  game.HandOver(handOver);
}

}  // namespace

// Your game's plug; the readers of its data files, if it has any, go in as the second argument.
const Communication::GamePlug kExamplePlug = Communication::MakePlug<ClimbGame, &HandOver>(&Build);  // FIXME

}  // namespace Example  // FIXME
