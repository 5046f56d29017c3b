/*
 * Turns a pointer position into a direction no longer than 1 and moves the handle to match. A
 * press runs the same code as a drag, while releasing and disabling both zero the direction and
 * the handle.
 */
#include "engine/ui/joystick.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform* Joystick::background() const {
  if (auto* b = static_cast<RectTransform*>(background_.Get())) return b;
  return GetComponent<RectTransform>();
}
void Joystick::SetBackground(RectTransform* rect) { background_ = rect ? rect->ref() : Ref<Component>(); }
RectTransform* Joystick::handle() const { return static_cast<RectTransform*>(handle_.Get()); }
void Joystick::SetHandle(RectTransform* rect) { handle_ = rect ? rect->ref() : Ref<Component>(); }

void Joystick::OnPointerDown(PointerEventData& data) { OnDrag(data); }

void Joystick::OnDrag(PointerEventData& data) {
  RectTransform* area = background();
  Vector2 local;
  if (!area || !IsActiveAndEnabled() || !area->ScreenPointToLocal(data.position, local)) return;
  const Rect r = area->rect();
  const Vector2 radius = r.Size() * 0.5f;
  if (radius.x <= 0.0f || radius.y <= 0.0f) return;
  const Vector2 offset = local - r.Center();
  // Each axis is divided by its own half size: on a 200 by 100 area, an offset of (50, 25) reads
  // as (0.5, 0.5).
  Vector2 in{offset.x / radius.x, offset.y / radius.y};
  const float magnitude = in.Magnitude();
  // Past the rim only the length is cut, not the direction: (3, 4) becomes (0.6, 0.8).
  if (magnitude > 1.0f) in = in / magnitude;
  if (magnitude < deadZone) in = {};
  input_ = in;
  if (RectTransform* h = handle()) h->SetAnchoredPosition({in.x * radius.x * handleRange, in.y * radius.y * handleRange});
}

void Joystick::OnPointerUp(PointerEventData&) { Reset(); }

void Joystick::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Joystick::OnDisable() { Reset(); }

void Joystick::Reset() {
  input_ = {};
  if (RectTransform* h = handle()) h->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace engine::ui
