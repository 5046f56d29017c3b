/*
 * Checks how a camera turns world points into pixels and back, and which camera the renderer picks
 * as the main one. Screen points carry the pixel in x and y, with y counted downward, and the
 * depth along the view in z; that depth is what lets a screen point be turned back into a world
 * point. Each test gets its own engine from the fixture, puts cameras into its scene and asks them
 * directly, without drawing a frame first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace {

using engine::Engine;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::render::Camera;
using engine::render::Renderer;

// The tolerance applies to each axis by itself, so a failure shows which one is off.
void ExpectNear(Vector3 a, Vector3 b, float tol, const char* what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

class CameraTest : public ::testing::Test {
 protected:
  // The object lives in the scene, so the returned reference must not be used once that object is
  // destroyed and flushed.
  Camera& MakeCamera(Vector3 position, Vector3 euler, bool ortho) {
    auto& go = engine.scene().CreateObject("Main Camera");
    go.transform().SetPosition(position);
    go.transform().SetEulerAngles(euler);
    auto& cam = go.AddComponent<Camera>();
    cam.orthographic = ortho;
    cam.isMain = true;
    return cam;
  }
  Engine engine;
};

TEST_F(CameraTest, OrthographicMapsWorldUnitsToPixelsWithYDown) {
  Camera& cam = MakeCamera({0, 0, -10}, {}, true);
  cam.orthographicSize = 5.0f;  // 10 units tall on 960 pixels: 96 pixels a unit
  ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {270, 480, 10}, 1e-3f, "centre");
  // x = 270 + 1 * 96 = 366 and y = 480 - 2 * 96 = 288: the minus turns world up into screen up.
  ExpectNear(cam.WorldToScreenPoint({1, 2, 0}), {366, 288, 10}, 1e-3f, "up is up the screen");
  ExpectNear(cam.WorldToScreenPoint({0, 5, 0}), {270, 0, 10}, 1e-3f, "top edge");
  // Backwards: x = (0 - 270) / 96 = -2.8125, y = (480 - 960) / 96 = -5, and depth 10 from a camera
  // at z = -10 lands on z = 0.
  ExpectNear(cam.ScreenToWorldPoint({0, 960, 10}), {-2.8125f, -5, 0}, 1e-4f, "bottom-left corner");
}

TEST_F(CameraTest, WorldToScreenToWorldRoundTrips) {
  struct Case {
    const char* name;
    bool ortho;
    Vector3 position, euler;
  };
  const Case cases[] = {
      {"ortho plain", true, {0, 0, -10}, {}},
      {"ortho moved and turned", true, {3, -2, -5}, {0, 0, 30}},
      {"perspective plain", false, {0, 0, -10}, {}},
      {"perspective orbiting", false, {4, 6, -8}, {35, -20, 0}},
  };
  const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 0.5f}, {-3, 4, 2}, {0.25f, 0.25f, -1}};
  for (const Case& c : cases) {
    Camera& cam = MakeCamera(c.position, c.euler, c.ortho);
    cam.fieldOfView = 50.0f;
    for (Vector3 p : points) {
      const Vector3 s = cam.WorldToScreenPoint(p);
      // Positive depth means in front of the camera; a perspective view divides by it, so the
      // points are chosen to keep it above zero.
      ASSERT_GT(s.z, 0.0f) << c.name;
      ExpectNear(cam.ScreenToWorldPoint(s), p, 1e-3f, c.name);
    }
    // The flush ends this case's camera before the next is made, so cameras marked as main don't
    // pile up in the scene.
    engine.scene().Destroy(cam.gameObject());
    engine.scene().FlushDestroys();
  }
}

TEST_F(CameraTest, PerspectiveShrinksWithDistanceAndRaysPassThroughTheirPoint) {
  Camera& cam = MakeCamera({0, 0, -10}, {}, false);
  cam.fieldOfView = 90.0f;  // focal length = half the height: 480 pixels
  ExpectNear(cam.WorldToScreenPoint({1, 0, 0}), {270 + 48, 480, 10}, 1e-2f, "one unit at depth 10");
  ExpectNear(cam.WorldToScreenPoint({1, 0, 10}), {270 + 24, 480, 20}, 1e-2f, "twice as far, half the size");

  cam.transform().SetEulerAngles({20, 30, 0});
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{2, 1, 3}, Vector3{-1, -2, 5}}) {
    const Vector3 s = cam.WorldToScreenPoint(p);
    const engine::Ray ray = cam.ScreenPointToRay({s.x, s.y});
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
    // The dot product is a distance along the ray only for a direction of length 1, hence the
    // check above it.
    const float along = Vector3::Dot(p - ray.origin, ray.direction);
    EXPECT_GT(along, 0.0f);
    EXPECT_NEAR(Vector3::Distance(ray.GetPoint(along), p), 0.0f, 2e-3f);
  }
}

TEST_F(CameraTest, OrthographicRayGoesStraightAlongTheView) {
  Camera& cam = MakeCamera({1, 1, -10}, {0, 0, 0}, true);
  // 96 pixels right of the centre is one unit, so the ray starts at x = 1 + 1 = 2. In a parallel
  // view the pixel moves the origin and leaves the direction alone.
  const engine::Ray ray = cam.ScreenPointToRay({270 + 96, 480});
  ExpectNear(ray.direction, {0, 0, 1}, 1e-6f, "direction");
  EXPECT_NEAR(ray.origin.x, 2.0f, 1e-4f);
  EXPECT_NEAR(ray.origin.y, 1.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenSizeFollowsTheRendererOrTheTargetTexture) {
  Camera& cam = MakeCamera({0, 0, -10}, {}, true);
  engine.Get<Renderer>().SetHeadlessScreenSize({1080, 1920});
  ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f, "resized screen");
  // The target texture's size now wins over the 1080 x 1920 screen set above.
  cam.targetTexture = std::make_shared<engine::render::RenderTexture>();
  ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {128, 128, 10}, 1e-3f, "256 x 256 texture");
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledMarkedOneThatDrawsToTheScreen) {
  Renderer& r = engine.Get<Renderer>();
  EXPECT_EQ(r.mainCamera(), nullptr);
  auto& texGo = engine.scene().CreateObject("TextureCamera");
  auto& texCam = texGo.AddComponent<Camera>();
  texCam.isMain = true;
  texCam.targetTexture = std::make_shared<engine::render::RenderTexture>();
  auto& plainGo = engine.scene().CreateObject("Unmarked");
  plainGo.AddComponent<Camera>();
  EXPECT_EQ(r.mainCamera(), nullptr) << "a texture camera or an unmarked one is not the main camera";

  auto& taggedGo = engine.scene().CreateObject("Tagged");
  // The tag alone marks this camera; isMain is not set on it.
  taggedGo.SetTag("MainCamera");
  auto& tagged = taggedGo.AddComponent<Camera>();
  EXPECT_EQ(r.mainCamera(), &tagged);
  taggedGo.SetActive(false);
  EXPECT_EQ(r.mainCamera(), nullptr);
  Camera& flagged = MakeCamera({}, {}, true);
  EXPECT_EQ(r.mainCamera(), &flagged);
  // No flush follows, so the object is still waiting to be removed when the renderer is asked.
  engine.scene().Destroy(flagged.gameObject());
  EXPECT_EQ(r.mainCamera(), nullptr) << "a destroyed camera reads as gone at once";
}

}  // namespace
