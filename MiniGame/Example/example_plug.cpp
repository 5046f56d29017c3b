#include "MiniGame/Example/example_plug.h"

#include <memory>

#include "MiniGame/Example/climb_game.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/host/comms_channels.h"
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

namespace Example {

namespace {

using engine::GameObject;
using engine::Scene;


engine::Template MakeTemplate(const char* address, MiniGameType type) {
  return engine::Template{address, [type](Scene& scene, engine::Transform* parent) -> GameObject& {
    GameObject& root = Communication::CreateGamePanel(scene, parent, "ExampleGame");
    GameObject& board = widgets::Stretched(scene, root.transform(), "Board");
    widgets::AddImage(board, "ui_panel_dark");
    auto& game = board.AddComponent<ClimbGame>();
    if (auto channels = Communication::CommsChannels::Load(scene.engine().Get<engine::AssetLoader>()))
      game.outputComms = channels->Output(type);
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
    game.btnBack = widgets::TextButton(scene, board.transform(), "BtnBack", centre, {0.0f, -220.0f}, {200.0f, 80.0f},
                                       "ui_button_red", "Back", 26.0f)
                       .RefAs<engine::ui::Button>();
    board.SetActive(false);  // the hand-over shows it
    return root;
  }};
}

void RegisterTemplate(engine::AssetLoader& loader, const Communication::MiniGameRow& row) {
  loader.RegisterTemplate(row.address, MakeTemplate(row.address, row.type));
}

void StartAttempt(ClimbGame& game, const Communication::LevelHandOver& handOver) {
  // Every start is a fresh climb at the stored level: the bridge destroys the game after each report.
  game.LoadLevel(handOver.level);
  game.gameObject().SetActive(true);
}

}  // namespace

const Communication::GamePlug kExamplePlug = {
    &RegisterTemplate,
    &Communication::FindInChildren<ClimbGame>,
    &Communication::LoadLevelAs<ClimbGame, &StartAttempt>,
};

}  // namespace Example
