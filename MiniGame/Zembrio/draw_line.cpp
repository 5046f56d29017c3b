#include "MiniGame/Zembrio/draw_line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ZembrioGame {

void DrawLine::RequiredLinks(engine::LinkList& links) { links.Add("segments", segments); }

void DrawLine::DrawLink(const std::vector<engine::Vector2>& positions) {
  positions_ = positions;
  gameObject().SetActive(true);
  transform().SetAsLastSibling();
  for (size_t i = 0; i < segments.size(); ++i) {
    engine::ui::Image* bar = segments[i].Get();
    const bool shown = i + 1 < positions.size();
    bar->gameObject().SetActive(shown);
    if (!shown) continue;
    const engine::Vector2 a = positions[i], b = positions[i + 1];
    auto* rect = bar->gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) continue;
    // Each bar runs along a row or a column; it reaches past both ends by half its width so the
    // corners close.
    rect->SetAnchoredPosition({(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f});
    rect->SetSizeDelta({std::abs(a.x - b.x) + kWidth, std::abs(a.y - b.y) + kWidth});
  }
}

void DrawLine::Hide() {
  positions_.clear();
  gameObject().SetActive(false);
}

}  // namespace ZembrioGame
