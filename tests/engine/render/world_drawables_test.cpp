/*
 * Follows world components through a whole frame: a test sets up objects, steps the headless host,
 * and inspects the draw items the renderer collected. It checks the projected positions, sizes,
 * colours and paint order of sprites, lines, trails, particles and meshes, without reading any
 * pixels. Component changes show only after the next step, so every expectation follows a Step or
 * AdvanceSeconds. Most tests use the orthographic main camera; the cube and floor tests switch it
 * to perspective, and the last one adds a second camera that draws to a texture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "tests/engine/render/main_camera_scene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace engine::render;

// A 2D world seen by an orthographic camera: 96 pixels a unit, (0, 0) at the screen centre.
class WorldDrawablesTest : public render_test::MainCameraScene {
 protected:
  // Refers to the renderer's last frame rather than to a copy, so a test that compares two frames
  // has to copy what it needs before stepping again.
  const std::vector<DrawItem>& Items() { return engine.Get<Renderer>().lastFrame().Items(); }
  GameObject& Object(const char* name, Vector3 at = {}) {
    auto& go = engine.scene().CreateObject(name);
    go.transform().SetPosition(at);
    return go;
  }
};

TEST_F(WorldDrawablesTest, SpriteSizeRotationAndMirrorComeFromTheTransform) {
  struct Case {
    const char* name;
    Vector3 scale;
    float zDeg;
    float w, h, rotation;
    bool flipX;
  };
  // circle_white is 64 px at 100 px a unit: 0.64 units, 61.44 screen pixels.
  const Case cases[] = {
      {"plain", {1, 1, 1}, 0, 61.44f, 61.44f, 0, false},
      {"stretched", {2, 0.5f, 1}, 0, 122.88f, 30.72f, 0, false},
      {"turned left 90", {1, 1, 1}, 90, 61.44f, 61.44f, -90, false},
      {"mirrored x", {-1, 1, 1}, 0, 61.44f, 61.44f, 0, true},
      {"mirrored y", {1, -1, 1}, 0, 61.44f, 61.44f, 180, true},
  };
  for (const Case& c : cases) {
    GameObject& go = Object(c.name, {1, 1, 0});
    go.transform().SetLocalScale(c.scale);
    // A turn to the left is positive in the world but negative in a draw item, whose rotation runs
    // clockwise on screen: 90 here is expected as -90.
    go.transform().SetEulerAngles({0, 0, c.zDeg});
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.SetSprite("circle_white");
    host.Step();
    ASSERT_EQ(Items().size(), 1u) << c.name;
    const DrawItem& item = Items()[0];
    EXPECT_NEAR(item.rect.width, c.w, 0.01f) << c.name;
    EXPECT_NEAR(item.rect.height, c.h, 0.01f) << c.name;
    // One unit right and one up from the centre (270, 480). World y points up and screen y down,
    // hence the minus in the next check.
    EXPECT_NEAR(item.rect.Center().x, 270 + 96, 0.01f) << c.name;
    EXPECT_NEAR(item.rect.Center().y, 480 - 96, 0.01f) << c.name;
    // Both angles are brought into 0 to 360 first, so that -90 and 270 count as the same turn.
    EXPECT_NEAR(std::fmod(item.rotationDeg + 360.0f, 360.0f), std::fmod(c.rotation + 360.0f, 360.0f), 0.01f) << c.name;
    // A negative y scale is expressed as a horizontal flip plus a half turn, which together make a
    // vertical mirror.
    EXPECT_EQ(item.flipX, c.flipX) << c.name;
    // Removed so that the next case again finds exactly one item.
    engine.scene().Destroy(go);
  }
}

TEST_F(WorldDrawablesTest, LineWidthsAndColoursRunAlongItsLengthInWorldOrLocalSpace) {
  GameObject& go = Object("Line", {1, 0, 0});
  auto& line = go.AddComponent<LineRenderer>();
  // The points are unevenly spaced on purpose: the middle one is a third of the way by length but
  // half-way by index. Width follows length, so it is 32 pixels and not 24.
  line.SetPositions({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
  line.startWidth = 0.5f;
  line.endWidth = 0.0f;
  line.startColor = Color::Red();
  line.endColor = Color::Blue();
  host.Step();
  ASSERT_EQ(Items().size(), 1u);
  const DrawItem& world = Items()[0];
  ASSERT_EQ(world.points.size(), 3u);
  // In world space the object's own position at x = 1 is ignored, so the first point stays at the
  // screen centre.
  EXPECT_NEAR(world.points[0].x, 270, 1e-3f);
  EXPECT_NEAR(world.widths[0], 48.0f, 1e-3f);
  EXPECT_NEAR(world.widths[1], 48.0f * 2 / 3, 1e-3f) << "a third of the way along";
  EXPECT_EQ(world.colors[2], Color::Blue());

  line.useWorldSpace = false;
  line.loop = true;
  host.Step();
  // The same point now counts from the object, one unit or 96 pixels further right.
  EXPECT_NEAR(Items()[0].points[0].x, 270 + 96, 1e-3f) << "local points move with the object";
  EXPECT_TRUE(Items()[0].loop);

  line.SetPositionCount(1);
  host.Step();
  EXPECT_TRUE(Items().empty()) << "one point is no line";
}

TEST_F(WorldDrawablesTest, TrailPointsNarrowFadeAndExpire) {
  GameObject& go = Object("Comet");
  auto& trail = go.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.startWidth = 1.0f;
  trail.endWidth = 0.0f;
  // Each step moves 0.1, twice this distance, so every step can leave a point. The whole run is
  // shorter than the trail's time of 0.5 s, so none has expired when the points are counted.
  trail.minVertexDistance = 0.05f;
  for (int i = 0; i < 20; ++i) {  // a third of a second moving right
    go.transform().Translate({0.1f, 0, 0});
    host.Step();
  }
  ASSERT_EQ(Items().size(), 1u);
  const DrawItem& item = Items()[0];
  ASSERT_GE(item.points.size(), 10u);
  // Twenty steps of 0.1 put the object at x = 2. Points are ordered from the head, so the front is
  // the newest, widest and most opaque.
  EXPECT_NEAR(item.points.front().x, 270 + 2.0f * 96, 0.5f) << "the head is on the object";
  EXPECT_GT(item.widths.front(), item.widths.back());
  EXPECT_GT(item.colors.front().a, item.colors.back().a);
  const int before = trail.pointCount();
  host.AdvanceSeconds(0.6f);  // standing still: every point grows older than the trail's time
  EXPECT_LT(trail.pointCount(), before);
  EXPECT_LE(trail.pointCount(), 1);
  // The head itself may remain as a single point, which is too little to draw a strip.
  EXPECT_TRUE(Items().empty() || Items()[0].points.size() < 2);
}

TEST_F(WorldDrawablesTest, ParticleBurstPlaysPausesAndStops) {
  GameObject& go = Object("Sparks");
  auto& fx = go.AddComponent<ParticleBurst>();
  fx.count = 12;
  fx.lifetime = 0.5f;
  fx.gravity = 10.0f;
  // Equal limits take the spread out of the particles' speed.
  fx.minSpeed = fx.maxSpeed = 2.0f;
  fx.look = ParticleBurst::Look::Spark;
  fx.Play();
  EXPECT_EQ(fx.particleCount(), 12);
  // Six steps are a tenth of a second, well within the lifetime, so all 12 particles are still
  // alive to be drawn.
  host.Step(6);
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items()[0].kind, DrawKind::Triangles);
  EXPECT_EQ(Items()[0].points.size(), 12u * 6u) << "two triangles a particle";

  fx.Pause();
  // A copy, because the next steps replace the frame it is compared with.
  const auto frozen = Items()[0].points;
  host.Step(10);
  EXPECT_EQ(fx.particleCount(), 12);
  EXPECT_EQ(Items()[0].points, frozen) << "paused particles neither move nor age";
  fx.Play();  // resumes
  // With the 0.1 s before the pause this makes 0.6 s of age, more than the lifetime of 0.5 s. The
  // time spent paused does not count.
  host.AdvanceSeconds(0.5f);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.isPlaying());

  fx.loop = true;
  // Shorter than the lifetime, so at 0.3 s the second burst has come while the first is still
  // alive, and more than 12 particles exist at once.
  fx.duration = 0.25f;
  fx.Play();
  host.AdvanceSeconds(0.3f);
  EXPECT_GT(fx.particleCount(), 12) << "a looping effect bursts again";
  fx.Stop(true);
  EXPECT_EQ(fx.particleCount(), 0);
  // Time runs on past two further durations to show that the loop has ended too, not only that the
  // particles were cleared.
  host.AdvanceSeconds(0.5f);
  EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(WorldDrawablesTest, CubesPaintOnlyTheirVisibleFacesFarthestFirst) {
  camera->orthographic = false;
  camera->transform().SetPosition({0, 0, -10});
  auto box = std::make_shared<Mesh>(Mesh::Box({1, 1, 1}, Color::White()));
  GameObject& go = Object("Cube");
  auto& mr = go.AddComponent<MeshRenderer>();
  mr.mesh = box;
  mr.shaded = false;
  host.Step();
  ASSERT_EQ(Items().size(), 1u);
  // Six points are the two triangles of a single face; the three faces seen later make 18.
  EXPECT_EQ(Items()[0].points.size(), 6u) << "head on, only the front face shows";

  // From above, to the right and in front, three faces show; paint order runs far to near.
  camera->transform().SetPosition({6, 6, -6});
  camera->transform().LookAt({0, 0, 0});
  mr.shaded = true;
  host.Step();
  ASSERT_EQ(Items().size(), 1u);
  const DrawItem& item = Items()[0];
  ASSERT_EQ(item.points.size(), 18u);
  EXPECT_EQ(item.colors.size(), item.points.size());
  const Color top = item.colors[0];
  bool shadesDiffer = false;
  for (const Color& c : item.colors) shadesDiffer |= !(c == top);
  EXPECT_TRUE(shadesDiffer) << "faces turned differently from the light get different shades";

  // Two cubes in a row along the view: the farther one is painted first.
  auto& nearGo = Object("Near cube", {0, 0, 0});
  auto& far = go;
  // The camera looks from (6, 6, -6) to the origin, so this moves the first cube further along the
  // same line of sight, directly behind the new one.
  far.transform().SetPosition({-2, -2, 2});
  nearGo.AddComponent<MeshRenderer>().mesh = box;
  nearGo.GetComponent<MeshRenderer>()->color = Color::Red();
  host.Step();
  ASSERT_EQ(Items().size(), 2u);
  // Sorted gives the order of painting, which is what decides the cube on top.
  const auto sorted = engine.Get<Renderer>().lastFrame().Sorted();
  // White has equal red and green even when shaded, so more red than green identifies the red
  // cube.
  EXPECT_GT(sorted[1]->colors[0].r, sorted[1]->colors[0].g) << "the red, nearer cube is painted last";
}

// A floor lying flat under a camera that looks down at it: a trapezoid whose near and far edges
// stay level on screen wherever the camera slides, and which keeps its visible part when it
// reaches behind the camera (its centre out of view must not cull it).
TEST_F(WorldDrawablesTest, AFloorSeenInPerspectiveIsDrawnFromItsProjectedCorners) {
  camera->orthographic = false;
  camera->transform().SetEulerAngles({50, 0, 0});
  GameObject& floor = Object("Floor");
  // A quarter turn about x lays the sprite flat, so its height of 12 runs along z from -6 to 6 and
  // its width along x from -8 to 8.
  floor.transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  auto& sprite = floor.AddComponent<SpriteRenderer>();
  sprite.SetSprite("circle_white");
  sprite.size = engine::Vector2(16, 12);
  sprite.color = Color::FromBytes(91, 127, 74);

  struct Case {
    const char* name;
    Vector3 cameraAt;
    size_t corners;  // after clipping at the near plane
  };
  // The two low cameras have the near edge behind them. The near plane then cuts off two corners
  // and puts two new ones where it crosses the sides, so the outline still has four.
  const Case cases[] = {
      {"centred, above and behind", {0, 12, -10.5f}, 4},
      {"slid to the right", {11, 12, -10.5f}, 4},
      {"slid to the left", {-11, 12, -10.5f}, 4},
      {"low over the floor's middle: the near part lies behind the camera", {0, 1, 0.5f}, 4},
      {"low over the near edge, looking past the centre", {0, 0.5f, -5}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->transform().SetPosition(c.cameraAt);
    host.Step();
    ASSERT_EQ(Items().size(), 1u) << "never culled by its centre";
    const DrawItem& item = Items()[0];
    ASSERT_EQ(item.kind, DrawKind::Triangles);
    // An outline of n corners splits into n - 2 triangles: four corners give six points.
    EXPECT_EQ(item.points.size(), (c.corners - 2) * 3);
    EXPECT_EQ(ToBytes(item.color).g, 127);
    const std::vector<engine::Vector2> outline = ProjectWorldQuad(camera->View(), floor.transform(), *sprite.size);
    ASSERT_EQ(outline.size(), c.corners);
    // A corner projected from behind the camera without clipping could divide by a depth of zero
    // or less, so the clipped outline has to be finite throughout.
    for (const engine::Vector2& p : outline) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // Only the three high cameras have the whole floor in front of them. Once clipped, the
    // outline's corners are no longer the floor's own, and the comparison of edges below would not
    // hold.
    if (c.cameraAt.y > 5) {
      // Corners run (-x,-z), (+x,-z), (+x,+z), (-x,+z): the near edge, then the far edge.
      EXPECT_NEAR(outline[0].y, outline[1].y, 1.0f) << "near edge level";
      EXPECT_NEAR(outline[2].y, outline[3].y, 1.0f) << "far edge level";
      EXPECT_GT(outline[0].y, outline[3].y) << "the near edge lies lower on screen";
      EXPECT_GT(outline[1].x - outline[0].x, outline[2].x - outline[3].x) << "the near edge is the wider one";
    }
  }

  // Wholly behind the camera: nothing.
  camera->transform().SetPosition({0, 12, 20});
  host.Step();
  EXPECT_TRUE(Items().empty());
}

TEST_F(WorldDrawablesTest, ACameraWithATargetTextureFillsThatTexturesList) {
  auto rt = std::make_shared<RenderTexture>();
  auto& camGo = Object("Portrait Camera", {10, 0, -10});
  auto& portrait = camGo.AddComponent<Camera>();
  portrait.targetTexture = rt;
  // Bit 8 alone, matching the hero's layer; the main camera below takes every other bit, so no
  // layer is seen by both.
  portrait.cullingMask = 1u << 8;
  portrait.orthographicSize = 1.0f;
  GameObject& hero = Object("Hero", {10, 0, 0});
  hero.SetLayer(8);
  hero.AddComponent<SpriteRenderer>().SetSprite("circle_white");
  camera->cullingMask = ~(1u << 8);
  host.Step();
  EXPECT_TRUE(Items().empty()) << "the main camera does not see the portrait layer";
  ASSERT_EQ(rt->list().Items().size(), 1u);
  const DrawItem& item = rt->list().Items()[0];
  // The hero stands straight ahead of the portrait camera and lands in the middle of the 256 pixel
  // texture, whatever the main camera's position.
  EXPECT_NEAR(item.rect.Center().x, 128, 1e-3f);
  // An orthographic size of 1 is half the view's height, so 2 units fill 256 pixels: 128 pixels a
  // unit, and 81.92 for a sprite 0.64 wide.
  EXPECT_NEAR(item.rect.width, 0.64f * 128, 1e-3f);
  EXPECT_EQ(rt->width(), 256);
}

}  // namespace
