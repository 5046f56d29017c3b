#pragma once
// Base of the UI elements that draw (Image, Text): a colour, and whether pointers hit it.
// The canvas walk hands each enabled graphic its rectangle on screen and asks for draw items.
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class RectTransform;

// Where and how one graphic draws this frame.
struct GraphicDrawContext {
  render::DrawItem base;     // ordering keys, rect, rotation, pivot, mirror flags and clip filled in
  float groupAlpha = 1.0f;   // product of the canvas groups above
  Vector2 pixelsPerUnit{1.0f, 1.0f};  // screen pixels per local unit along x and y
};

class Graphic : public UiBehaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // A second colour multiplied in when drawing; buttons use it for their pressed and disabled looks
  // without touching the colour the game set.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  RectTransform& rectTransform();
  // The colour drawn: colour x tint, alpha also x the groups' alpha.
  Color DrawColor(float groupAlpha) const;

  virtual void AddDrawItems(const GraphicDrawContext& context, render::DrawList& list) = 0;
  // The size the content wants in local units (a fitter's "preferred size").
  virtual Vector2 PreferredSize() { return {0.0f, 0.0f}; }

 protected:
  Graphic() : UiBehaviour(Role::Graphic) {}
  void Awake() override;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  Ref<RectTransform> rect_;  // a weak handle: an implicit rectangle can be replaced and freed
};

}  // namespace engine::ui
