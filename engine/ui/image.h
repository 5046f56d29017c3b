#pragma once
// A sprite (from the render sprite library, by name) or a plain rectangle, tinted by its colour.
// A filled image shows only `fillAmount` of itself, cut horizontally, vertically or radially.
#include <string_view>

#include "engine/math/mathf.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine::render {
struct Sprite;
}

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  using FillMethod = render::FillMethod;
  // Fill origins, by method: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 90 and
  // 180 corners or edges 0..3 from the bottom(-left) going counter-clockwise; radial 360 0 bottom,
  // 1 right, 2 top, 3 left.

  const render::Sprite* sprite() const { return sprite_; }
  void SetSprite(const render::Sprite* sprite) { sprite_ = sprite; }
  // By name; a missing name logs once and shows the library's placeholder.
  void SetSprite(std::string_view name);
  // Drawn instead of the sprite while set (a button's pressed or disabled picture).
  const render::Sprite* overrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(const render::Sprite* sprite) { overrideSprite_ = sprite; }
  const render::Sprite* activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = mathf::Clamp01(amount); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  // Shortcut for a filled image.
  void SetFilled(FillMethod method, int origin = 0, float amount = 1.0f) {
    type_ = Type::Filled;
    fillMethod_ = method;
    fillOrigin_ = origin;
    SetFillAmount(amount);
  }

  // The rectangle takes the sprite's own size in pixels.
  void SetNativeSize();

  void AddDrawItems(const GraphicDrawContext& context, render::DrawList& list) override;
  Vector2 PreferredSize() override;

 private:
  const render::Sprite* sprite_ = nullptr;
  const render::Sprite* overrideSprite_ = nullptr;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
};

}  // namespace engine::ui
