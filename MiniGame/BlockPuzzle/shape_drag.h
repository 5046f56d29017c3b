#pragma once
// Drags a tray slot with the pointer: larger while held, the hover worked out on every drag step,
// back in its place on release, and the release judged on the hover of the last drag step.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {
class RectTransform;
}

namespace BlockPuzzle {

class ShapeManager;

class ShapeDrag : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler,
                  public engine::ui::IBeginDragHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IEndDragHandler {
 public:
  // Set by the template, always: checked once when it is built, then used as it is.
  engine::Ref<ShapeManager> shapeManager;
  int slot = 0;
  engine::Vector3 scaleUp{1.0f, 1.0f, 1.0f};

  void SetUp();

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

  void RequiredLinks(engine::LinkList& links) override;

 protected:
  void Awake() override { SetUp(); }

 private:
  bool PointInParent(engine::Vector2 screen, engine::Vector2& point);

  engine::ui::RectTransform* rect_ = nullptr;
  engine::Vector3 orginalScale_{1.0f, 1.0f, 1.0f};
  engine::Vector2 originalPosition_;
  engine::Vector2 dragOffset_;
  bool isDraggable_ = false;
  bool dragging_ = false;
};

}  // namespace BlockPuzzle
