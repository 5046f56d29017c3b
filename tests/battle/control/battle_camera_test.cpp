/*
 * Checks that the camera switches between its home view and the battle pose, and slides sideways
 * during a battle. Entering keeps the home pose and takes the pose of a separate scene object;
 * leaving puts the home pose back. Slides are speed times frame time, so the tests step the
 * driver, at 60 frames a second, before they expect any movement. One test drives the slide
 * through a real joystick and its channel, the others call MoveCamera themselves.
 */
#include "battle/control/battle_camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/control/event_channels.h"
#include "battle/control/joy_stick_input_reader.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "tests/engine/ui/ui_builders.h"
#include "tests/support/game_driver.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Rotations are compared by the angle between them, because a quaternion and its negative describe
// the same rotation and a comparison by parts would tell them apart.
void ExpectPose(const engine::Transform& t, Vector3 position, Quaternion rotation) {
  EXPECT_NEAR(t.position().x, position.x, 1e-4f);
  EXPECT_NEAR(t.position().y, position.y, 1e-4f);
  EXPECT_NEAR(t.position().z, position.z, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(t.rotation(), rotation), 0.0f, 0.05f);
}

class BattleCameraTest : public ::testing::Test {
 protected:
  BattleCameraTest() {
    // Keeps the enable steps waiting until the camera and the pose object are wired in below.
    engine::BuildScope build(scene);
    GameObject& pose = scene.CreateObject("BattlePose");
    pose.transform().SetPositionAndRotation(battlePosition, battleRotation);
    GameObject& go = scene.CreateObject("Main Camera");
    go.transform().SetPosition(homePosition);
    camera = &go.AddComponent<engine::render::Camera>();
    camera->isMain = true;
    battleCamera = &go.AddComponent<BattleCamera>();
    battleCamera->camera = camera->RefAs<engine::render::Camera>();
    battleCamera->cameraPos = pose.ref();
  }
  // Turns a canvas point, measured from the centre with y up, into a screen point measured from
  // the top left with y down. The stick position used below, (50, -250), becomes (320, 730).
  static Vector2 Screen(Vector2 canvasPoint) { return {270.0f + canvasPoint.x, 480.0f - canvasPoint.y}; }

  // Has to come before the scene reference, which is taken from it.
  test_support::GameDriver driver;
  engine::Scene& scene = driver.scene();
  const Vector3 homePosition{0, 0, -10};
  const Vector3 battlePosition{0, 12, -14};
  const Quaternion battleRotation = Quaternion::Euler(40, 0, 0);
  engine::render::Camera* camera = nullptr;
  BattleCamera* battleCamera = nullptr;
};

TEST_F(BattleCameraTest, EnterAndExitSwitchBetweenTheHomeAndBattlePoses) {
  EXPECT_EQ(&BattleCamera::Instance(), battleCamera);
  battleCamera->EnterPvp();
  ExpectPose(camera->transform(), battlePosition, battleRotation);
  EXPECT_FALSE(camera->orthographic);
  battleCamera->ExitPvp();
  ExpectPose(camera->transform(), homePosition, Quaternion::Identity());
  EXPECT_TRUE(camera->orthographic);
}

TEST_F(BattleCameraTest, EnteringTheBattleViewTwiceKeepsTheHomePose) {
  battleCamera->EnterPvp();
  battleCamera->MoveCamera({1, 0, 0});  // no frame has passed: no time, no slide
  // Opened after the first entry, so the single record counted must come from the second.
  engine::LogCapture log;
  battleCamera->EnterPvp();
  EXPECT_EQ(log.Records().size(), 1u) << "the ignored call is logged";
  // Had the second entry stored the current pose as home, this would leave the camera at the
  // battle pose.
  battleCamera->ExitPvp();
  ExpectPose(camera->transform(), homePosition, Quaternion::Identity());
  EXPECT_TRUE(camera->orthographic);

  battleCamera->ExitPvp();  // nothing kept to go back to: stays home
  ExpectPose(camera->transform(), homePosition, Quaternion::Identity());
}

