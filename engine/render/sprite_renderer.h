#pragma once
// A sprite in the world, centred on its object. Its size is the sprite's native size divided by
// its pixels per unit (or `size`, in world units, when set), times the transform's scale; the
// transform's rotation turns it and a negative scale mirrors it.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/world_drawable.h"

namespace engine::render {

struct Sprite;

class SpriteRenderer : public WorldDrawable {
 public:
  const Sprite* sprite = nullptr;  // null draws nothing
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  std::optional<Vector2> size;  // world units before scale; unset: native size / pixels per unit

  // Looks the sprite up in the engine's sprite library (a missing name logs once and shows the
  // placeholder).
  void SetSprite(std::string_view name);
  // Local size in world units, before the transform's scale.
  Vector2 LocalSize() const;

  void AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) override;

 private:
  void AddPerspectiveItem(const CameraView& view, const DrawItem& base, DrawList& list);
};

// Fills `item.rect`, `rotationDeg`, `pivot` and the mirror flags for a quad of `localSize`
// centred on `transform`, as `view` sees it. Returns false when it is behind the camera.
bool PlaceWorldQuad(const CameraView& view, const Transform& transform, Vector2 localSize, DrawItem& item);

// Whether the quad's plane faces the view square-on (always, orthographic): then PlaceWorldQuad is
// exact; otherwise perspective makes it a trapezoid and it is drawn from its projected corners.
bool FacesViewSquarely(const CameraView& view, const Transform& transform);
// The quad's outline on screen, in pixels, clipped at the view's near plane: three to eight
// points, or none when the whole quad lies behind it.
std::vector<Vector2> ProjectWorldQuad(const CameraView& view, const Transform& transform, Vector2 localSize);

}  // namespace engine::render
