#pragma once
// A horizontal page swiper for a screen of pages side by side (a level chooser): a drag of at
// least thresholdSwipeDistance screen pixels turns one page, a third of the content's parent
// wide, the way the finger went, never past the first or the last page.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {
class RectTransform;
}

namespace BlockPuzzle {

class SwipeCtrl : public engine::Component,
                  public engine::ui::IBeginDragHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IEndDragHandler {
 public:
  // Set with their values by whatever builds the swiper; the content always: checked once when it
  // is built, then used as it is.
  engine::Ref<engine::ui::RectTransform> scrollViewContent;
  float swipeDuration = 0.5f;
  float thresholdSwipeDistance = 100.0f;

  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  // Nothing follows the finger; a drag handler makes this the object the drag goes to.
  void OnDrag(engine::ui::PointerEventData&) override {}
  void OnEndDrag(engine::ui::PointerEventData& data) override;
  // -1 a page to the left (towards the first), +1 to the right.
  void ScrollToPage(int direction);

  void RequiredLinks(engine::LinkList& links) override;

 private:
  engine::Vector2 startDragPosition;
};

}  // namespace BlockPuzzle
