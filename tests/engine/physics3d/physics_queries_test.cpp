/*
 * Casts rays, overlaps spheres and picks with the screen pointer against small scenes of
 * colliders, and compares the results with distances worked out by hand. The scenes come from the
 * fixture's builders, and the queries run straight after them with no physics step in between. The
 * ray cases share one scene, so a collider added there can block another case's ray. The pointer
 * test asks the event system, which reaches the cube by way of the camera's raycaster.
 */
#include <array>
#include <cmath>

#include "engine/physics3d/physics_raycaster_3d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "tests/engine/physics3d/physics3d_fixture.h"

namespace physics3d_test {
namespace {

using PhysicsQueriesTest = Physics3DTest;

TEST_F(PhysicsQueriesTest, RaycastGivesTheFirstHitThroughMaskAndTriggerFilters) {
  Box("Near", {0, 0, 5}, {1, 1, 1}).gameObject().SetLayer(2);
  Sphere("Far", {0, 0, 10}, 1.0f);
  Sphere("Zone", {0, 0, 2}, 0.5f, true);
  BoxCollider& turned = Box("Turned", {5, 0, 0}, {1, 1, 1});
  turned.transform().SetEulerAngles({0, 45, 0});
  GameObject& pillar = Object("Pillar", {0, 0, -5});
  auto& capsule = pillar.AddComponent<CapsuleCollider>();
  capsule.radius = 0.5f;
  capsule.height = 2.0f;
  Box("TwinA", {0, 20, 0}, {1, 1, 1});
  Box("TwinB", {0, 20, 0}, {1, 1, 1});

  // The ray at z = 0.2 meets the face of the turned box that looks towards -x and +z.
  const engine::Quaternion turn = turned.transform().rotation();
  Vector3 face = turn * Vector3(-1, 0, 0);
  if (face.z <= 0.0f) face = turn * Vector3(0, 0, -1);
  // Solves for the x where the ray's line (x, 0, 0.2) cuts the face's plane, which lies 0.5 from
  // the centre (5, 0, 0) along the normal. For a normal of about (-0.707, 0, 0.707) that is 5 +
  // (0.5 - 0.141) / -0.707, about 4.493. The ray starts at x = 0, so x is also the distance.
  const float turnedAt = 5.0f + (0.5f - 0.2f * face.z) / face.x;
  struct Case {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    uint32_t mask;
    bool triggers;
    const char* expect;  // "" for no hit
    float distance;
    Vector3 normal;
  };
  // Distances are in world units whatever the direction's length: Near's face is at 5 - 0.5 = 4.5
  // even for {0, 0, 2}. A ray starting inside a box passes over that box, so from z = 5 the next
  // surface is Far's, at 10 - 1 = 9. A capsule's height includes its caps, which puts the pillar's
  // top at y = 1.
  const Case cases[] = {
      {"trigger first", {0, 0, 0}, {0, 0, 1}, 100, kAllLayers, true, "Zone", 1.5f, {0, 0, -1}},
      {"triggers skipped", {0, 0, 0}, {0, 0, 2}, 100, kAllLayers, false, "Near", 4.5f, {0, 0, -1}},
      {"masked out", {0, 0, 0}, {0, 0, 1}, 100, ~LayerBit(2), false, "Far", 9.0f, {0, 0, -1}},
      {"too short", {0, 0, 0}, {0, 0, 1}, 4.4f, kAllLayers, false, "", 0, {}},
      {"from inside a box", {0, 0, 5}, {0, 0, 1}, 100, kAllLayers, true, "Far", 4.0f, {0, 0, -1}},
      {"turned box", {0, 0, 0.2f}, {1, 0, 0}, 100, kAllLayers, true, "Turned", turnedAt, face},
      {"capsule cap", {0, 3, -5}, {0, -1, 0}, 100, kAllLayers, true, "Pillar", 2.0f, {0, 1, 0}},
      {"capsule side", {-5, 0.3f, -5}, {1, 0, 0}, 100, kAllLayers, true, "Pillar", 4.5f, {-1, 0, 0}},
      {"equal distance: the earlier one", {0, 25, 0}, {0, -1, 0}, 100, kAllLayers, true, "TwinA", 4.5f, {0, 1, 0}},
      {"no direction", {0, 0, 0}, {0, 0, 0}, 100, kAllLayers, true, "", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = world().Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
    if (!*c.expect) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject().name(), c.expect);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    const Vector3 along = c.origin + c.direction.Normalized() * c.distance;
    EXPECT_NEAR((hit->point - along).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((hit->normal - c.normal).Magnitude(), 0.0f, 1e-3f);
  }
}

TEST_F(PhysicsQueriesTest, OverlapSphereFollowsCreationOrderAndTheMask) {
  BoxCollider& first = Box("First", {0.5f, 0, 0}, {1, 1, 1});
  Sphere("Second", {0, 0.5f, 0}, 0.5f);
  Sphere("Sensor", {0, 0, 0.5f}, 0.5f, true);
  Box("Touching", {1.5f, 0, -3}, {1, 1, 1});
  Box("JustOut", {2.5f, 0, 0}, {2, 2, 2});  // its face at x = 1.5

  // Re-activating the first does not move it to the back.
  first.gameObject().SetActive(false);
  first.gameObject().SetActive(true);
  first.gameObject().SetLayer(6);

  std::array<Collider3D*, 8> all{};
  // Reads the first n entries only, because the buffer is reused and may still hold pointers from
  // an earlier query.
  auto names = [&](int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(all[static_cast<size_t>(i)]->gameObject().name());
    return out;
  };
  EXPECT_EQ(names(world().OverlapSphere({0, 0, 0}, 1.0f, all)), (Log{"First", "Second", "Sensor"}));
  EXPECT_EQ(names(world().OverlapSphere({0, 0, 0}, 1.0f, all, kAllLayers, false)), (Log{"First", "Second"}));
  EXPECT_EQ(names(world().OverlapSphere({0, 0, 0}, 1.0f, all, ~LayerBit(6))), (Log{"Second", "Sensor"}));

  std::array<Collider3D*, 1> one{};
  ASSERT_EQ(world().OverlapSphere({0, 0, 0}, 1.0f, one), 1);
  EXPECT_EQ(one[0], &first);
  // Three colliders overlap here, so the returned count is what was written to the buffer, not
  // what was found.
  std::array<Collider3D*, 2> two{};
  EXPECT_EQ(world().OverlapSphere({0, 0, 0}, 1.0f, two), 2);

  // A surface exactly at the radius counts.
  EXPECT_EQ(names(world().OverlapSphere({1.5f, 0, -4.5f}, 1.0f, all)), (Log{"Touching"}));
  EXPECT_EQ(world().OverlapSphere({0, 0, 0}, -1.0f, all), 0);
}

TEST_F(PhysicsQueriesTest, ThePointerPicksTheColliderUnderIt) {
  GameObject& cameraObject = Object("Camera", {0, 0, -10}, false);
  auto& camera = cameraObject.AddComponent<engine::render::Camera>();
  camera.isMain = true;
  camera.orthographic = false;
  auto& raycaster = cameraObject.AddComponent<PhysicsRaycaster3D>();
  BoxCollider& cube = Box("Cube", {0, 0, 0}, {2, 2, 2});
  auto& events = engine.Get<engine::ui::EventSystem>();

  EXPECT_EQ(events.RaycastObject({270, 480}), &cube.gameObject());  // the screen's centre
  EXPECT_EQ(events.RaycastObject({10, 10}), nullptr);

  cube.gameObject().SetLayer(8);
  camera.cullingMask = ~LayerBit(8);
  EXPECT_EQ(events.RaycastObject({270, 480}), nullptr);
  // The mask has to be opened again first, or the next null would come from the mask and prove
  // nothing about the disabled raycaster.
  camera.cullingMask = kAllLayers;
  raycaster.SetEnabled(false);
  EXPECT_EQ(events.RaycastObject({270, 480}), nullptr);
}

}  // namespace
}  // namespace physics3d_test
