/*
 * Finds and remembers the rectangle a graphic draws in, and mixes its final colour.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() {
  // An emptied handle is looked up again, so a replaced rectangle is followed.
  if (!rect_) rect_ = RequireRectTransform(gameObject()).RefAs<RectTransform>();
  return *rect_;
}

void Graphic::Awake() { rectTransform(); }

Color Graphic::DrawColor(float groupAlpha) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
}

}  // namespace engine::ui
