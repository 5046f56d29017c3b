/*
 * Runs skeleton components inside a headless engine stepped in fixed frames, and checks what they
 * play, report and draw. The fixture makes a scene object per skeleton and gives it the small data
 * set built in code, so the times and event positions in the checks follow from that data.
 * Animations are set on a component's state, host.Step moves time on, and the results are read
 * back from the track entry, the notification log, the figure's parts or the renderer's last
 * frame. Changes to the figure need no step, while notifications and drawn items appear only after
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tests/engine/animation/animation_test_skeleton.h"

namespace animation_test {
namespace {

using engine::Vector3;

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  // Seconds per host step. The step counts in the tests follow from it: 4 steps are 0.2 s and 20
  // steps play the 1 s attack once at normal speed.
  static constexpr float kFrame = 0.05f;

  // The scene holds the object, so a caller keeps only a reference and must not use it after
  // destroying the object.
  SkeletonAnimation& Skeleton(const std::string& name) {
    auto& go = engine.scene().CreateObject(name);
    auto& skeleton = go.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(TestSkeleton());
    return skeleton;
  }
  int Count(const Lines& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  // Declared before host, which is built from it: members are built in this order and destroyed in
  // reverse.
  engine::Engine engine;
  engine::HeadlessHost host{engine, kFrame};
};

TEST_F(SkeletonAnimationTest, AnInactiveSkeletonNeitherAdvancesNorNotifies) {
  SkeletonAnimation& skeleton = Skeleton("Hero");
  NotificationLog log(skeleton.state());
  auto attack = skeleton.state().SetAnimation(0, "attack", false);
  skeleton.gameObject().SetActive(false);
  // 40 frames are 2 s, twice the length of the attack, so a skeleton that went on while inactive
  // would show events and a completion here.
  host.Step(40);
  EXPECT_FLOAT_EQ(attack->trackTime(), 0.0f);
  EXPECT_EQ(log.Take(), Lines{});

  skeleton.gameObject().SetActive(true);
  host.Step(4);  // 0.2 s
  EXPECT_NEAR(attack->trackTime(), 0.2f, 1e-5f);
  // The start is held back as well: it comes with the first active update, not with SetAnimation.
  // At 0.2 s only "windup" at 0 has been passed, as "fire" waits at 0.5.
  EXPECT_EQ(log.Take(), (Lines{"start attack", "event attack windup"}));

  // Deactivated by a listener on the shot (the battle ends): nothing more this update.
  skeleton.state().OnEvent.Subscribe([&](TrackEntry&, const SkeletonEvent& e) {
    if (e.name == "fire") skeleton.gameObject().SetActive(false);
  });
  // One frame now covers 0.05 * 20 = 1 s, taking the entry from 0.2 to 1.2. Without the
  // deactivation "complete attack" would follow the shot in the same update.
  attack->timeScale = 20.0f;  // the next frame runs past the shot and the end
  host.Step();
  EXPECT_EQ(log.Take(), (Lines{"event attack fire"}));
}

TEST_F(SkeletonAnimationTest, AdvancesByScaledFrameTimeAndAllTheScales) {
  SkeletonAnimation& skeleton = Skeleton("Hero");
  auto run = skeleton.state().SetAnimation(0, "run", true);
  engine.time().SetTimeScale(0.5f);
  skeleton.timeScale = 3.0f;
  skeleton.state().timeScale = 2.0f;
  host.Step(2);
  // 2 * 0.05 * 0.5 * 3 * 2 = 0.3 s. Leaving out any single scale gives another time: 0.6 without
  // the engine's, 0.1 without the component's, 0.15 without the state's.
  EXPECT_NEAR(run->trackTime(), 2 * kFrame * 0.5f * 3.0f * 2.0f, 1e-5f);
  EXPECT_EQ(skeleton.CurrentAnimationName(), "run");
  // Nothing was ever set on track 3, and the answer is an empty name, not a failure.
  EXPECT_EQ(skeleton.CurrentAnimationName(3), "");
}

// The front and back views of a unit: the shown one plays; switching carries the play position
// over, and the shot is fired exactly once whichever view it falls in.
TEST_F(SkeletonAnimationTest, CarryingAnAttackBetweenViewsFiresTheShotOnce) {
  // The shot lies at 0.5, so at 0.3 it is still to come and the back view must fire it, while at
  // 0.6 the front view has fired it and the back must stay silent.
  for (float switchAt : {0.3f, 0.6f}) {
    SCOPED_TRACE(switchAt);
    SkeletonAnimation& front = Skeleton("Front");
    SkeletonAnimation& back = Skeleton("Back");
    int shots = 0;
    for (SkeletonAnimation* s : {&front, &back})
      s->state().OnEvent.Subscribe([&](TrackEntry&, const SkeletonEvent& e) { shots += e.name == "fire"; });
    back.gameObject().SetActive(false);
    front.state().SetAnimation(0, "attack", false);
    back.state().SetAnimation(0, "attack", false);
    // The track time is a sum of 0.05 steps and may land a hair under the target. The margin of
    // 1e-4 keeps that rounding from costing an extra frame.
    host.StepUntil([&] { return front.state().GetCurrent(0)->trackTime() >= switchAt - 1e-4f; });

    auto shown = front.state().GetCurrent(0);
    const float time = shown->trackTime();
    front.gameObject().SetActive(false);
    back.gameObject().SetActive(true);
    // A fresh entry replaces the one waiting at 0. Moving it to the carried time counts what lies
    // before as already played, so at 0.6 the shot is not fired again.
    back.state().SetAnimation(0, shown->animationName(), shown->loop)->SetTrackTime(time);
    // 30 frames are 1.5 s, enough to pass the end at 1 s from either switching point.
    host.Step(30);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(back.state().GetCurrent(0)->IsComplete());
    // Both listeners refer to this pass's shots counter, so the objects must not outlive the pass.
    engine.scene().Destroy(front.gameObject());
    engine.scene().Destroy(back.gameObject());
    host.Step();
  }
}

TEST_F(SkeletonAnimationTest, SkinsChangeTheFigureAndAMissingOneIsKept) {
  SkeletonAnimation& skeleton = Skeleton("Hero");
  // Asks for the figure anew on each call, so the colour is that of the skin in use at that
  // moment.
  auto bodyColor = [&] {
    // The torso is the widest rounded part of a humanoid.
    std::vector<FigurePart> parts = skeleton.CurrentFigure();
    auto widest = std::max_element(parts.begin(), parts.end(), [](const FigurePart& a, const FigurePart& b) {
      return a.halfSize.x < b.halfSize.x;
    });
    return widest->color;
  };
  // No skin has been chosen yet: this is the data's default skin.
  ASSERT_NE(skeleton.skin(), nullptr);
  EXPECT_EQ(skeleton.skin()->name, "plain");
  const engine::Color plain = bodyColor();
  EXPECT_TRUE(skeleton.SetSkin("red"));
  EXPECT_EQ(bodyColor(), engine::Color::Red());
  // If the plain body were red too, the check after SetSkin would prove nothing.
  EXPECT_NE(plain, engine::Color::Red());

  engine::LogCapture logs;
  EXPECT_FALSE(skeleton.SetSkin("level9"));
  EXPECT_FALSE(skeleton.SetSkin("level9"));
  EXPECT_EQ(skeleton.skin()->name, "red");
  // Two failed requests for the same name leave one record, so a caller that asks repeatedly does
  // not flood the log.
  EXPECT_EQ(logs.Records().size(), 1u);
  EXPECT_TRUE(logs.ContainsError("no skin named 'level9'"));
}

TEST_F(SkeletonAnimationTest, TheFigureShowsWhatPlays) {
  SkeletonAnimation& skeleton = Skeleton("Hero");
  // No host step is needed, because the figure follows the entry's track time at once. Looping is
  // off so that "die" at 1.0 s, its full length, stays at its end.
  auto figureAt = [&](const char* animation, float time) {
    skeleton.state().SetAnimation(0, animation, false)->SetTrackTime(time);
    return skeleton.CurrentFigure();
  };
  const std::vector<FigurePart> idle = figureAt("idle", 0.0f);
  const std::vector<FigurePart> windUp = figureAt("attack", 0.35f);
  const std::vector<FigurePart> dead = figureAt("die", 1.0f);
  // The loops below index the other figures by idle's size, so the part counts have to agree
  // first.
  ASSERT_EQ(idle.size(), windUp.size());
  ASSERT_EQ(idle.size(), dead.size());

  // Winding up lifts the sword above the head.
  float idleTop = -1e9f, windUpTop = -1e9f;
  for (size_t i = 0; i < idle.size(); ++i) {
    idleTop = std::max(idleTop, idle[i].center.y);
    windUpTop = std::max(windUpTop, windUp[i].center.y);
  }
  EXPECT_GT(windUpTop, idleTop + 0.1f);

  // Dead: lying down (nothing stands high) and greyed out.
  float deadTop = -1e9f;
  for (const FigurePart& p : dead) deadTop = std::max(deadTop, p.center.y);
  EXPECT_LT(deadTop, 0.5f);
  // The spread between the strongest and weakest channel: 0 for any grey, 1 for pure red. Summed
  // over the parts, it measures how colourful a whole figure is.
  auto saturation = [](engine::Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
  float idleSat = 0, deadSat = 0;
  for (size_t i = 0; i < idle.size(); ++i) {
    idleSat += saturation(idle[i].color);
    deadSat += saturation(dead[i].color);
  }
  EXPECT_LT(deadSat, idleSat * 0.4f);
}

TEST_F(SkeletonAnimationTest, DrawsItsPartsMirroredByANegativeScale) {
  auto& cameraObject = engine.scene().CreateObject("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<engine::render::Camera>().isMain = true;
  SkeletonAnimation& skeleton = Skeleton("Hero");
  skeleton.state().SetAnimation(0, "idle", true);
  // Reads the last finished frame, so a change shows here only after another host.Step.
  auto items = [&] { return engine.Get<engine::render::Renderer>().lastFrame().Items(); };
  // Items come in the figure's part order: compare where the eyes and the head land on screen.
  auto eyesRightOfHead = [&] {
    const std::vector<FigurePart> parts = skeleton.CurrentFigure();
    const auto drawn = items();
    EXPECT_EQ(drawn.size(), parts.size());
    float head = 0, eyes = 0;
    int eyeCount = 0;
    for (size_t i = 0; i < parts.size() && i < drawn.size(); ++i) {
      if (parts[i].shape != PartShape::Circle) continue;
      // Sizes tell the circles apart: half widths above 0.1 are head or hair, and the last one
      // found sets the position. Those below 0.05 are eyes, and sizes in between are passed over.
      if (parts[i].halfSize.x > 0.1f) head = drawn[i].rect.Center().x;  // head (and hair)
      if (parts[i].halfSize.x < 0.05f) {
        eyes += drawn[i].rect.Center().x;
        ++eyeCount;
      }
    }
    EXPECT_EQ(eyeCount, 2);
    // The mean of the two eyes is compared with the head. Eyes drawn at 410 and 430 give 420,
    // right of a head at 400.
    return eyes / 2.0f > head;
  };
  host.Step();
  EXPECT_TRUE(eyesRightOfHead());  // faces +x: right on the screen

  skeleton.transform().SetLocalScale({-1, 1, 1});
  host.Step();
  EXPECT_FALSE(eyesRightOfHead());

  // The skeleton is the only thing drawn in this scene, so hiding it must leave the frame without
  // items.
  skeleton.gameObject().SetActive(false);
  host.Step();
  EXPECT_TRUE(items().empty());
}

}  // namespace
}  // namespace animation_test
