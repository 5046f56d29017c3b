/*
 * Orders the frame's draw items, removes those hidden behind a full-screen one, and compares items
 * so that equal pictures can be recognised. DropCovered relies on Sorted for the paint order and
 * on CoversScreen for the test, then uses sequence numbers to get back from sorted pointers to the
 * stored items.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/math/mathf.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_layout.h"

namespace engine::render {

bool PlaceTurnedQuad(Vector2 centre, Vector2 halfX, Vector2 halfY, DrawItem& item) {
  const float w = 2.0f * halfX.Magnitude();
  const float h = 2.0f * halfY.Magnitude();
  item.rect = Rect(centre.x - w * 0.5f, centre.y - h * 0.5f, w, h);
  // For halfY = (0, -1), atan2 gives -90 and the result is 0; for (1, 0) it is 90, a quarter turn
  // clockwise. (-1, 0) gives 270, which the next step brings to -90.
  item.pivot = centre;
  // Unturned, local up points up the screen; the angle is clockwise on screen.
  item.rotationDeg = h > 0.0f ? std::atan2(halfY.y, halfY.x) * mathf::kRad2Deg + 90.0f : 0.0f;
  if (item.rotationDeg > 180.0f) item.rotationDeg -= 360.0f;
  // Rounding noise becomes exactly 0, which CoversScreen requires of an unturned item.
  if (std::fabs(item.rotationDeg) < 1e-3f) item.rotationDeg = 0.0f;
  // The cross product is negative for unmirrored axes: (1, 0) and (0, -1) give -1. Negating one
  // axis makes it positive; negating both is a half turn and needs no flip.
  if (halfX.x * halfY.y - halfX.y * halfY.x > 0.0f) item.flipX = !item.flipX;
  return w > 0.0f && h > 0.0f;
}

// The pointers lead into items_, so they hold only until the list is next changed.
std::vector<const DrawItem*> DrawList::Sorted() const {
  std::vector<const DrawItem*> out;
  out.reserve(items_.size());
  for (const DrawItem& item : items_) out.push_back(&item);
  // Sequence is unique, so a plain sort is already a total order. Lists mostly come in order.
  auto before = [](const DrawItem* a, const DrawItem* b) {
    return std::tie(a->overlay, a->sortingLayer, a->orderInLayer, a->sequence) <
           std::tie(b->overlay, b->sortingLayer, b->orderInLayer, b->sequence);
  };
  if (!std::is_sorted(out.begin(), out.end(), before)) std::sort(out.begin(), out.end(), before);
  return out;
}

bool CoversScreen(const DrawItem& item, Vector2 screen) {
  if (item.kind != DrawKind::Sprite || item.texture || item.rotationDeg != 0.0f || item.clipped) return false;
  if (item.color.a < 1.0f || (item.fill != FillMethod::None && item.fillAmount < 1.0f)) return false;
  if (item.sprite && !item.sprite->IsSolidRect()) return false;
  return item.rect.x <= 0.0f && item.rect.y <= 0.0f && item.rect.XMax() >= screen.x && item.rect.YMax() >= screen.y;
}

namespace {

bool SameRuns(const TextLayout& a, const TextLayout& b) {
  if (a.runs.size() != b.runs.size()) return false;
  for (size_t i = 0; i < a.runs.size(); ++i) {
    const TextRun& x = a.runs[i];
    const TextRun& y = b.runs[i];
    if (x.text != y.text || x.sprite != y.sprite || x.color != y.color || x.offset != y.offset ||
        x.fontSize != y.fontSize || x.bold != y.bold)
      return false;
  }
  return true;
}

}  // namespace

// The sequence is left out, as it only tells the place in the list, and clip counts only when
// clipping is on.
bool SamePicture(const DrawItem& a, const DrawItem& b) {
  if (a.kind != b.kind || a.overlay != b.overlay || a.sortingLayer != b.sortingLayer || a.orderInLayer != b.orderInLayer ||
      a.rect != b.rect || a.rotationDeg != b.rotationDeg || a.pivot != b.pivot || a.clipped != b.clipped ||
      (a.clipped && a.clip != b.clip) || a.color != b.color || a.sprite != b.sprite || a.flipX != b.flipX ||
      a.flipY != b.flipY || a.fill != b.fill || a.fillAmount != b.fillAmount || a.fillOrigin != b.fillOrigin ||
      a.fillClockwise != b.fillClockwise || a.texture != b.texture || a.loop != b.loop || a.points != b.points ||
      a.widths != b.widths || a.colors != b.colors)
    return false;
  // Equal pointers also cover two items without text; after this, a single null means they differ.
  if (a.text == b.text) return true;
  return a.text && b.text && SameRuns(*a.text, *b.text);
}

size_t DrawList::DropCovered(Vector2 screen) {
  const std::vector<const DrawItem*> sorted = Sorted();
  size_t cover = 0;
  // Searching from the last painted item finds the cover that hides the most.
  for (size_t i = sorted.size(); i-- > 0;) {
    if (CoversScreen(*sorted[i], screen)) {
      cover = i;
      break;
    }
  }
  // Either nothing covers the screen or the cover is painted first; both leave nothing to drop.
  if (cover == 0) return 0;
  // Sized by next_ and not by the item count, because an earlier drop leaves gaps in the sequence
  // numbers.
  std::vector<bool> hidden(next_, false);
  for (size_t i = 0; i < cover; ++i) hidden[sorted[i]->sequence] = true;
  return std::erase_if(items_, [&hidden](const DrawItem& item) { return hidden[item.sequence]; });
}

}  // namespace engine::render
