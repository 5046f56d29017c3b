#pragma once
// One dot on the board: its picture, the cell it stands in, and the pointer on it. It holds no
// rule: a press, the pointer entering it and the release go to the grid manager, which asks the
// model.
#include "MiniGame/TwoDots/dots_grid.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace TwoDots {

class GridManager;

class Dot : public engine::Component,
            public engine::ui::IPointerEnterHandler,
            public engine::ui::IPointerUpHandler,
            public engine::ui::IPointerDownHandler {
 public:
  // Set by the grid manager that spawns it, whose board it sits on: listed in RequiredLinks.
  engine::Ref<GridManager> gridManager;
  DotId dotId = kNoDot;
  DotType dotType = DotType::Red;
  Cell cell;

  // Slides to a point of the board (falling in, falling down, a reshuffle); a slide under way
  // gives way to the new one.
  void MoveTo(engine::Vector2 position, float duration);

  void RequiredLinks(engine::LinkList& links) override;

  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;

 private:
  engine::Tween move_;
};

}  // namespace TwoDots
