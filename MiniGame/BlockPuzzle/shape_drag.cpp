#include "MiniGame/BlockPuzzle/shape_drag.h"

#include "MiniGame/BlockPuzzle/shape_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/ui/rect_transform.h"

namespace BlockPuzzle {

void ShapeDrag::SetUp() {
  rect_ = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!rect_) return;
  orginalScale_ = rect_->localScale();
  originalPosition_ = rect_->anchoredPosition();
  isDraggable_ = true;
}

bool ShapeDrag::PointInParent(engine::Vector2 screen, engine::Vector2& point) {
  engine::ui::RectTransform* parent = rect_ ? rect_->parentRect() : nullptr;
  return parent && parent->ScreenPointToLocal(screen, point);
}

void ShapeDrag::OnPointerDown(engine::ui::PointerEventData&) {
  if (rect_) rect_->SetLocalScale(scaleUp);
}

void ShapeDrag::OnPointerUp(engine::ui::PointerEventData&) {
  // Back in place before the release is judged; the judgement uses the last drag step's hover.
  if (!rect_) return;
  rect_->SetLocalScale(orginalScale_);
  rect_->SetAnchoredPosition(originalPosition_);
}

void ShapeDrag::OnBeginDrag(engine::ui::PointerEventData& data) {
  // Measured from where the finger went down, so the shape does not jump by the drag threshold.
  engine::Vector2 point;
  if (!rect_ || !PointInParent(data.pressPosition, point)) return;
  dragOffset_ = rect_->anchoredPosition() - point;
  dragging_ = true;
}

void ShapeDrag::OnDrag(engine::ui::PointerEventData& data) {
  engine::Vector2 point;
  if (!isDraggable_ || !dragging_ || !PointInParent(data.position, point)) return;
  rect_->SetAnchoredPosition(point + dragOffset_);
  shapeManager->Hover(slot);
}

void ShapeDrag::OnEndDrag(engine::ui::PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  shapeManager->Drop(slot);
}

void ShapeDrag::RequiredLinks(engine::LinkList& links) { links.Add("shapeManager", shapeManager); }

}  // namespace BlockPuzzle
