#pragma once
// Axis-aligned boxes drawn in 3D without a depth buffer, for small blocky scenes shown inside a
// UI rectangle (or anywhere a draw list goes): a perspective view, lit or flat faces, flat quads
// lying on the faces (pictures such as arrows), painted from the farthest box to the nearest.
// Boxes must not overlap each other for the order to hold.
#include <array>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/ray.h"

namespace engine::render {

// A flat quad in world space, seen only from the side its normal points to; drawn after its box.
// Corners in order around the quad; a triangle repeats its last corner.
struct Quad3D {
  std::array<Vector3, 4> corners;
  Vector3 normal;
  Color color = Color::Black();
};

struct Box3D {
  Vector3 centre;
  Vector3 size = Vector3::One();
  // +x, -x, +y, -y, +z, -z, as Mesh::Box has them.
  std::array<Color, 6> faceColors{Color::White(), Color::White(), Color::White(),
                                  Color::White(), Color::White(), Color::White()};
  bool lit = true;  // darkens faces turned from the light so the sides read apart
  std::vector<Quad3D> quads;
};

// A perspective view from `position` turned by `rotation` (looking along its +z), with a vertical
// field of view in degrees, onto a screen of `screen` pixels.
CameraView PerspectiveView(Vector3 position, Quaternion rotation, float fieldOfViewDeg, Vector2 screen);
// The half-line a screen pixel sees.
Ray ViewRay(const CameraView& view, Vector2 pixel);

struct BoxLighting {
  Vector3 direction{-0.4f, -0.8f, 0.45f};  // the way the light travels
  float ambient = 0.55f;
};

// Adds the visible faces and quads of `boxes` as one triangles item (a copy of `base`), its points
// shifted by `offset` pixels (the top-left of the rectangle the view fills). Boxes with a corner
// behind the near plane are left out.
void AddBoxes(const CameraView& view, std::span<const Box3D> boxes, const BoxLighting& light, Vector2 offset,
              const DrawItem& base, DrawList& list);

// Distance along the ray to where it enters the box (0 when it starts inside), or a negative
// value when it misses.
float RayBoxDistance(const Ray& ray, Vector3 centre, Vector3 size);
// The nearest box the ray meets, or -1.
int PickBox(const Ray& ray, std::span<const Box3D> boxes);

}  // namespace engine::render
