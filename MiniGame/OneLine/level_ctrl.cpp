/*
 * Loads a level's dot layout by address and builds one image per dot under a common root. SetUp
 * picks the asset number and starts the load; LoadDots then either shows the fault or keeps the
 * layout and lays it out. Other components read positions from layout() and the objects from
 * Dot(), and both go by the same dot index.
 */
#include "MiniGame/OneLine/level_ctrl.h"

#include <string>

#include "MiniGame/OneLine/board_look.h"
#include "MiniGame/OneLine/level_assets.h"
#include "MiniGame/OneLine/ui_ctrl.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_widgets.h"

namespace OneLine {

void LevelCtrl1::SetUp() {
  // Must come before LoadDots, which builds its address from this number. The label below shows
  // the stored level itself, not the mapped number.
  assetNumber_ = AssetNumber(level, LevelCount(engine().Get<engine::AssetLoader>()));
  StartRoutine(LoadDots());
  _text->SetText("Level " + std::to_string(level));
}

engine::Routine LevelCtrl1::LoadDots() {
  const std::string address = DotLayoutAddress(assetNumber_);
  auto handle = engine().Get<engine::AssetLoader>().LoadAsync<DotLayout>(address);
  co_await engine::WaitFor(handle);
  std::shared_ptr<DotLayout> loaded = handle.Result();
  if (!loaded) {
    // No dots, so no paths: only home leaves.
    engine::LogError("OneLine: level " + std::to_string(level) + " has no dot layout '" + address +
                     "': " + handle.OperationException());
    uICtrl->ShowFault();
    co_return;
  }
  layout_ = loaded;
  LayOut(*loaded);
  dotsInstantiated = true;
}

void LevelCtrl1::LayOut(const DotLayout& layout) {
  engine::Scene& world = scene();
  engine::GameObject& root =
      widgets::Element(world, levelHolder->transform(), DotLayoutAddress(assetNumber_), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  for (const OneLine::Dot& dot : layout.dots) {
    engine::GameObject& shown =
        widgets::Element(world, root.transform(), dot.name, {0.5f, 0.5f}, OnBoard(dot.x, dot.y), {kDotSize, kDotSize});
    engine::ui::Image& image = widgets::AddImage(shown, "one_line_dot");
    image.SetColor(kDotColour);
    // Presses are matched to dots by distance in DragLineCtrl1::DotAt, so the images need not take
    // them.
    image.SetRaycastTarget(false);
    shown.GetComponent<engine::ui::RectTransform>()->SetLocalScale({kDotScale, kDotScale, 1.0f});
  }
  // The dots were added in list order, so a child's index under this root is its dot number.
  dots = root.ref();
}

// Null before the layout is laid out and past the last dot; loops that count up from 0 rely on
// that to end.
engine::GameObject* LevelCtrl1::Dot(int index) const {
  engine::GameObject* root = dots.Get();
  if (!root || index < 0 || index >= root->transform().childCount()) return nullptr;
  return &root->transform().GetChild(index)->gameObject();
}

void LevelCtrl1::RequiredLinks(engine::LinkList& links) {
  links.Add("_text", _text);
  links.Add("levelHolder", levelHolder);
  links.Add("uICtrl", uICtrl);
}

}  // namespace OneLine
