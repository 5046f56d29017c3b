#pragma once
// What gets drawn this frame, as flat items in screen pixels (origin top-left, y down), with the
// keys that order them. Sprite renderers, lines, particles and UI canvases add items during the
// draw phase; the window backend paints them in order, the headless host keeps them (tests read
// them, and pointer hit-testing uses the same rects in both hosts).
//
// Order: items sort by (overlay, sortingLayer, orderInLayer, sequence). World items and canvases
// in camera space share one ordering by sorting layer and order; screen-overlay canvases come
// after all of them. Within one canvas, sequence follows the widget tree (sibling order), so a
// later sibling draws on top.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine::render {

struct Sprite;         // a named flat shape from data/sprites (see sprite_library.h)
struct TextLayout;     // laid-out runs of a label (see text_layout.h)
class RenderTexture;   // an offscreen target a camera draws into (see render_texture.h)

enum class DrawKind : uint8_t { Sprite, Text, Polyline, Triangles };

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct DrawItem {
  DrawKind kind = DrawKind::Sprite;

  // Ordering.
  bool overlay = false;
  int sortingLayer = 0;  // the layer's position in the sorting-layer list, not its id
  int orderInLayer = 0;
  uint32_t sequence = 0;  // filled in by DrawList::Add

  // Geometry: the item's rectangle in screen pixels, rotated by `rotationDeg` around `pivot`
  // (in pixels, absolute), and an optional clip rectangle (scroll views). Positive degrees turn
  // clockwise on screen (y points down), so a world or UI rotation of +z degrees, which turns
  // counter-clockwise, is -z here.
  Rect rect;
  float rotationDeg = 0.0f;
  Vector2 pivot;
  bool clipped = false;
  Rect clip;

  Color color = Color::White();  // tint, alpha included

  // Sprite.
  const Sprite* sprite = nullptr;  // null: a plain filled rectangle
  bool flipX = false;
  bool flipY = false;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;

  // Render texture (a raw image showing what a camera drew into it); painted into `rect`
  // instead of the sprite when set.
  std::shared_ptr<const RenderTexture> texture;

  // Text.
  std::shared_ptr<const TextLayout> text;

  // Polyline (line and trail renderers): points in pixels with a width and colour at each.
  // Triangles: `points` taken three at a time, in `color` (particles, drawn outlines), or with
  // one colour per point when `colors` has as many entries as `points` (shaded meshes); the
  // tint `color` multiplies them.
  std::vector<Vector2> points;
  std::vector<float> widths;
  std::vector<Color> colors;
  bool loop = false;
};

// Fills `rect`, `pivot` and `rotationDeg` of an item centred on `centre` whose local x and y
// half-axes land on screen as `halfX` and `halfY`, and toggles `flipX` when the axes are mirrored
// (a negative scale on one of them flips the quad instead of turning it). Returns whether the
// quad has any area.
bool PlaceTurnedQuad(Vector2 centre, Vector2 halfX, Vector2 halfY, DrawItem& item);

// Whether the item paints every pixel of a screen of `screen` pixels in solid colour: an unturned,
// unclipped, whole rectangle at full alpha that contains the screen, plain or a sprite drawn as a
// solid square-cornered rectangle. Nothing painted before it can be seen.
bool CoversScreen(const DrawItem& item, Vector2 screen);

// Whether two items paint the same pixels: every field that reaches the screen is equal, labels
// by their runs (a layout made again with the same runs is the same picture). A render texture
// is compared by identity here; its own list is its painter's to compare.
bool SamePicture(const DrawItem& a, const DrawItem& b);

class DrawList {
 public:
  void Clear() {
    items_.clear();
    next_ = 0;
  }
  void Add(DrawItem item) {
    item.sequence = next_++;
    items_.push_back(std::move(item));
  }
  // Moves every item to the end of `target`, in the order they were added; this list is left empty.
  void MoveInto(DrawList& target) {
    for (DrawItem& item : items_) target.Add(std::move(item));
    Clear();
  }
  // Items in paint order.
  std::vector<const DrawItem*> Sorted() const;
  const std::vector<DrawItem>& Items() const { return items_; }
  // Drops every item painted before the last one that covers the screen (CoversScreen); returns
  // how many were dropped. The rest keep their order.
  size_t DropCovered(Vector2 screen);

 private:
  std::vector<DrawItem> items_;
  uint32_t next_ = 0;
};

}  // namespace engine::render
