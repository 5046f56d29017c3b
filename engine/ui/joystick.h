#pragma once
// An on-screen stick: pressing or dragging inside its background moves the handle toward the
// finger, no further than the background's radius; Horizontal() and Vertical() read the handle's
// offset as -1..1 (up is positive). Releasing, or hiding the stick, puts it back to the centre.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

class RectTransform;

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
 public:
  float handleRange = 1.0f;  // how far the handle travels, in background radii
  float deadZone = 0.0f;     // offsets shorter than this (0..1) read as zero

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vector2 Direction() const { return input_; }

  // The area the finger moves in (its own rectangle when not set) and the knob.
  RectTransform* background() const;
  void SetBackground(RectTransform* rect);
  RectTransform* handle() const;
  void SetHandle(RectTransform* rect);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  void Reset();
  Ref<Component> background_;
  Ref<Component> handle_;
  Vector2 input_;
};

}  // namespace engine::ui
