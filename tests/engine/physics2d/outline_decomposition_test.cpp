// The drawn outline becomes convex pieces that Box2D takes exactly as given: never a degenerate
// piece (Box2D's assertions are live and abort), never its stray 2 x 2 box.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "tests/engine/physics2d/physics2d_fixture.h"

namespace physics2d_test {
namespace {

// The band a stroke draws: points P0..Pk, offsets n_i of half width h across the direction of
// the segment that reached P_i; P0 adds nothing.
std::vector<Vector2> Band(const std::vector<Vector2>& stroke, float h = 0.15f) {
  std::vector<Vector2> outline;
  for (size_t i = 1; i < stroke.size(); ++i) {
    const Vector2 d = (stroke[i] - stroke[i - 1]).Normalized();
    const Vector2 n = Vector2{-d.y, d.x} * h;
    outline.push_back(stroke[i] + n);
    outline.insert(outline.begin(), stroke[i] - n);
  }
  return outline;
}

float Area(const std::vector<Vector2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) twice += p[i].x * p[(i + 1) % p.size()].y - p[i].y * p[(i + 1) % p.size()].x;
  return twice / 2;
}

TEST(OutlineDecomposition, AStraightStrokeGivesOneQuadPerSegmentAfterTheFirst) {
  const auto pieces = DecomposeBandOutline(Band({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  ASSERT_EQ(pieces.size(), 2u);  // P0 to P1 has no outline of its own
  for (const auto& p : pieces) {
    EXPECT_EQ(p.vertices.size(), 4u);
    EXPECT_NEAR(Area(p.vertices), 0.3f, 1e-5f);  // counter-clockwise, 1 long and 0.3 wide
  }
  for (size_t i = 0; i < pieces.size(); ++i) {  // segment P(i+1) to P(i+2)
    float lo = 1e9f, hi = -1e9f;
    for (Vector2 v : pieces[i].vertices) lo = std::min(lo, v.x), hi = std::max(hi, v.x);
    EXPECT_FLOAT_EQ(lo, 1.0f + static_cast<float>(i));
    EXPECT_FLOAT_EQ(hi, 2.0f + static_cast<float>(i));
  }
}

TEST(OutlineDecomposition, SliversAreLeftOutAndNothingElse) {
  struct Case {
    const char* name;
    std::vector<Vector2> outline;
    size_t pieces;
  };
  const Case cases[] = {
      // The repeated point has no direction and so no width: its segment is a triangle.
      {"a repeated point (resuming after a block)", Band({{0, 0}, {1, 0}, {1, 0}, {2, 0}}), 1},
      {"a U-turn", Band({{0, 0}, {1, 0}, {2, 0}, {1, 0.001f}}), 2},
      {"no width", Band({{0, 0}, {1, 0}, {2, 0}}, 0.0f), 0},
      {"points closer than the slop", Band({{0, 0}, {1, 0}, {1.001f, 0}, {1.002f, 0}}), 0},
      {"too short", {{0, 0}, {1, 0}}, 0},
      {"odd length", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}}, 0},
      {"not a number", {{0, 0}, {NAN, 0}, {1, 1}, {0, 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecomposeBandOutline(c.outline).size(), c.pieces);
  }
}

// The hazard is real: this is what Box2D does with a piece the guard refuses.
TEST(OutlineDecompositionDeathTest, Box2DAbortsOnACollinearPiece) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const b2Vec2 flat[3] = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_DEATH(
      {
        b2PolygonShape shape;
        shape.Set(flat, 3);
      },
      "");
  const Vector2 same[3] = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_FALSE(MakeConvexPiece(same));
}

// Random strokes, with sharp turns, repeats, tiny steps and huge jumps, through the real world:
// every piece must reach Box2D unchanged (same corners, no stray box) and the world must step.
TEST_F(Physics2DTest, RandomStrokesNeverHandBox2DADegeneratePiece) {
  engine::Random rng(20270105);
  size_t pieces = 0;
  for (int stroke = 0; stroke < 400; ++stroke) {
    std::vector<Vector2> points{{rng.Range(-5.0f, 5.0f), rng.Range(-5.0f, 5.0f)}};
    const int count = rng.Range(2, 40);
    for (int i = 0; i < count; ++i) {
      const int kind = rng.Range(0, 6);
      Vector2 step;
      if (kind == 0) step = {};                                               // resting
      else if (kind == 1) step = {rng.Range(-1e-3f, 1e-3f), rng.Range(-1e-3f, 1e-3f)};  // jitter
      else if (kind == 2) step = points.size() > 1 ? points[points.size() - 2] - points.back() : Vector2{};  // back
      else if (kind == 3) step = {rng.Range(-20.0f, 20.0f), rng.Range(-20.0f, 20.0f)};  // a jump
      else step = {rng.Range(-0.3f, 0.3f), rng.Range(-0.3f, 0.3f)};
      points.push_back(points.back() + step);
    }
    BodyDef bd;
    bd.type = BodyType::Dynamic;
    const BodyId body = world().CreateBody(bd);
    const float h = rng.Range(0.0f, 0.3f);
    const std::vector<Vector2> outline = Band(points, h);
    const auto expected = DecomposeBandOutline(outline);
    const auto made = world().CreateBandFixtures(body, outline, {});
    ASSERT_EQ(made.size(), expected.size());
    for (size_t i = 0; i < made.size(); ++i) {
      const auto corners = world().GetWorldVertices(made[i]);
      const auto& want = expected[i].vertices;
      ASSERT_EQ(corners.size(), want.size()) << "stroke " << stroke;
      // Box2D starts its hull at another corner; the cycle must be the same.
      size_t shift = 0;
      while (shift < want.size() && Vector2::Distance(want[shift], corners[0]) > 1e-4f) ++shift;
      ASSERT_LT(shift, want.size()) << "stroke " << stroke;
      for (size_t k = 0; k < corners.size(); ++k)
        EXPECT_LT(Vector2::Distance(corners[k], want[(k + shift) % want.size()]), 1e-4f);
    }
    pieces += made.size();
    Step();
    world().DestroyBody(body);
  }
  EXPECT_GT(pieces, 1000u);  // the strokes were not all slivers
}

}  // namespace
}  // namespace physics2d_test
