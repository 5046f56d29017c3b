/*
 * Passes pointer events on a dot to its grid manager and animates the dot's slides. The handlers
 * use gridManager directly, so it must be set before any event arrives.
 */
#include "MiniGame/TwoDots/dot.h"

#include "MiniGame/TwoDots/grid_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"

namespace TwoDots {

void Dot::MoveTo(engine::Vector2 position, float duration) {
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  // Stopped before its handle is overwritten, so that two tweens never pull at the same position.
  move_.Kill();
  move_ = engine().Get<engine::TweenManager>().DOAnchorPos(*rect, position, duration).SetEase(engine::Ease::OutBounce);
}

void Dot::RequiredLinks(engine::LinkList& links) { links.Add("gridManager", gridManager); }

void Dot::OnPointerEnter(engine::ui::PointerEventData&) {
  gridManager->OnDotEnter(*this);
}

void Dot::OnPointerUp(engine::ui::PointerEventData&) {
  gridManager->OnDotUp();
}

void Dot::OnPointerDown(engine::ui::PointerEventData& data) {
  gridManager->OnDotDown(*this, data.pointerId);
}

}  // namespace TwoDots
