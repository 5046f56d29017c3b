/*
 * Holds a value within a range and shows it through the anchors of a fill and a handle. A pointer
 * position becomes a fraction of the track in UpdateDrag, and the fraction becomes a value by
 * interpolation between the limits. Set clamps, stores, redraws and notifies, in that order, so
 * listeners find the slider already up to date. Changing a limit or the whole-number switch passes
 * the stored value through Set again.
 */
#include "engine/ui/slider.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform* Slider::fillRect() const { return static_cast<RectTransform*>(fill_.Get()); }
RectTransform* Slider::handleRect() const { return static_cast<RectTransform*>(handle_.Get()); }

void Slider::SetFillRect(RectTransform* rect) {
  fill_ = rect ? rect->ref() : Ref<Component>();
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handle_ = rect ? rect->ref() : Ref<Component>();
  UpdateVisuals();
}

void Slider::SetMinValue(float v) {
  if (v == minValue_) return;
  minValue_ = v;
  Set(value_, true);
  // Needed even though Set redraws, because Set returns early when the value is unchanged. With
  // value 5 and minimum 0, raising the maximum from 10 to 20 keeps the value but moves the
  // fraction from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  if (v == maxValue_) return;
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  if (on == wholeNumbers_) return;
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  float out = mathf::Clamp(v, minValue_, maxValue_);
  // In the default rounding mode halves go to the even number, so 2.5 becomes 2.
  if (wholeNumbers_) out = std::nearbyint(out);
  return out;
}

void Slider::Set(float input, bool notify) {
  const float v = ClampValue(input);
  // An unchanged value raises no event, so dragging within one whole number stays silent.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
  // Equal limits leave no range to divide by.
  if (mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::UpdateVisuals() {
  const int axis = Vertical() ? 1 : 0;
  const float n = normalizedValue();
  // Replaces only the component on the slider's axis; the anchors across it stay as laid out.
  auto along = [axis](Vector2 v, float x) {
    if (axis == 0) v.x = x; else v.y = x;
    return v;
  };
  if (RectTransform* fill = fillRect()) {
    Vector2 min = fill->anchorMin(), max = fill->anchorMax();
    // At a fraction of 0.3 the fill spans 0.7 to 1 when reversed, otherwise 0 to 0.3.
    if (Reversed()) {
      min = along(min, 1.0f - n);
      max = along(max, 1.0f);
    } else {
      min = along(min, 0.0f);
      max = along(max, n);
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect()) {
    const float at = Reversed() ? 1.0f - n : n;
    // Both anchors meet at one point on the axis, so the handle keeps its length there and only
    // moves.
    handle->SetAnchors(along(handle->anchorMin(), at), along(handle->anchorMax(), at));
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the value into range without notifying listeners.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateDrag(const PointerEventData& data) {
  // The area the value spans: the handle's parent, else the fill's parent, else the slider.
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect()) area = f->parentRect();
  if (!area) area = &rectTransform();
  Vector2 local;
  if (!area->ScreenPointToLocal(data.position, local)) return;
  // Takes off the grab offset. Grabbed 4 units right of its centre with the pointer at 54, the
  // handle belongs at 50; in an area from -100 with width 200 that is (50 + 100) / 200 = 0.75.
  local = local - handleOffset_;
  const Rect r = area->rect();
  const int axis = Vertical() ? 1 : 0;
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  float t = mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // An offset left from an earlier grab would shift a press on the track.
  handleOffset_ = {};
  // Grabbing the handle keeps it under the finger where it was grabbed.
  if (RectTransform* h = handleRect(); h && h->ContainsScreenPoint(data.position)) {
    Vector2 inHandle;
    if (h->ScreenPointToLocal(data.position, inHandle)) {
      const Rect hr = h->rect();
      handleOffset_ = inHandle - hr.Center();
      const int axis = Vertical() ? 1 : 0;
      if (axis == 0) handleOffset_.y = 0.0f; else handleOffset_.x = 0.0f;
    }
    // Pressing the handle leaves the value alone until a drag; only a press elsewhere jumps to the
    // pointer.
    return;
  }
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace engine::ui
