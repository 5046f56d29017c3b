#pragma once
// Base of the widgets a player operates (buttons, sliders, drop-downs, input fields):
// the interactable switch, which canvas groups above can also turn off, and the look of its
// states (normal, pressed, disabled) as a colour tint or a sprite swap on its target graphic.
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/event_handlers.h"

namespace engine::render {
struct Sprite;
}

namespace engine::ui {

class Graphic;
class Image;
class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
  };
  struct SpriteState {
    const render::Sprite* highlighted = nullptr;
    const render::Sprite* pressed = nullptr;
    const render::Sprite* disabled = nullptr;
  };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Its own switch and every canvas group above it.
  bool IsInteractable() const;
  // The graphic the transition changes (by default the one on the same object).
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  Image* image() const;
  RectTransform& rectTransform();
  State currentState() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  bool isPointerDown() const { return pointerDown_; }
  bool isPointerInside() const { return pointerInside_; }
  void ApplyTransition();

 private:
  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  Ref<Component> target_;
  bool targetSet_ = false;
};

}  // namespace engine::ui
