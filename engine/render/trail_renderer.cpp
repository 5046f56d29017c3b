/*
 * Records where its object has been and draws that path as one tapering line. LateUpdate appends
 * timestamped points; both it and AddDrawItems expire old ones first, so a trail that stops
 * emitting still shrinks away.
 */
#include "engine/render/trail_renderer.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"

namespace engine::render {

void TrailRenderer::OnEnable() {
  WorldDrawable::OnEnable();
  points_.clear();  // a re-enabled trail does not join its old path
}

void TrailRenderer::Expire(double now) {
  while (!points_.empty() && now - points_.front().born > static_cast<double>(time)) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
  const double now = engine().time().time();
  Expire(now);
  if (!emitting) return;
  const Vector3 p = transform().position();
  if (points_.empty() || Vector3::Distance(points_.back().position, p) >= minVertexDistance)
    points_.push_back({p, now});
}

void TrailRenderer::AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) {
  const double now = engine().time().time();
  Expire(now);
  // Guards the back() call and the division by time below.
  if (points_.empty() || time <= 0.0f) return;
  // Newest first: the head sits on the object, the tail is the oldest point.
  std::vector<Vector3> world;
  std::vector<float> widths;
  std::vector<Color> colors;
  auto add = [&](Vector3 p, double born) {
    // With time at 0.5, a point 0.25 seconds old gets t = 0.5, halfway between the start and end
    // widths.
    float t = static_cast<float>((now - born) / static_cast<double>(time));
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    world.push_back(p);
    widths.push_back(startWidth + (endWidth - startWidth) * t);
    colors.push_back(Color::Lerp(startColor, endColor, t));
  };
  const Vector3 head = transform().position();
  // The live head bridges the gap since the last recorded point; it is skipped when both coincide,
  // which would add a zero-length segment.
  if (emitting && Vector3::Distance(points_.back().position, head) > 0.0f) add(head, now);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->born);
  DrawItem item = base;
  if (BuildWorldPolyline(view, world, widths, colors, false, item)) list.Add(std::move(item));
}

}  // namespace engine::render
