// The drawn outline's decomposition: any floats (NaN, infinities, repeats, huge values) as an
// outline. Every piece must be one Box2D takes as given: it must not assert, weld a corner away
// or put its 2 x 2 box in the piece's place.
#include <box2d/box2d.h>

#include <cstring>

#include "engine/physics2d/physics2d.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {
namespace {

void CheckTakenAsGiven(const engine::physics2d::PolygonShape& piece) {
  Check(piece.vertices.size() >= 3 && piece.vertices.size() <= 8, "a piece has 3 to 8 corners");
  b2Vec2 pts[8];
  for (size_t i = 0; i < piece.vertices.size(); ++i) pts[i] = {piece.vertices[i].x, piece.vertices[i].y};
  b2PolygonShape shape;
  shape.Set(pts, static_cast<int32>(piece.vertices.size()));  // asserts on a degenerate piece
  Check(shape.m_count == static_cast<int32>(piece.vertices.size()), "Box2D keeps every corner");
  b2MassData mass;
  shape.ComputeMass(&mass, 1.0f);
  Check(mass.mass > 0.0f, "the piece has an area");
}

}  // namespace

int FuzzBandOutline(const uint8_t* data, size_t size) {
  std::vector<engine::Vector2> outline(size / 8);
  for (size_t i = 0; i < outline.size(); ++i) std::memcpy(&outline[i], data + 8 * i, 8);
  for (const auto& piece : engine::physics2d::DecomposeBandOutline(outline)) CheckTakenAsGiven(piece);
  // The same points, eight at a time, as one convex piece each.
  for (size_t i = 0; i < outline.size(); i += 8) {
    const size_t n = std::min<size_t>(8, outline.size() - i);
    if (auto piece = engine::physics2d::MakeConvexPiece(std::span(outline).subspan(i, n))) CheckTakenAsGiven(*piece);
  }
  return 0;
}

}  // namespace fuzz
