#include "MiniGame/host/mini_game_popup.h"

#include <memory>

#include "MiniGame/host/api_input.h"
#include "MiniGame/host/comms_channels.h"
#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/listeners/block_puzzle_comms_listener.h"
#include "MiniGame/host/listeners/one_line_comms_listener.h"
#include "MiniGame/host/listeners/pin_comms_listener.h"
#include "MiniGame/host/listeners/save_the_doggy_comms_listener.h"
#include "MiniGame/host/listeners/tap_master_comms_listener.h"
#include "MiniGame/host/listeners/three_tiles_comms_listener.h"
#include "MiniGame/host/listeners/two_dots_comms_listener.h"
#include "MiniGame/host/listeners/water_sort_comms_listener.h"
#include "MiniGame/host/listeners/zembrio_comms_listener.h"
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

namespace {

template <typename T>
Communication::CommsListener& Add(GameObject& object) {
  return object.AddComponent<T>();
}

struct LaunchButton {
  const char* name;
  MiniGameType type;
  Communication::CommsListener& (*addListener)(GameObject&);
};

// In MiniGameType order.
constexpr LaunchButton kLaunchButtons[] = {
    {"Pin", MiniGameType::PIN_GAME, &Add<Pin::PinCommsListener>},
    {"OneLine", MiniGameType::ONE_LINE, &Add<OneLine::OneLineCommsListener>},
    {"SaveTheDoggy", MiniGameType::SAVE_THE_DOGGY, &Add<SaveTheDoggy::SaveTheDoggyCommsListener>},
    {"BlockPuzzle", MiniGameType::BLOCK_PUZZLE, &Add<MiniGame::BlockPuzzle::Scripts::BlockPuzzleCommsListener>},
    {"TwoDots", MiniGameType::TWO_DOTS, &Add<TwoDots::TwoDotsCommsListener>},
    {"Zembrio", MiniGameType::ZEMBRIO, &Add<ZembrioGame::ZembrioCommsListener>},
    {"WaterSort", MiniGameType::WATER_SORT, &Add<WaterSort::WaterSortCommsListener>},
    {"TapMaster", MiniGameType::TAP_MASTER, &Add<TapMaster::TapMasterCommsListener>},
    {"ThreeTiles", MiniGameType::THREE_TILES, &Add<ThreeTiles::ThreeTilesCommsListener>},
};

}  // namespace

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
    if (!channels) {
      engine::LogError("MiniGamePopup: the game channels are missing; no launch buttons");
      return frame.root;
    }
    GameObject& grid = widgets::Element(scene, frame.panel.transform(), "Games", {0.5f, 0.5f}, {0.0f, -26.0f}, {480.0f, 672.0f});
    auto& layout = grid.AddComponent<ui::GridLayoutGroup>();
    layout.cellSize = {152.0f, 212.0f};
    layout.spacing = {12.0f, 12.0f};
    layout.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    for (const LaunchButton& entry : kLaunchButtons) {
      api.SetInputComms(entry.type, channels->Input(entry.type));
      Communication::BuildLaunchButton(scene, grid, entry.name, entry.addListener, entry.type, *channels, api);
    }
    return frame.root;
  }};
}

namespace Communication {

GameObject& BuildLaunchButton(Scene& scene, GameObject& parent, const std::string& name,
                              CommsListener& (*addListener)(GameObject&), MiniGameType type,
                              const CommsChannels& channels, APIInput& api) {
  engine::BuildScope scope(scene);  // the listener's set-up runs once its links are in
  GameObject& object = widgets::Element(scene, parent.transform(), "Btn" + name, {0.5f, 0.5f}, {0.0f, 0.0f}, {152.0f, 212.0f});
  auto& image = object.AddComponent<ui::Image>();
  image.SetSprite("minigame_launch_button");
  auto& button = object.AddComponent<ui::Button>();
  button.SetTargetGraphic(&image);
  widgets::Label(scene, object.transform(), "Title", {0.5f, 1.0f}, {0.0f, -16.0f}, {144.0f, 48.0f}, name, 19.0f, true);
  auto& levelText = widgets::Label(scene, object.transform(), "LevelText", {0.5f, 0.5f}, {0.0f, 0.0f}, {146.0f, 48.0f}, "", 15.0f);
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

  CommsListener& listener = addListener(object);
  listener.type = type;
  listener.inputComms = channels.Input(type);
  listener.outputComms = channels.Output(type);
  listener.levelText = levelText.RefAs<ui::Text>();
  listener.loadingObject = loading.ref();
  listener.loadingBar = bar.RefAs<ui::Image>();
  listener.inputObject = api.RefAs<APIInput>();
  return object;
}

void RegisterMiniGameHost(engine::AssetLoader& loader, Scene& scene) {
  loader.RegisterBuilder<CommsChannels>(CommsChannels::kChannelsPath,
                                        [&scene] { return std::make_shared<CommsChannels>(scene); });
  loader.RegisterTemplate("MiniGamePopup", MiniGamePopup::MakeTemplate());
}

}  // namespace Communication
