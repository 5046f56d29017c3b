/*
 * Moves a content rectangle behind a viewport by drag, wheel or normalized position. ComputeBounds
 * brings both rectangles into the viewport's plane, ClampOffset works out the shift that closes a
 * gap, and MoveContent applies a shift to the anchored position and reports it. A drag depends on
 * the two start points stored by OnBeginDrag, and dragging_ guards their use until OnEndDrag.
 * LateUpdate clamps again on its own, so a change in the size of either rectangle is also
 * corrected.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// The cast holds because SetContent stores nothing but a RectTransform's reference or an empty
// one.
RectTransform* ScrollRect::content() const { return static_cast<RectTransform*>(content_.Get()); }
void ScrollRect::SetContent(RectTransform* content) { content_ = content ? content->ref() : Ref<Component>(); }

RectTransform* ScrollRect::viewport() const {
  if (auto* v = static_cast<RectTransform*>(viewport_.Get())) return v;
  return GetComponent<RectTransform>();
}
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport ? viewport->ref() : Ref<Component>(); }

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& content) {
  RectTransform* c = this->content();
  RectTransform* v = viewport();
  if (!c || !v) return false;
  const Rect vr = v->rect();
  view = {{vr.x, vr.y}, {vr.XMax(), vr.YMax()}};
  // The content's corners in the viewport's plane (the content may sit deeper than a child).
  const Affine2D toView = v->LocalToCanvas().Inverse() * c->LocalToCanvas();
  const Rect cr = c->rect();
  const Vector2 a = toView.Apply({cr.x, cr.y});
  const Vector2 b = toView.Apply({cr.XMax(), cr.YMax()});
  // A negative scale can swap the two mapped corners, so they are put back in order.
  content = {{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}};
  const Vector2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float viewSize = axis == 0 ? view.Size().x : view.Size().y;
    const float contentSize = axis == 0 ? content.Size().x : content.Size().y;
    const float excess = viewSize - contentSize;
    // Growing small content to the view keeps ClampOffset from seeing a gap at both ends. With a
    // view of 0..100, content at 60..100 and pivot 1, the excess is 60 and the bounds become
    // 0..100: a short list rests at the top.
    if (excess <= 0.0f) continue;
    const float p = axis == 0 ? pivot.x : pivot.y;
    float& lo = axis == 0 ? content.min.x : content.min.y;
    float& hi = axis == 0 ? content.max.x : content.max.y;
    lo -= excess * p;
    hi += excess * (1.0f - p);
  }
  return true;
}

Vector2 ScrollRect::ClampOffset(const Bounds& view, const Bounds& content) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    // A negative minOffset is a gap at the lower or left edge, a positive maxOffset one at the
    // upper or right edge. For a view of 0..100 and content at 20..320, minOffset is -20 and the
    // content goes back to 0..300.
    const float minOffset = (axis == 0 ? view.min.x - content.min.x : view.min.y - content.min.y);
    const float maxOffset = (axis == 0 ? view.max.x - content.max.x : view.max.y - content.max.y);
    float o = 0.0f;
    // The tolerance keeps rounding residue from moving the content, and raising the event, frame
    // after frame.
    if (minOffset < -0.001f) o = minOffset;
    else if (maxOffset > 0.001f) o = maxOffset;
    if (axis == 0) offset.x = o; else offset.y = o;
  }
  return offset;
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = content();
  // LateUpdate calls this every frame, so a zero shift must return before listeners are told of a
  // move.
  if (!c || (delta.x == 0.0f && delta.y == 0.0f)) return;
  c->SetAnchoredPosition(c->anchoredPosition() + delta);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* v = viewport();
  RectTransform* c = content();
  if (!v || !c || !IsActiveAndEnabled()) return;
  // The point is taken in the viewport's plane, which stays put while the content moves under the
  // pointer.
  if (!v->ScreenPointToLocal(data.position, pointerStart_)) return;
  contentStart_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !IsActiveAndEnabled()) return;
  RectTransform* v = viewport();
  RectTransform* c = content();
  Vector2 local;
  if (!v || !c || !v->ScreenPointToLocal(data.position, local)) return;
  // Measured from the start of the drag rather than the last event, so clamping adds no drift: a
  // pointer that returns to its start brings the content back too.
  Vector2 target = contentStart_ + (local - pointerStart_);
  // A locked axis aims at where the content already is, so its part of the shift is zero.
  if (!horizontal) target.x = c->anchoredPosition().x;
  if (!vertical) target.y = c->anchoredPosition().y;
  MoveContent(target - c->anchoredPosition());
  Bounds view, content;
  // The content first moves the full way and is then pulled back, because the bounds are read from
  // its actual position.
  if (ComputeBounds(view, content)) MoveContent(ClampOffset(view, content));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(Vector2 delta) {
  // During a drag the wheel is ignored; the next OnDrag would overwrite its move with a position
  // based on contentStart_.
  if (dragging_ || !IsActiveAndEnabled() || !content()) return;
  // Turning the wheel away shows what lies above: the content moves down.
  Vector2 move{horizontal ? delta.x * scrollSensitivity : 0.0f, vertical ? -delta.y * scrollSensitivity : 0.0f};
  MoveContent(move);
  Bounds view, content;
  if (movementType == MovementType::Clamped && ComputeBounds(view, content)) MoveContent(ClampOffset(view, content));
}

void ScrollRect::LateUpdate() {
  Bounds view, content;
  if (!ComputeBounds(view, content)) return;
  Vector2 offset = ClampOffset(view, content);
  // This frame-by-frame correction leaves an axis that does not scroll where the layout put it.
  if (!horizontal) offset.x = 0.0f;
  if (!vertical) offset.y = 0.0f;
  MoveContent(offset);
}

float ScrollRect::Normalized(int axis) {
  Bounds view, content;
  if (!ComputeBounds(view, content)) return 0.0f;
  const float viewMin = axis == 0 ? view.min.x : view.min.y;
  const float contentMin = axis == 0 ? content.min.x : content.min.y;
  const float hidden = (axis == 0 ? content.Size().x - view.Size().x : content.Size().y - view.Size().y);
  // Nothing is hidden, so there is no range to divide by and the result is one end or the other.
  if (hidden <= 0.0f) return viewMin > contentMin ? 1.0f : 0.0f;
  // With a view of 0..100 and content at -200..100, 200 units are hidden and (0 + 200) / 200 gives
  // 1, the top.
  return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalized(float v, int axis) {
  Bounds view, content;
  if (!ComputeBounds(view, content)) return;
  const float hidden = (axis == 0 ? content.Size().x - view.Size().x : content.Size().y - view.Size().y);
  const float viewMin = axis == 0 ? view.min.x : view.min.y;
  const float contentMin = axis == 0 ? content.min.x : content.min.y;
  // Inverts Normalized: with viewMin 0, 200 units hidden and v at 0.25, the content's lower edge
  // belongs at -50.
  const float wantMin = viewMin - v * hidden;
  const float shift = wantMin - contentMin;
  MoveContent(axis == 0 ? Vector2{shift, 0.0f} : Vector2{0.0f, shift});
}

float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }

}  // namespace engine::ui
