#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_library.h"

namespace engine::render {

bool PlaceWorldQuad(const CameraView& view, const Transform& transform, Vector2 localSize, DrawItem& item) {
  const Vector3 c = transform.position();
  const Vector3 centre = view.WorldToScreen(c);
  if (!view.InFront(centre.z)) return false;
  const Vector3 ex = view.WorldToScreen(transform.TransformPoint({localSize.x * 0.5f, 0.0f, 0.0f}));
  const Vector3 ey = view.WorldToScreen(transform.TransformPoint({0.0f, localSize.y * 0.5f, 0.0f}));
  const Vector2 ax{ex.x - centre.x, ex.y - centre.y};
  const Vector2 ay{ey.x - centre.x, ey.y - centre.y};
  const float w = 2.0f * ax.Magnitude();
  const float h = 2.0f * ay.Magnitude();
  item.rect = Rect(centre.x - w * 0.5f, centre.y - h * 0.5f, w, h);
  item.pivot = {centre.x, centre.y};
  // The local up axis points up the screen when unturned; a mirrored pair of axes (a negative
  // scale on one of them) flips the quad instead of turning it.
  item.rotationDeg = (ay.SqrMagnitude() > 0.0f) ? std::atan2(ay.y, ay.x) * mathf::kRad2Deg + 90.0f : 0.0f;
  if (item.rotationDeg > 180.0f) item.rotationDeg -= 360.0f;
  if (std::fabs(item.rotationDeg) < 1e-3f) item.rotationDeg = 0.0f;
  const float cross = ax.x * ay.y - ax.y * ay.x;
  if (cross > 0.0f) item.flipX = !item.flipX;
  return w > 0.0f && h > 0.0f;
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
