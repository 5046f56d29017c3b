#pragma once
// A button: a click on it (press and release over it while it is interactable) raises onClick.
// Handlers are added and removed by identity (object plus member) or by token.
#include "engine/events/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine::ui
