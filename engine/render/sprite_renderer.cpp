#include "engine/render/sprite_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"

namespace engine::render {

bool PlaceWorldQuad(const CameraView& view, const Transform& transform, Vector2 localSize, DrawItem& item) {
  const Vector3 c = transform.position();
  const Vector3 centre = view.WorldToScreen(c);
  if (!view.InFront(centre.z)) return false;
  const Vector3 ex = view.WorldToScreen(transform.TransformPoint({localSize.x * 0.5f, 0.0f, 0.0f}));
  const Vector3 ey = view.WorldToScreen(transform.TransformPoint({0.0f, localSize.y * 0.5f, 0.0f}));
  const Vector2 halfX{ex.x - centre.x, ex.y - centre.y};
  const Vector2 halfY{ey.x - centre.x, ey.y - centre.y};
  return PlaceTurnedQuad({centre.x, centre.y}, halfX, halfY, item);
}

void SpriteRenderer::SetSprite(std::string_view name) { sprite = &engine().Get<SpriteLibrary>().Get(name); }

Vector2 SpriteRenderer::LocalSize() const {
  if (size) return *size;
  if (!sprite) return {};
  return sprite->size / sprite->pixelsPerUnit;
}

void SpriteRenderer::AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) {
  if (!sprite || color.a <= 0.0f) return;
  DrawItem item = base;
  item.kind = DrawKind::Sprite;
  item.sprite = sprite;
  item.color = color;
  item.flipX = flipX;
  item.flipY = flipY;
  if (!PlaceWorldQuad(view, transform(), LocalSize(), item)) return;
  list.Add(std::move(item));
}

}  // namespace engine::render
