/*
 * Turns a line's two local end points into a two-point polyline in screen space, and adds nothing
 * when the line is fully transparent or has no length.
 */
#include "MiniGame/OneLine/line_graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace OneLine {

void LineGraphic::AddDrawItems(const engine::ui::GraphicDrawContext& context, engine::render::DrawList& list) {
  const engine::Color colour = DrawColor(context.groupAlpha);
  if (colour.a <= 0.0f) return;
  const engine::Vector2 a = rectTransform().LocalPointToScreen(from_);
  const engine::Vector2 b = rectTransform().LocalPointToScreen(to_);
  if (a.x == b.x && a.y == b.y) return;  // a loose end still on its dot
  engine::render::DrawItem item = context.base;
  item.kind = engine::render::DrawKind::Polyline;
  item.color = engine::Color::White();
  item.rotationDeg = 0.0f;
  // The smaller corner and absolute sizes keep the rectangle from having a negative side,
  // whichever way the line runs.
  item.rect = engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
  item.points = {a, b};
  // The local width is scaled by the horizontal factor alone.
  const float pixels = width * context.pixelsPerUnit.x;
  item.widths = {pixels, pixels};
  item.colors = {colour, colour};
  list.Add(std::move(item));
}

}  // namespace OneLine
