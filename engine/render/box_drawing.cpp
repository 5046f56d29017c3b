/*
 * Turns axis-aligned boxes into one list of flat-coloured screen triangles, and finds which box a
 * ray meets. For drawing, boxes are sorted from far to near, faces turned away are dropped, and
 * the corners of the rest go through the CameraView to pixels. Picking runs on the same boxes in
 * world space: ViewRay turns a pixel into a ray and PickBox compares the entry distances.
 */
#include "engine/render/box_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"

namespace engine::render {

namespace {

struct Face {
  Vector3 n, u, v;  // outward normal and two in-plane axes, as unit vectors
};
// The rows follow the order of Box3D::faceColors, since one index reads both. In each row u x v is
// -n, so the faces share one winding.
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};

// Scales the colour between the ambient level and full brightness, leaving alpha alone. With
// ambient 0.55, a face square to the light gets 1.0, one at 60 degrees 0.55 + 0.45 * 0.5 = 0.775,
// and one turned away stays at 0.55.
Color Shade(Color c, Vector3 normal, const BoxLighting& light, bool lit) {
  if (!lit) return c;
  const float k = light.ambient + (1.0f - light.ambient) * std::max(0.0f, -Vector3::Dot(normal, light.direction));
  return {c.r * k, c.g * k, c.b * k, c.a};
}

bool Facing(const CameraView& view, Vector3 normal, Vector3 point) {
  return Vector3::Dot(normal, view.position - point) > 0.0f;
}

}  // namespace

CameraView PerspectiveView(Vector3 position, Quaternion rotation, float fieldOfViewDeg, Vector2 screen) {
  CameraView view;
  view.position = position;
  view.right = rotation * Vector3::Right();
  view.up = rotation * Vector3::Up();
  view.forward = rotation * Vector3::Forward();
  view.orthographic = false;
  view.screen = screen;
  const float fov = mathf::Clamp(fieldOfViewDeg, 0.01f, 179.0f);
  // Half the screen height over the tangent of half the angle: 960 pixels at 90 degrees give 480 /
  // 1 = 480.
  view.focal = screen.y * 0.5f / std::tan(fov * 0.5f * mathf::kDeg2Rad);
  return view;
}

Ray ViewRay(const CameraView& view, Vector2 pixel) {
  const Vector3 onNear = view.ScreenToWorld({pixel.x, pixel.y, view.nearClip});
  if (view.orthographic) return {onNear, view.forward};
  // The ray starts on the near plane, so distances measured along it count from there and not from
  // the eye.
  return {onNear, (onNear - view.position).Normalized()};
}

void AddBoxes(const CameraView& view, std::span<const Box3D> boxes, const BoxLighting& lighting, Vector2 offset,
              const DrawItem& base, DrawList& list) {
  BoxLighting light = lighting;
  // Shade needs a unit vector; a longer one would brighten the faces.
  light.direction = light.direction.Normalized();
  std::vector<std::pair<float, size_t>> order;
  order.reserve(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) order.emplace_back(view.SortDepth(boxes[i].centre), i);
  // Boxes at equal depth keep their input order, so the picture doesn't flicker between frames.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

  DrawItem item = base;
  item.kind = DrawKind::Triangles;
  item.points.clear();
  item.colors.clear();
  auto project = [&](Vector3 world, Vector2& out) {
    const Vector3 s = view.WorldToScreen(world);
    out = {s.x + offset.x, s.y + offset.y};
    return view.InFront(s.z);
  };
  auto addQuad = [&](const std::array<Vector3, 4>& corners, Color color) {
    Vector2 p[4];
    // One corner nearer than the near plane drops this quad alone; the box's other faces can still
    // be drawn.
    for (int k = 0; k < 4; ++k)
      if (!project(corners[static_cast<size_t>(k)], p[k])) return;
    for (int k : {0, 1, 2, 0, 2, 3}) {
      item.points.push_back(p[k]);
      item.colors.push_back(color);
    }
  };
  for (const auto& [depth, index] : order) {
    const Box3D& box = boxes[index];
    const Vector3 h = box.size * 0.5f;
    for (int f = 0; f < 6; ++f) {
      const Face& face = kFaces[f];
      const Vector3 centre = box.centre + Vector3::Scale(face.n, h);
      // The visible faces of a convex box don't cover each other, so they need no sorting among
      // themselves.
      if (!Facing(view, face.n, centre)) continue;
      const Vector3 u = Vector3::Scale(face.u, h), v = Vector3::Scale(face.v, h);
      addQuad({centre - u - v, centre + u - v, centre + u + v, centre - u + v},
              Shade(box.faceColors[static_cast<size_t>(f)], face.n, light, box.lit));
    }
    for (const Quad3D& quad : box.quads)
      if (Facing(view, quad.normal, quad.corners[0])) addQuad(quad.corners, quad.color);
  }
  if (item.points.empty()) return;
  item.rect = Rect(item.points[0].x, item.points[0].y, 0, 0);
  list.Add(std::move(item));
}

float RayBoxDistance(const Ray& ray, Vector3 centre, Vector3 size) {
  // Starting at 0 cuts off what lies behind the origin: a box behind gives a negative leave and so
  // a miss.
  float enter = 0.0f, leave = std::numeric_limits<float>::infinity();
  const float o[3] = {ray.origin.x - centre.x, ray.origin.y - centre.y, ray.origin.z - centre.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float h[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(d[a]) < 1e-12f) {
      if (o[a] < -h[a] || o[a] > h[a]) return -1.0f;
      continue;
    }
    // Entry and exit for one pair of sides. From z = -10 along +z, a box of size 2 at the origin
    // gives 9 and 11.
    float t0 = (-h[a] - o[a]) / d[a], t1 = (h[a] - o[a]) / d[a];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return -1.0f;
  }
  return enter;
}

int PickBox(const Ray& ray, std::span<const Box3D> boxes) {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < boxes.size(); ++i) {
    const float distance = RayBoxDistance(ray, boxes[i].centre, boxes[i].size);
    // The strict comparison lets the lower index win a tie.
    if (distance >= 0.0f && distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace engine::render
