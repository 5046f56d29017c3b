/*
 * Turns a sprite on a transform into at most one draw item for a camera view. AddDrawItems picks
 * between two paths: a plane square to the view becomes a turned rectangle through PlaceWorldQuad,
 * while a tilted one under perspective becomes a triangle fan over the outline from
 * ProjectWorldQuad. Both paths start from a copy of the caller's base item, so its ordering keys
 * carry over.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/sprite_library.h"

#include <array>
#include <cmath>

namespace engine::render {
namespace {

// A plane this close to square-on keeps its shape under perspective (only its scale changes),
// so the quad path is exact for it.
constexpr float kSquareOnCosine = 0.9999f;

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

bool FacesViewSquarely(const CameraView& view, const Transform& transform) {
  if (view.orthographic) return true;
  // The absolute value accepts a plane seen from behind as well as from the front. With unit
  // vectors the threshold allows a tilt of about 0.8 degrees.
  return std::fabs(Vector3::Dot(transform.forward(), view.forward)) >= kSquareOnCosine;
}

std::vector<Vector2> ProjectWorldQuad(const CameraView& view, const Transform& transform, Vector2 localSize) {
  const float hx = localSize.x * 0.5f, hy = localSize.y * 0.5f;
  const std::array<Vector3, 4> corners{
      view.ToView(transform.TransformPoint({-hx, -hy, 0.0f})), view.ToView(transform.TransformPoint({hx, -hy, 0.0f})),
      view.ToView(transform.TransformPoint({hx, hy, 0.0f})), view.ToView(transform.TransformPoint({-hx, hy, 0.0f}))};
  // Clip against the near plane so that a quad reaching behind the camera keeps its visible part.
  std::vector<Vector3> kept;
  // Each of the four edges adds at most two points, so eight never reallocates.
  kept.reserve(8);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector3 a = corners[i], b = corners[(i + 1) % corners.size()];
    const bool aIn = a.z >= view.nearClip, bIn = b.z >= view.nearClip;
    if (aIn) kept.push_back(a);
    // The ends lie on different sides of the plane, so b.z - a.z cannot be zero. With a.z = 1, b.z
    // = -1 and a near clip of 0.5, t is 0.25.
    if (aIn != bIn) kept.push_back(Lerp(a, b, (view.nearClip - a.z) / (b.z - a.z)));
  }
  std::vector<Vector2> screen;
  screen.reserve(kept.size());
  for (const Vector3& v : kept) {
    const float s = view.ScaleAt(v.z);
    // View y grows upward and screen y downward, hence the minus. Clipping first keeps every depth
    // here at or beyond the near plane.
    screen.push_back({view.screen.x * 0.5f + v.x * s, view.screen.y * 0.5f - v.y * s});
  }
  return screen;
}

bool PlaceWorldQuad(const CameraView& view, const Transform& transform, Vector2 localSize, DrawItem& item) {
  const Vector3 c = transform.position();
  const Vector3 centre = view.WorldToScreen(c);
  if (!view.InFront(centre.z)) return false;
  // Projecting the midpoints of two sides gives half-axes on screen that already carry the
  // transform's rotation, scale and mirroring.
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
  // A 64-pixel sprite at 100 pixels per unit is 0.64 units wide.
  return sprite->size / sprite->pixelsPerUnit;
}

void SpriteRenderer::AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) {
  if (!sprite || color.a <= 0.0f) return;
  if (!FacesViewSquarely(view, transform())) {
    AddPerspectiveItem(view, base, list);
    return;
  }
  DrawItem item = base;
  item.kind = DrawKind::Sprite;
  item.sprite = sprite;
  item.color = color;
  item.flipX = flipX;
  item.flipY = flipY;
  if (!PlaceWorldQuad(view, transform(), LocalSize(), item)) return;
  list.Add(std::move(item));
}

void SpriteRenderer::AddPerspectiveItem(const CameraView& view, const DrawItem& base, DrawList& list) {
  // A plane seen at an angle is a trapezoid on screen, not a turned rectangle: it is drawn from its
  // projected corners as a flat polygon in the sprite's fill.
  const std::vector<Vector2> outline = ProjectWorldQuad(view, transform(), LocalSize());
  if (outline.size() < 3) return;
  DrawItem item = base;
  item.kind = DrawKind::Triangles;
  item.color = Multiply(sprite->fill, color);
  Vector2 lo = outline[0], hi = outline[0];
  for (const Vector2& p : outline) {
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
  }
  item.rect = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
  item.points.reserve((outline.size() - 2) * 3);
  // A fan from the first point covers the outline because a clipped quad stays convex: five points
  // give three triangles, nine entries.
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    item.points.push_back(outline[0]);
    item.points.push_back(outline[i]);
    item.points.push_back(outline[i + 1]);
  }
  list.Add(std::move(item));
}

}  // namespace engine::render
