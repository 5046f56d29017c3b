#pragma once
// A scroll list: its content (usually taller than the viewport) moves with a drag, clamped so
// that it never leaves a gap at either end; the viewport (with a RectMask2D) clips what lies
// outside. Normalized positions run from 0 (bottom, left) to 1 (top, right).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/rect.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  float scrollSensitivity = 40.0f;  // local units the content moves per wheel step
  Event<Vector2> onValueChanged;  // the normalized position after a move

  RectTransform* content() const;
  void SetContent(RectTransform* content);
  // The clipping area; its own rectangle when not set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);

  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float v);
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v);
  Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  // The wheel moves the content as a drag the same way would (wheel away from the player: up the list).
  void OnScroll(Vector2 delta) override;

 protected:
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 Size() const { return max - min; }
  };
  // Content and view rectangles in the viewport's plane; the content grown to the view where it
  // is smaller, around its pivot.
  bool ComputeBounds(Bounds& view, Bounds& content);
  Vector2 ClampOffset(const Bounds& view, const Bounds& content) const;
  void MoveContent(Vector2 delta);
  void SetNormalized(float v, int axis);
  float Normalized(int axis);

  Ref<Component> content_;
  Ref<Component> viewport_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
};

}  // namespace engine::ui
