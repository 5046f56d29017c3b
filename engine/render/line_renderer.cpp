/*
 * Turns a list of points into one Polyline draw item. AddDrawItems works on a world-space copy of
 * the points, gives each a width and a colour by its distance along the line, and passes the
 * parallel lists to BuildWorldPolyline, which projects them to the screen and measures their
 * bounds. The setters change only the stored points, so widths, colours and distances are worked
 * out afresh on each call.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/log/log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::render {

// `widths` and `colors` are read at each point's index, so both need at least as many elements as
// `points`. The fields not set here keep what the caller put in the item.
bool BuildWorldPolyline(const CameraView& view, const std::vector<Vector3>& points, const std::vector<float>& widths,
                        const std::vector<Color>& colors, bool loop, DrawItem& item) {
  item.kind = DrawKind::Polyline;
  item.points.clear();
  item.widths.clear();
  item.colors.clear();
  item.loop = loop;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector3 s = view.WorldToScreen(points[i]);
    // Skipping takes the point's width and colour along with it, which keeps the three lists in
    // step. The points on either side of a dropped one end up joined directly.
    if (!view.InFront(s.z)) continue;
    item.points.push_back({s.x, s.y});
    item.widths.push_back(widths[i] * view.ScaleAt(s.z));
    item.colors.push_back(colors[i]);
  }
  if (item.points.size() < 2) return false;
  float minX = item.points[0].x, maxX = minX, minY = item.points[0].y, maxY = minY;
  for (const Vector2& p : item.points) {
    minX = p.x < minX ? p.x : minX;
    maxX = p.x > maxX ? p.x : maxX;
    minY = p.y < minY ? p.y : minY;
    maxY = p.y > maxY ? p.y : maxY;
  }
  item.rect = Rect(minX, minY, maxX - minX, maxY - minY);
  return true;
}

void LineRenderer::SetPositionCount(int count) { points_.resize(count > 0 ? static_cast<size_t>(count) : 0u); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    LogError("LineRenderer on '" + gameObject().name() + "': position index " + std::to_string(index) +
             " is out of range (count " + std::to_string(positionCount()) + ")");
    return;
  }
  points_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<size_t>(index)];
}

Vector3 LineRenderer::SortPoint() const {
  // Without points there is no mean to take (the count would be a zero divisor), so the object's
  // own position stands in.
  if (points_.empty()) return transform().position();
  Vector3 sum;
  for (const Vector3& p : points_) sum += p;
  sum = sum / static_cast<float>(points_.size());
  return useWorldSpace ? sum : transform().TransformPoint(sum);
}

void LineRenderer::AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) {
  if (points_.size() < 2) return;
  std::vector<Vector3> world(points_);
  if (!useWorldSpace)
    for (Vector3& p : world) p = transform().TransformPoint(p);
  // Width and colour run along the length, as the line's gradient does.
  std::vector<float> along(world.size(), 0.0f);
  // Points at x = 0, 1 and 4 give distances 0, 1 and 4, so t is 0, 0.25 and 1. The closing stretch
  // of a loop is not counted.
  for (size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(world[i - 1], world[i]);
  const float total = along.back();
  std::vector<float> widths(world.size());
  std::vector<Color> colors(world.size());
  for (size_t i = 0; i < world.size(); ++i) {
    // When all points coincide the total is 0 and the index spreads t instead. The early return
    // for fewer than two points keeps that divisor at 1 or more.
    const float t = total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(world.size() - 1);
    widths[i] = startWidth + (endWidth - startWidth) * t;
    colors[i] = Color::Lerp(startColor, endColor, t);
  }
  DrawItem item = base;
  if (BuildWorldPolyline(view, world, widths, colors, loop, item)) list.Add(std::move(item));
}

}  // namespace engine::render
