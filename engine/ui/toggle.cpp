/*
 * Flips and stores an on/off state, with each change also enabling or disabling the graphic
 * through UpdateGraphic.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine::ui {

Graphic* Toggle::graphic() const { return static_cast<Graphic*>(graphic_.Get()); }

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic ? graphic->ref() : Ref<Component>();
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // Updated before the event is raised, so listeners find the graphic already matching the new
  // value.
  UpdateGraphic();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  UpdateGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  UpdateGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine::ui
