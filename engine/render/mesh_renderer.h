#pragma once
// Flat-coloured 3D meshes (cubes and the like), drawn with the painter's method: each frame the
// triangles are projected, the ones facing away are dropped, and the rest are painted from the
// farthest to the nearest. Meshes of different objects sort by their objects' distance, so
// separate convex shapes (a grid of cubes) overlap correctly.
// The home game draws no mesh; this stays for the mini-games drawn in 3D (the cube block of the
// tap-away puzzle), which are being built.
#include <array>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/world_drawable.h"

namespace engine::render {

struct Mesh {
  std::vector<Vector3> vertices;  // local space
  std::vector<int> triangles;     // three indices (a, b, c) each, wound so that (c-a) x (b-a) points out
  std::vector<Color> triangleColors;  // one per triangle; missing ones are white

  // An axis-aligned box centred on the origin; faces in the order +x, -x, +y, -y, +z, -z.
  static Mesh Box(Vector3 size, const std::array<Color, 6>& faceColors);
  static Mesh Box(Vector3 size, Color color) { return Box(size, {color, color, color, color, color, color}); }
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

class MeshRenderer : public WorldDrawable {
 public:
  std::shared_ptr<const Mesh> mesh;
  Color color = Color::White();  // tint
  bool cullBackFaces = true;
  // Darkens faces turned away from the light, so a cube's sides read apart.
  bool shaded = true;
  Vector3 lightDirection{-0.4f, -0.8f, 0.45f};  // direction the light travels, world space

  void AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) override;
};

}  // namespace engine::render
