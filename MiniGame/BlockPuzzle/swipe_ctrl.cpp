/*
 * Turns a finished drag into one page step: OnBeginDrag records the start, OnEndDrag compares
 * horizontal travel with the threshold, and ScrollToPage tweens the content to the clamped target.
 * Vertical travel is ignored.
 */
#include "MiniGame/BlockPuzzle/swipe_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace BlockPuzzle {

void SwipeCtrl::OnBeginDrag(engine::ui::PointerEventData& data) { startDragPosition = data.position; }

void SwipeCtrl::OnEndDrag(engine::ui::PointerEventData& data) {
  const float distance = data.position.x - startDragPosition.x;
  // A drag to the right moves the content right, which brings back the previous page, hence -1.
  if (std::abs(distance) >= thresholdSwipeDistance) ScrollToPage(distance > 0.0f ? -1 : 1);
}

void SwipeCtrl::ScrollToPage(int direction) {
  engine::ui::RectTransform* content = scrollViewContent.Get();
  auto* parent = content->transform().parent();
  auto* parentRect = parent ? parent->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!parentRect) return;
  const float page = parentRect->rect().width / 3.0f;
  const int pages = content->transform().childCount();
  const engine::Vector2 at = content->anchoredPosition();
  // The content's x runs from 0 down to this limit: four pages of 300 give -900. The max keeps the
  // limit at zero without children, since std::clamp needs ordered bounds.
  const float lowest = -(page * static_cast<float>(std::max(pages - 1, 0)));
  const float target = std::clamp(at.x + page * static_cast<float>(direction), lowest, 0.0f);
  engine().Get<engine::TweenManager>().DOAnchorPos(*content, {target, at.y}, swipeDuration).SetEase(engine::Ease::OutCubic);
}

void SwipeCtrl::RequiredLinks(engine::LinkList& links) { links.Add("scrollViewContent", scrollViewContent); }

}  // namespace BlockPuzzle