TEST_F(BattleCameraTest, TheJoystickDrivesTheHeroChannelAndSlidesTheCameraSideways) {
  // The reader publishes on this channel and the test listens on the same one, in the place of the
  // hero's mover.
  auto heroMove = std::make_shared<Vector3EventChannel>();
  std::vector<Vector3> published;
  heroMove->Vector3Event.Subscribe([&](Vector3 v) { published.push_back(v); });
  GameObject& canvas = ui_test::MakeCanvas(scene, "BattleUI");
  GameObject* stickObject = nullptr;
  {
    engine::BuildScope build(scene);
    stickObject = &ui_test::MakeImage(scene, canvas, "Joystick", {0, -300}, {200, 200});
    stickObject->AddComponent<engine::ui::Joystick>();
    stickObject->AddComponent<JoyStickInputReader>().moveVectorChannel = heroMove;
  }
  battleCamera->movementSpeed = 6.0f;
  battleCamera->EnterPvp();
  driver.Step();
  ASSERT_FALSE(published.empty());
  EXPECT_EQ(published.back(), Vector3::Zero());

  // The stick is 200 wide and centred at (0, -300), so 50 from the centre is half of its reach of
  // 100.
  driver.Press(Screen({50, -300 + 50}));  // half right, half up
  // Drops what was published before the press, so that the count below covers exactly the 30
  // frames.
  published.clear();
  const float startX = camera->transform().position().x;
  driver.Step(30);
  ASSERT_EQ(published.size(), 30u) << "once per frame";
  EXPECT_NEAR(published.back().x, 0.5f, 1e-4f);
  // The stick's up direction goes into z, along the ground; y stays zero.
  EXPECT_EQ(published.back().y, 0.0f);
  EXPECT_NEAR(published.back().z, 0.5f, 1e-4f);
  // Half deflection at 6 units a second for half a second is 1.5 units. One frame is worth 0.05,
  // so the tolerance allows for a press that takes effect a frame or two late.
  EXPECT_NEAR(camera->transform().position().x - startX, 0.5f * 6.0f * 30.0f / 60.0f, 0.1f);
  EXPECT_NEAR(camera->transform().position().y, battlePosition.y, 1e-4f) << "sideways only";

  // Hidden with the finger still down (the battle ends): the stick reads centre again.
  stickObject->SetActive(false);
  EXPECT_EQ(stickObject->GetComponent<engine::ui::Joystick>()->Direction(), Vector2(0, 0));
}

// The slide follows the hero but stops where the hero is stopped: a camera that slid on while the
// hero stands at a wall would take the fight out of view.
TEST_F(BattleCameraTest, TheSlideStopsWhereTheFollowedHeroIsStopped) {
  GameObject* hero = nullptr;
  {
    engine::BuildScope build(scene);
    hero = &scene.CreateObject("Hero");
    // The hero starts at x = -3 and the camera elsewhere, so it is the distance each has travelled
    // that has to match, not their positions.
    hero->transform().SetPosition({-3, 0, 0});
  }
  battleCamera->movementSpeed = 6.0f;
  battleCamera->Follow(hero->ref());
  battleCamera->EnterPvp();
  const float poseX = camera->transform().position().x;
  // The order matters: the step supplies the frame time, then the hero moves, and the camera
  // slides last so that it is held against where the hero is now.
  auto slideFor = [&](float direction, int frames, float heroStep) {
    for (int i = 0; i < frames; ++i) {
      driver.Step();
      hero->transform().Translate({heroStep, 0, 0});
      battleCamera->MoveCamera({direction, 0, 0});
    }
  };
  const float perFrame = 6.0f / 60.0f;
  slideFor(1, 30, perFrame);  // the hero walks freely: the camera keeps up
  EXPECT_NEAR(camera->transform().position().x - poseX, 30 * perFrame, 1e-3f);
  // The hero has gone 30 × 0.1 = 3 units. Sixty more frames of stick would carry a free camera to
  // 9, but it has to stay at 3.
  slideFor(1, 60, 0.0f);  // the hero stands at a wall, the stick still right
  EXPECT_NEAR(camera->transform().position().x - poseX, 30 * perFrame, 1e-3f) << "no further than the hero";
  // Twenty frames back take 2 units off the 3, which leaves the hero and the camera 1 unit from
  // their starts.
  slideFor(-1, 20, -perFrame);  // back left with the hero
  EXPECT_NEAR(camera->transform().position().x - poseX, 10 * perFrame, 1e-3f);
  slideFor(-1, 40, 0.0f);  // stopped again, this time left of where it started
  EXPECT_NEAR(camera->transform().position().x - poseX, 10 * perFrame, 1e-3f);

  // The next battle measures from its own start.
  battleCamera->ExitPvp();
  // The hero is put back before entering, since its place at that moment is what the new slide is
  // measured from. It then stands still, so the stick alone must not move the camera.
  hero->transform().SetPosition({-3, 0, 0});
  battleCamera->EnterPvp();
  slideFor(1, 10, 0.0f);
  EXPECT_NEAR(camera->transform().position().x, poseX, 1e-4f);
}

}  // namespace
