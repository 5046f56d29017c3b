#pragma once
// What a pointer handler is told: where the pointer is and what it pressed, dragged and entered.
// Objects are held by weak handles: one destroyed mid-press reads as empty.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, y down
  Vector2 delta;          // movement since the last event of this pointer
  Vector2 pressPosition;
  bool dragging = false;
  bool eligibleForClick = false;
  // A drag handler may turn this off when the drag is offered (sliders follow at once).
  bool useDragThreshold = true;

  Ref<GameObject> pointerEnter;           // the object under the pointer that got the last enter
  Ref<GameObject> pointerPress;           // got the press (and will get the up)
  Ref<GameObject> rawPointerPress;        // the object hit at the press, handler or not
  Ref<GameObject> pointerClick;           // will get the click if released over it
  Ref<GameObject> pointerDrag;            // gets the drag events
  Ref<GameObject> pointerCurrentRaycast;  // what the pointer is over now
  std::vector<Ref<GameObject>> hovered;   // every object the pointer is inside, deepest first
};

}  // namespace engine::ui
