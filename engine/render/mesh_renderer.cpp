/*
 * Builds box meshes and turns a mesh into one draw item of coloured screen triangles. AddDrawItems
 * projects the vertices first, then walks the triangles, dropping the unusable and hidden ones and
 * colouring the rest, and sorts the survivors by depth before flattening them into the item.
 * Culling and shading work on world positions; only the corners that are painted come from the
 * screen positions.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine::render {

Mesh Mesh::Box(Vector3 size, const std::array<Color, 6>& faceColors) {
  const Vector3 h = size * 0.5f;
  Mesh m;
  // Each face: a centre axis and two in-plane axes whose cross product points outwards.
  struct Face {
    Vector3 n, u, v;
  };
  // The winding used below needs v x u to equal n: for a face's first triangle, c-a is 2u+2v and
  // b-a is 2u before scaling, and their cross product is 4(v x u). Swapping u and v turns a face
  // inside out, and culling would then drop it when it is in view.
  const Face faces[6] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  for (int f = 0; f < 6; ++f) {
    const Face& face = faces[f];
    const int first = static_cast<int>(m.vertices.size());
    for (const auto& [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
      const Vector3 p = face.n + face.u * a + face.v * b;
      m.vertices.push_back(Vector3::Scale(p, h));
    }
    // Faces share no vertices, so each starts at its own offset: the third face begins at 8 and
    // adds 8, 9, 10 and 8, 10, 11. Colours are per triangle, hence the two pushes per face.
    for (int i : {0, 1, 2, 0, 2, 3}) m.triangles.push_back(first + i);
    m.triangleColors.push_back(faceColors[static_cast<size_t>(f)]);
    m.triangleColors.push_back(faceColors[static_cast<size_t>(f)]);
  }
  return m;
}

void MeshRenderer::AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) {
  if (!mesh || mesh->triangles.size() < 3) return;
  const Transform& t = transform();
  std::vector<Vector3> world(mesh->vertices.size());
  std::vector<Vector3> screen(mesh->vertices.size());
  for (size_t i = 0; i < world.size(); ++i) {
    world[i] = t.TransformPoint(mesh->vertices[i]);
    screen[i] = view.WorldToScreen(world[i]);
  }
  const Vector3 light = lightDirection.Normalized();
  struct Tri {
    Vector2 p[3];
    Color c;
    float depth;
  };
  std::vector<Tri> tris;
  const size_t n = mesh->triangles.size() / 3;
  tris.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    int idx[3];
    bool ok = true;
    for (int j = 0; j < 3; ++j) {
      idx[j] = mesh->triangles[k * 3 + static_cast<size_t>(j)];
      // The range tests come first so that a bad index never reaches `screen`. One corner that is
      // not in front drops the whole triangle; nothing is clipped.
      if (idx[j] < 0 || static_cast<size_t>(idx[j]) >= world.size() || !view.InFront(screen[static_cast<size_t>(idx[j])].z))
        ok = false;
    }
    if (!ok) continue;
    const Vector3& a = world[static_cast<size_t>(idx[0])];
    const Vector3& b = world[static_cast<size_t>(idx[1])];
    const Vector3& c = world[static_cast<size_t>(idx[2])];
    // With +y up and +z forward, an outward normal of a counter-clockwise face is (c-a) x (b-a).
    const Vector3 normal = Vector3::Cross(c - a, b - a).Normalized();
    const Vector3 centroid = (a + b + c) / 3.0f;
    // Orthographic view lines are parallel, so one direction serves every triangle. In perspective
    // the direction depends on where the triangle is.
    const Vector3 toEye = view.orthographic ? -view.forward : (view.position - centroid);
    if (cullBackFaces && Vector3::Dot(normal, toEye) <= 0.0f) continue;
    Color col = k < mesh->triangleColors.size() ? mesh->triangleColors[k] : Color::White();
    if (shaded) {
      // `light` points the way the light travels, so a face turned to it has a negative dot
      // product. Facing it squarely gives 1.0, a dot of -0.5 gives 0.775, and side-on or turned
      // away stays at 0.55.
      const float lit = 0.55f + 0.45f * std::max(0.0f, -Vector3::Dot(normal, light));
      col = {col.r * lit, col.g * lit, col.b * lit, col.a};
    }
    col = {col.r * color.r, col.g * color.g, col.b * color.b, col.a * color.a};
    Tri tri;
    for (int j = 0; j < 3; ++j) {
      const Vector3& s = screen[static_cast<size_t>(idx[j])];
      tri.p[j] = {s.x, s.y};
    }
    tri.c = col;
    tri.depth = view.SortDepth(centroid);
    tris.push_back(tri);
  }
  if (tris.empty()) return;
  // Larger depths come first and get painted over by later ones. The stable sort keeps mesh order
  // among equal depths, so ties do not flicker between frames.
  std::stable_sort(tris.begin(), tris.end(), [](const Tri& x, const Tri& y) { return x.depth > y.depth; });
  DrawItem item = base;
  item.kind = DrawKind::Triangles;
  item.points.reserve(tris.size() * 3);
  item.colors.reserve(tris.size() * 3);
  for (const Tri& tri : tris)
    for (const Vector2& p : tri.p) {
      item.points.push_back(p);
      item.colors.push_back(tri.c);
    }
  // Holds just the first corner with no extent, so it must not be read as the bounds of the mesh.
  item.rect = Rect(item.points[0].x, item.points[0].y, 0, 0);
  list.Add(std::move(item));
}

}  // namespace engine::render
