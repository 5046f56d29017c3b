#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/math/mathf.h"

namespace engine::render {

bool PlaceTurnedQuad(Vector2 centre, Vector2 halfX, Vector2 halfY, DrawItem& item) {
  const float w = 2.0f * halfX.Magnitude();
  const float h = 2.0f * halfY.Magnitude();
  item.rect = Rect(centre.x - w * 0.5f, centre.y - h * 0.5f, w, h);
  item.pivot = centre;
  // Unturned, local up points up the screen; the angle is clockwise on screen.
  item.rotationDeg = h > 0.0f ? std::atan2(halfY.y, halfY.x) * mathf::kRad2Deg + 90.0f : 0.0f;
  if (item.rotationDeg > 180.0f) item.rotationDeg -= 360.0f;
  if (std::fabs(item.rotationDeg) < 1e-3f) item.rotationDeg = 0.0f;
  if (halfX.x * halfY.y - halfX.y * halfY.x > 0.0f) item.flipX = !item.flipX;
  return w > 0.0f && h > 0.0f;
}

std::vector<const DrawItem*> DrawList::Sorted() const {
  std::vector<const DrawItem*> out;
  out.reserve(items_.size());
  for (const DrawItem& item : items_) out.push_back(&item);
  // Sequence is unique, so a plain sort is already a total order.
  std::sort(out.begin(), out.end(), [](const DrawItem* a, const DrawItem* b) {
    return std::tie(a->overlay, a->sortingLayer, a->orderInLayer, a->sequence) <
           std::tie(b->overlay, b->sortingLayer, b->orderInLayer, b->sequence);
  });
  return out;
}

}  // namespace engine::render
