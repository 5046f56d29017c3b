#pragma once
// Turns draw items into coloured triangles in screen pixels: sprite shapes with their outline,
// image fills (horizontal, vertical, radial) cut out of them, polylines as strips, and triangle
// lists. No SDL here, so the shapes can be checked without a window; the backend hands the
// result to SDL_RenderGeometry.
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/draw_list.h"

namespace engine::render {

struct Sprite;

struct ColorBytes {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};
ColorBytes ToBytes(Color c);
Color Multiply(Color a, Color b);

struct Geometry {
  std::vector<Vector2> positions;
  std::vector<ColorBytes> colors;
  std::vector<int> indices;

  void Clear() {
    positions.clear();
    colors.clear();
    indices.clear();
  }
  bool Empty() const { return indices.empty(); }
  int AddVertex(Vector2 p, ColorBytes c) {
    positions.push_back(p);
    colors.push_back(c);
    return static_cast<int>(positions.size() - 1);
  }
};

// The outline of a sprite's shape filling `rect` (unturned), in order, and a point from which
// every outline point is visible (so a fan from it covers the shape).
struct ShapeOutline {
  std::vector<Vector2> points;
  Vector2 centre;
};
ShapeOutline BuildShapeOutline(const Sprite* sprite, Rect rect);

// Appends a sprite item's shape (fill, outline ring and image fill cut; no label) and returns
// whether anything was added. A null sprite is a plain rectangle in the item's colour.
bool AppendSpriteShape(const DrawItem& item, Geometry& out);
// Appends a polyline item as a triangle strip with a width and colour at each point.
bool AppendPolyline(const DrawItem& item, Geometry& out);
// Appends a triangles item.
bool AppendTriangles(const DrawItem& item, Geometry& out);

// Turns and mirrors the vertices from `firstVertex` on, as the item asks.
void ApplyItemTransform(const DrawItem& item, Geometry& out, size_t firstVertex);

}  // namespace engine::render
