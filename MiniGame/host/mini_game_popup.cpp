/*
 * Builds the window of launch buttons and registers what the mini-games need with the asset
 * loader. RegisterMiniGameHost runs first: it gives the loader the channels builder, the popup's
 * template and a template for each table row with a usable plug. The popup's template later loads
 * the channels from that same loader, hands each row's input channel to the APIInput on its root,
 * and builds one button per row. Each button's listener ends up linked to both channels of its
 * game and to that shared APIInput.
 */
#include "MiniGame/host/mini_game_popup.h"

#include <memory>

#include "MiniGame/host/api_input.h"
#include "MiniGame/host/comms_channels.h"
#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/game_panel.h"
#include "MiniGame/mini_game_table.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_widgets.h"

using engine::GameObject;
using engine::Scene;
namespace ui = engine::ui;

engine::Template MiniGamePopup::MakeTemplate() {
  return engine::Template{"MiniGamePopup", [](Scene& scene, engine::Transform* parent) -> GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "MiniGamePopup", {510.0f, 800.0f});
    auto& popup = frame.root.AddComponent<MiniGamePopup>();
    LinkPopup(popup, frame);
    AddCloseButton(scene, frame.panel, popup);
    auto& api = frame.root.AddComponent<Communication::APIInput>();
    widgets::Label(scene, frame.panel.transform(), "Title", {0.5f, 1.0f}, {0.0f, -24.0f}, {420.0f, 50.0f}, "Mini Games", 30.0f, true);

    std::shared_ptr<Communication::CommsChannels> channels =
        Communication::CommsChannels::Load(scene.engine().Get<engine::AssetLoader>());
    // Without channels the window still opens with its title and close button, but the grid is
    // never made.
    if (!channels) {
      engine::LogError("MiniGamePopup: the game channels are missing; no launch buttons");
      return frame.root;
    }
    GameObject& grid = widgets::Element(scene, frame.panel.transform(), "Games", {0.5f, 0.5f}, {0.0f, -26.0f}, {480.0f, 672.0f});
    auto& layout = grid.AddComponent<ui::GridLayoutGroup>();
    // Three columns of 152 with two gaps of 12 make 480, the grid's full width; three rows of 212
    // with two gaps take 660 of its 672 height.
    layout.cellSize = {152.0f, 212.0f};
    layout.spacing = {12.0f, 12.0f};
    layout.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    for (const Communication::MiniGameRow& row : Communication::MiniGameTable()) {
      // The APIInput and the button's listener must get the same channel for a type, so both take
      // it from `channels` with `row.type`.
      api.SetInputComms(row.type, channels->Input(row.type));
      Communication::BuildLaunchButton(scene, grid, row, *channels, api);
    }
    return frame.root;
  }};
}

namespace Communication {

GameObject& BuildLaunchButton(Scene& scene, GameObject& parent, const MiniGameRow& row,
                              const CommsChannels& channels, APIInput& api) {
  const std::string name = row.title;
  engine::BuildScope scope(scene);  // the listener's set-up runs once its links are in
  GameObject& object = widgets::Element(scene, parent.transform(), "Btn" + name, {0.5f, 0.5f}, {0.0f, 0.0f}, {152.0f, 212.0f});
  auto& image = object.AddComponent<ui::Image>();
  image.SetSprite("minigame_launch_button");
  auto& button = object.AddComponent<ui::Button>();
  button.SetTargetGraphic(&image);
  // Sized for the longest title, one word ("SaveTheDoggy") that no wrap can shorten.
  widgets::Label(scene, object.transform(), "Title", {0.5f, 1.0f}, {0.0f, -16.0f}, {144.0f, 48.0f}, name, 16.0f, true);
  // Each card shows its game's picture ("minigame_card_<title>" in the sprite data).
  auto& picture = widgets::AddImage(widgets::Element(scene, object.transform(), "Picture", {0.5f, 0.5f}, {0.0f, 4.0f}, {76.0f, 76.0f}),
                                    "minigame_card_" + name);
  // With raycasts off, a tap on the picture is left to the button's own image behind it; the
  // loading track and bar do the same.
  picture.SetRaycastTarget(false);
  auto& levelText = widgets::Label(scene, object.transform(), "LevelText", {0.5f, 0.5f}, {0.0f, -54.0f}, {146.0f, 30.0f}, "", 15.0f);
  GameObject& loading = widgets::Element(scene, object.transform(), "Loading", {0.5f, 0.0f}, {0.0f, 20.0f}, {130.0f, 18.0f});
  auto& track = loading.AddComponent<ui::Image>();
  track.SetSprite("minigame_loading_track");
  track.SetRaycastTarget(false);
  GameObject& barObject = scene.CreateObject("Bar", &loading.transform());
  barObject.AddComponent<ui::RectTransform>().StretchToParent();
  auto& bar = barObject.AddComponent<ui::Image>();
  bar.SetSprite("minigame_loading_bar");
  bar.SetFilled(ui::Image::FillMethod::Horizontal, 0, 0.0f);
  bar.SetRaycastTarget(false);

  auto& listener = object.AddComponent<CommsListener>();
  // Configured first, then linked: the scope opened above is still alive here, so all the links
  // below are set before it closes on return.
  listener.Configure(row);
  listener.inputComms = channels.Input(row.type);
  listener.outputComms = channels.Output(row.type);
  listener.levelText = levelText.RefAs<ui::Text>();
  listener.loadingObject = loading.ref();
  listener.loadingBar = bar.RefAs<ui::Image>();
  listener.inputObject = api.RefAs<APIInput>();
  return object;
}

void RegisterGame(engine::AssetLoader& loader, const MiniGameRow& row) {
  // A plug without a build function is treated like no plug at all: its asset readers are not
  // registered either.
  if (!row.plug || !row.plug->build) return;
  // The template's function outlives this call, so it captures a copy of the row rather than the
  // reference. The copy is shallow: the title, address and plug it points to must live as long as
  // the template.
  const MiniGameRow kept = row;
  loader.RegisterTemplate(row.address, engine::Template{row.address, [kept](Scene& scene, engine::Transform* parent) -> GameObject& {
                            GameObject& panel = CreateGamePanel(scene, parent, kept);
                            kept.plug->build(scene, panel, kept);
                            return panel;
                          }});
  // Registered once per game here, not in the template's function, which runs again for each new
  // instance.
  if (row.plug->registerAssets) row.plug->registerAssets(loader);
}

void RegisterMiniGameHost(engine::AssetLoader& loader, Scene& scene) {
  // The builder holds `scene` by reference, so the scene must still exist whenever the loader runs
  // it.
  loader.RegisterBuilder<CommsChannels>(CommsChannels::kChannelsPath,
                                        [&scene] { return std::make_shared<CommsChannels>(scene); });
  loader.RegisterTemplate("MiniGamePopup", MiniGamePopup::MakeTemplate());
  for (const MiniGameRow& row : MiniGameTable()) RegisterGame(loader, row);
}

}  // namespace Communication
