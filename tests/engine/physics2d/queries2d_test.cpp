// Queries of the 2D world: casts see triggers and the caller's filter, a zero-length cast is a
// point query, and a cast that starts inside a collider hits it at distance 0.
#include "tests/engine/physics2d/physics2d_fixture.h"

namespace physics2d_test {
namespace {

using Queries2DTest = Physics2DTest;

// Leaving accept out passes an empty function, so the mask and the trigger flag decide alone.
QueryFilter Filter(uint32_t mask, bool triggers, std::function<bool(FixtureId)> accept = nullptr) {
  QueryFilter f;
  f.layerMask = mask;
  f.includeTriggers = triggers;
  f.accept = std::move(accept);
  return f;
}

// A miss and a hit without an object both read as "none".
std::string NameOf(PhysicsWorld2D&, const std::optional<CastHit2D>& hit) {
  return hit && hit->object ? hit->object->name() : "none";
}

TEST_F(Queries2DTest, SegmentCastTakesTheNearestAcceptedColliderTriggersIncluded) {
  const BodyId water = Body("Water", BodyType::Static, {2, 0}, Box(0.5f, 1), true);
  world().GetObject(water)->SetTag("Water");
  Body("Rock", BodyType::Static, {5, 0}, Box(0.5f, 1), false, 9);
  Body("Far", BodyType::Static, {8, 0}, Box(0.5f, 1));

  auto hit = world().SegmentCast({0, 0}, {10, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(NameOf(world(), hit), "Water");
  // The box's near face is at 2 - 0.5 = 1.5. The cast is 10 long, so this also shows that distance
  // is a length and not a fraction of the cast, which would be 0.15.
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

  struct Case {
    const char* name;
    QueryFilter filter;
    std::string expected;
  };
  // Each filter must make the cast go on past what it refuses, not stop there: masking out layer 9
  // and triggers skips both Water and Rock and finds Far.
  const Case cases[] = {
      {"triggers left out", Filter(kAllLayers, false), "Rock"},
      {"layer 9 masked out", Filter(~LayerBit(9), false), "Far"},
      {"only layer 9", Filter(LayerBit(9), true), "Rock"},
      {"caller skips the water",
       Filter(kAllLayers, true, [&](FixtureId f) { return !world().GetObject(f)->CompareTag("Water"); }),
       "Rock"},
      {"nothing accepted", Filter(kAllLayers, true, [](FixtureId) { return false; }), "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameOf(world(), world().SegmentCast({0, 0}, {10, 0}, c.filter)), c.expected);
  }
  EXPECT_EQ(NameOf(world(), world().SegmentCast({0, 0}, {1.4f, 0})), "none");  // stops short
}

TEST_F(Queries2DTest, AZeroLengthCastIsAPointQuery) {
  const BodyId water = Body("Water", BodyType::Static, {0, 0}, Box(1, 1), true);
  auto inside = world().SegmentCast({0.2f, 0.3f}, {0.2f, 0.3f});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->fixture, FirstFixture(water));
  EXPECT_EQ(inside->distance, 0.0f);
  // A cast without length has no direction to face back along, so the normal is zero.
  EXPECT_EQ(inside->normal, Vector2{});
  EXPECT_FALSE(world().SegmentCast({3, 3}, {3, 3}));
  EXPECT_FALSE(world().SegmentCast({0.2f, 0.3f}, {0.2f, 0.3f}, Filter(kAllLayers, false)));
  // The earliest-made of two overlapping colliders answers.
  Body("Later", BodyType::Static, {0.5f, 0}, Ball(1));
  // The point is the very centre of the ball, yet the older box answers: order of making decides,
  // not closeness.
  EXPECT_EQ(NameOf(world(), world().PointQuery({0.5f, 0})), "Water");
}

TEST_F(Queries2DTest, ACastStartingInsideAColliderHitsItAtOnceFacingBack) {
  const BodyId block = Body("Block", BodyType::Static, {0, 0}, Box(1, 1));
  Body("Beyond", BodyType::Static, {4, 0}, Box(0.5f, 0.5f));
  // Box2D's own polygon ray cast reports no hit from inside the shape, so this start needs
  // separate handling. The normal is the cast's direction reversed, not that of a face.
  auto hit = world().SegmentCast({0.5f, 0}, {6, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->fixture, FirstFixture(block));
  EXPECT_EQ(hit->distance, 0.0f);
  EXPECT_EQ(hit->normal, (Vector2{-1, 0}));
}

TEST_F(Queries2DTest, HiddenCollidersAreNotFound) {
  const BodyId a = Body("A", BodyType::Static, {0, 0}, Ball(1));
  const BodyId b = Body("B", BodyType::Kinematic, {0.5f, 0}, Ball(1), true);
  // The exact list also fixes the order, and the trigger counts by default.
  EXPECT_EQ(world().OverlapCircle({0.2f, 0}, 0.3f), (std::vector<FixtureId>{FirstFixture(a), FirstFixture(b)}));
  // Two ways of hiding: a goes through its object, b through its fixture alone.
  world().GetObject(a)->SetActive(false);
  world().SetFixtureEnabled(FirstFixture(b), false);
  EXPECT_EQ(world().OverlapCircle({0.2f, 0}, 0.3f), std::vector<FixtureId>{});
  EXPECT_FALSE(world().SegmentCast({-5, 0}, {5, 0}));
  world().SetFixtureEnabled(FirstFixture(b), true);
  // A's near side at x = -1 would be hit before B's at -0.5, so "B" also shows that A is still
  // hidden.
  EXPECT_EQ(NameOf(world(), world().SegmentCast({-5, 0}, {5, 0})), "B");
}

}  // namespace
}  // namespace physics2d_test
