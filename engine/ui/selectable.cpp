/*
 * Derives a single state from the interactable switch, the canvas groups and two pointer flags,
 * and shows it on the target graphic. Pointer events, enabling, disabling and the setters change
 * their own field and then call ApplyTransition, which works the look out afresh instead of
 * tracking the previous state. LateUpdate repeats it each frame, which picks up changes that make
 * no call here, such as a canvas group or the public colours.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  ApplyTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && GroupStateOf(gameObject()).interactable; }

Graphic* Selectable::targetGraphic() const {
  // Once a target has been set, a null one stays null and does not fall back to the object's own
  // graphic.
  if (targetSet_) return static_cast<Graphic*>(target_.Get());
  return gameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The graphic being let go would otherwise keep the tint of the last state.
  if (Graphic* old = targetGraphic(); old && old != graphic) old->SetTint(Color::White());
  target_ = graphic ? graphic->ref() : Ref<Component>();
  targetSet_ = true;
  ApplyTransition();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

RectTransform& Selectable::rectTransform() {
  return RequireRectTransform(gameObject());
}

Selectable::State Selectable::currentState() const {
  // The order decides: Disabled beats the pointer flags. A press that slides off the widget shows
  // Normal, and shows Pressed again on return, since pointerDown_ stays set.
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyTransition() {
  Graphic* graphic = targetGraphic();
  if (!graphic || IsDestroyed()) return;
  // currentState does not look at whether the component is enabled, so a disabled component is
  // given the normal look here.
  const State state = IsActiveAndEnabled() ? currentState() : State::Normal;
  if (transition == Transition::ColorTint) {
    Color c = colors.normal;
    if (state == State::Highlighted) c = colors.highlighted;
    if (state == State::Pressed) c = colors.pressed;
    if (state == State::Disabled) c = colors.disabled;
    const float m = colors.colorMultiplier;
    graphic->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
  } else if (transition == Transition::SpriteSwap) {
    if (Image* img = dynamic_cast<Image*>(graphic)) {
      const render::Sprite* s = nullptr;
      if (state == State::Highlighted) s = spriteState.highlighted;
      if (state == State::Pressed) s = spriteState.pressed;
      if (state == State::Disabled) s = spriteState.disabled;
      img->SetOverrideSprite(s);
    }
  }
}

// Called for its side effect: the object gets a rectangle if it has none.
void Selectable::Awake() { rectTransform(); }

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
  // Cleared so that the widget does not come back pressed or highlighted when it is enabled again.
  pointerDown_ = false;
  pointerInside_ = false;
  ApplyTransition();
}

void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::OnPointerDown(PointerEventData&) {
  pointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyTransition();
}

}  // namespace engine::ui
