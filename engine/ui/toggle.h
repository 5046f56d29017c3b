#pragma once
// An on/off switch: a click flips it; its graphic (the check mark) shows while it is on.
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const;
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  void UpdateGraphic();
  bool isOn_ = true;
  Ref<Component> graphic_;
};

}  // namespace engine::ui
