/*
 * Turns an image's sprite, colour and fill settings into at most one draw item per call, and
 * reports the sprite's size for layout.
 */
#include "engine/ui/image.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Image::SetSprite(std::string_view name) { sprite_ = &engine().Get<render::SpriteLibrary>().Get(name); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = rectTransform();
  // Stretched anchors still end up at the sprite's size, because the setter subtracts the parent's
  // share.
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size.x);
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size.y);
}

Vector2 Image::PreferredSize() { return sprite_ ? sprite_->size : Vector2{0.0f, 0.0f}; }

void Image::AddDrawItems(const GraphicDrawContext& context, render::DrawList& list) {
  const Color c = DrawColor(context.groupAlpha);
  if (c.a <= 0.0f) return;
  const bool filled = type_ == Type::Filled && fillMethod_ != FillMethod::None;
  // Only a filled image looks at the amount, so a Simple one left at 0 still draws whole.
  if (filled && fillAmount_ <= 0.0f) return;
  render::DrawItem item = context.base;
  item.kind = render::DrawKind::Sprite;
  item.sprite = activeSprite();
  item.color = c;
  if (filled) {
    item.fill = fillMethod_;
    item.fillAmount = fillAmount_;
    item.fillOrigin = fillOrigin_;
    item.fillClockwise = fillClockwise_;
  }
  list.Add(std::move(item));
}

}  // namespace engine::ui
