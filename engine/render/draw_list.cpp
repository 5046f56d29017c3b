#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

namespace engine::render {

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
