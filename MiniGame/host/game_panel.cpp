#include "MiniGame/host/game_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace Communication {

namespace {
constexpr int kAboveTheHome = 200;
}

engine::GameObject& CreateGamePanel(engine::Scene& scene, engine::Transform* parent, const std::string& name) {
  engine::GameObject& root = scene.CreateObject(name, parent);
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::Canvas>().SetSortingOrder(kAboveTheHome);
  root.AddComponent<engine::ui::CanvasScaler>().SetScaleWithScreenSize({540.0f, 960.0f}, 0.5f);
  return root;
}

}  // namespace Communication
