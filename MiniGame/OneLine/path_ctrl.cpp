/*
 * Turns a level record into lines and arrows on the board. Start launches a routine that waits for
 * the dots, loads the record that belongs to them and hands over to SetUpLinePos. That checks the
 * record against the dot layout, counts the paths and draws them. A failed load or check shows the
 * fault message and leaves pathsCounted false. ClearLineAndDots takes the drawing away again.
 */
#include "MiniGame/OneLine/path_ctrl.h"

#include <cmath>
#include <string>

#include "MiniGame/OneLine/board_look.h"
#include "MiniGame/OneLine/level_assets.h"
#include "MiniGame/OneLine/level_ctrl.h"
#include "MiniGame/OneLine/line_graphic.h"
#include "MiniGame/OneLine/ui_ctrl.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/ui_widgets.h"

namespace OneLine {

void PathCtrl1::Start() { StartRoutine(WaitDotsForSetup()); }

engine::Routine PathCtrl1::WaitDotsForSetup() {
  // The dots come first because the lines are drawn between their positions, taken from the layout
  // that LevelCtrl1 holds.
  co_await engine::WaitUntil([this] { return levelCtrl->dotsInstantiated; });
  const std::string address = LevelAddress(levelCtrl->assetNumber());
  auto handle = engine().Get<engine::AssetLoader>().LoadAsync<LevelRecord>(address);
  co_await engine::WaitFor(handle);
  levelSO = handle.Result();
  if (!levelSO) {
    // Without its record the level has no paths to count: they stay unbuilt.
    engine::LogError("OneLine: level " + std::to_string(levelCtrl->level) + " has no level record '" + address +
                     "': " + handle.OperationException());
    uICtrl->ShowFault();
    co_return;
  }
  SetUpLinePos();
}

void PathCtrl1::SetUpLinePos() {
  const DotLayout* layout = levelCtrl->layout();
  // Returns quietly, with nothing drawn, while either half of the level is absent.
  if (!levelSO || !layout) return;
  // Must come before the loop: the path ends index layout->dots without a bounds check, so a
  // record with more dots than the layout would read past its end.
  if (const auto mismatch = CheckLevel(*layout, *levelSO)) {
    engine::LogError("OneLine: " + DotLayoutAddress(levelCtrl->assetNumber()) + " and " +
                     LevelAddress(levelCtrl->assetNumber()) + " do not fit: " + *mismatch);
    uICtrl->ShowFault();
    return;
  }
  engine::Scene& world = scene();
  arrowPrefab = engine().Get<engine::AssetLoader>().LoadResource<engine::Template>("Prefabs/Triangle");
  paths_ = CountPaths(*levelSO);
  for (size_t i = 0; i < paths_.size(); ++i) {
    const Path& path = paths_[i];
    const OneLine::Dot& p = layout->dots[static_cast<size_t>(path.from)];
    const OneLine::Dot& q = layout->dots[static_cast<size_t>(path.to)];
    // Lines are kept by index and used again, so a new one is made only when the list is too
    // short. With 5 lines in hand and 7 paths, two are added.
    if (lineRenderer.size() <= i) {
      engine::GameObject& made = widgets::Element(world, transform(), "Path", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
      auto& line = made.AddComponent<LineGraphic>();
      line.width = kPathWidth;
      line.SetColor(kPathColour);
      line.SetRaycastTarget(false);
      lineRenderer.push_back(line.RefAs<LineGraphic>());
    }
    LineGraphic& line = *lineRenderer[i];
    line.gameObject().SetActive(true);
    line.SetPoints(OnBoard(p.x, p.y), OnBoard(q.x, q.y));
    // Without the arrow template the lines are still drawn, only the arrows are left out.
    if (!path.oneWay || !arrowPrefab) continue;
    // The arrow points from p to q: the template points up when unturned.
    float dx = q.x - p.x, dy = q.y - p.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Two dots at the same spot would mean a division by zero; the direction then becomes 0, 0,
    // for which atan2 gives 0.
    if (length > 0.00001f) {
      dx /= length;
      dy /= length;
    } else {
      dx = dy = 0.0f;
    }
    engine::GameObject& arrow = engine::Instantiate(world, *arrowPrefab, &transform());
    auto* rect = arrow.GetComponent<engine::ui::RectTransform>();
    rect->SetAnchoredPosition(OnBoard((p.x + q.x) / 2.0f, (p.y + q.y) / 2.0f));
    // atan2 measures from the x axis while the template points up, hence the 90 taken off. A path
    // along +x gives 0 - 90 = -90 degrees, one along +y gives 90 - 90 = 0, unturned.
    const float degrees = std::atan2(dy, dx) * 180.0f / 3.14159265358979f - 90.0f;
    arrow.transform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, degrees}));
    arrows.push_back(arrow.ref());
  }
  // Lines left from a bigger level.
  for (size_t i = paths_.size(); i < lineRenderer.size(); ++i)
    if (LineGraphic* line = lineRenderer[i].Get()) line->gameObject().SetActive(false);
  // Set last, so pathsCounted() does not turn true before each line and arrow is in place.
  pathsCounted_ = true;
}

// The dots belong to LevelCtrl1 but go here too. Get() skips objects that are already gone, and
// paths_ is kept, so NumPath() still answers after the clear.
void PathCtrl1::ClearLineAndDots() {
  for (auto& line : lineRenderer)
    if (LineGraphic* shown = line.Get()) scene().Destroy(shown->gameObject());
  lineRenderer.clear();
  for (auto& arrow : arrows)
    if (engine::GameObject* shown = arrow.Get()) scene().Destroy(*shown);
  arrows.clear();
  if (engine::GameObject* dots = levelCtrl->dots.Get()) scene().Destroy(*dots);
}

void PathCtrl1::RequiredLinks(engine::LinkList& links) {
  links.Add("levelCtrl", levelCtrl);
  links.Add("uICtrl", uICtrl);
}

}  // namespace OneLine
