/*
 * Checks single tweens from creation to completion: timing, delays, loops, relative ends, handle
 * control, time scale, and the helpers for transforms and widgets. Values are compared partway as
 * well as at the end, usually with linear easing so the expected number can be worked out from the
 * elapsed time. Objects are changed between steps to show when a tween reads its start value.
 * Handles are used after completion too, where they report inactive and further calls have no
 * effect.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;
using tween_test::FakeWidget;

class TweenTest : public tween_test::TweenFixture {};

TEST_F(TweenTest, MoveLandsExactlyOnItsEndAtItsDurationAndCompletesOnce) {
  tr.SetPosition({1.0f, 2.0f, 3.0f});
  const Vector3 end{4.0f, -1.0f, 0.3f};
  int completes = 0, updates = 0;
  Tween tween = tweens.DOMove(tr, end, 1.0f).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
  EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);

  host.Step(5);  // halfway in time; the default ease (out-quad) has gone three quarters of the way
  // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so x is 1 + 2.25 = 3.25 and y is 2 - 2.25 =
  // -0.25.
  EXPECT_NEAR(tr.position().x, 1.0f + 3.0f * 0.75f, 1e-4f);
  EXPECT_NEAR(tr.position().y, 2.0f - 3.0f * 0.75f, 1e-4f);
  host.Step(4);
  EXPECT_EQ(completes, 0);
  EXPECT_NE(tr.position(), end);
  EXPECT_TRUE(tween.IsPlaying());

  host.Step();
  // Compared exactly on purpose: the last frame must give the end value itself, not an
  // interpolated one that is merely close.
  EXPECT_EQ(tr.position(), end);
  EXPECT_EQ(completes, 1);
  // One update for each of the ten frames, the completing one included.
  EXPECT_EQ(updates, 10);
  EXPECT_FALSE(tween.IsActive());
  host.Step(5);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(updates, 10);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndTheStartValueIsReadWhenTheDelayEnds) {
  int starts = 0;
  Tween tween = tweens.DOMoveX(tr, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  host.Step(3);
  EXPECT_EQ(tr.position().x, 0.0f);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(tween.Elapsed(), 0.0f);

  tr.SetPosition({4.0f, 7.0f, 0.0f});  // moved by something else during the delay
  host.Step(3);                        // 0.1 s into the move
  EXPECT_EQ(starts, 1);
  // The start was read as 4 after the delay, so a tenth of the way to 10 is 4.6. A start read at
  // creation would have given 1.0.
  EXPECT_NEAR(tr.position().x, 4.6f, 1e-4f);
  EXPECT_EQ(tr.position().y, 7.0f) << "a single-axis move leaves the other axes alone";
  // Fifteen frames in total: 0.5 s of delay plus the full 1 s move.
  host.Step(9);
  EXPECT_EQ(tr.position().x, 10.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextFrame) {
  struct Starter : engine::Component {
    Tween made;
    Tween chained;
    void Update() override {
      // An empty handle tests false, so the tween is made in the first Update and not again.
      if (made) return;
      auto& tweens = engine().Get<engine::TweenManager>();
      made = tweens.DOMoveX(transform(), 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this, &tweens] {
        chained = tweens.DOMoveY(transform(), 1.0f, 0.5f).SetEase(Ease::Linear);
      });
    }
  };
  Starter& starter = go.AddComponent<Starter>();
  quarter.Step();
  ASSERT_TRUE(starter.made);
  // Component updates run before the tweens in a frame, so without the one-frame wait this would
  // already read 0.25.
  EXPECT_EQ(starter.made.Elapsed(), 0.0f);
  EXPECT_EQ(tr.position().x, 0.0f);
  quarter.Step();
  EXPECT_FLOAT_EQ(starter.made.Elapsed(), 0.25f);
  EXPECT_FLOAT_EQ(tr.position().x, 0.25f);

  quarter.Step(3);  // the first completes; the one made in its completion waits a frame
  EXPECT_EQ(tr.position().x, 1.0f);
  ASSERT_TRUE(starter.chained.IsActive());
  EXPECT_EQ(starter.chained.Elapsed(), 0.0f);
  // A quarter second of the chained 0.5 s move, hence y = 0.5.
  quarter.Step();
  EXPECT_FLOAT_EQ(tr.position().y, 0.5f);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    float atOneAndAQuarter;
    float atEnd;
  };
  // At 1.25 s the second loop is a quarter done: Restart is at 0.25, Yoyo is coming back at 1 -
  // 0.25, and Incremental goes on from the first loop's end at 1 + 0.25. After two loops they rest
  // at 1, 0 and 2.
  const Case cases[] = {{LoopType::Restart, 0.25f, 1.0f}, {LoopType::Yoyo, 0.75f, 0.0f}, {LoopType::Incremental, 1.25f, 2.0f}};
  for (const Case& c : cases) {
    // A new object for each case, so that every one starts from x = 0.
    engine::Transform& t = engine.scene().CreateObject("looper").transform();
    int starts = 0, completes = 0;
    tweens.DOMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStart([&] { ++starts; }).OnComplete([&] {
      ++completes;
    });
    quarter.Step(5);
    EXPECT_FLOAT_EQ(t.position().x, c.atOneAndAQuarter) << static_cast<int>(c.type);
    EXPECT_EQ(completes, 0);
    quarter.Step(3);
    EXPECT_EQ(t.position().x, c.atEnd) << static_cast<int>(c.type);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(starts, 1) << "start runs once, not once a loop";
  }

  Tween endless = tweens.DOMoveX(tr, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  quarter.Step(41);  // 10.25 s: ten loops done, the eleventh goes forward again
  EXPECT_TRUE(endless.IsPlaying());
  EXPECT_NEAR(tr.position().x, 0.25f, 1e-5f);
  // A loop count of -1 repeats without end, and the total duration reports this as infinity.
  EXPECT_EQ(endless.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTest, RelativeEndsAndGenericValues) {
  tr.SetPosition({0.0f, 1.0f, 0.0f});
  // Relative, so the 2 is added to the starting y of 1 and the tween ends at 3.
  tweens.DOMoveY(tr, 2.0f, 1.0f).SetRelative();
  int score = 0;
  Color tint = Color::White();
  Vector2 offset{0.0f, 0.0f};
  // The object passed first is the tween's target, while the values live in locals reached through
  // the getter and setter. Those locals must outlive the tweens.
  tweens.To(go, [&] { return score; }, [&](int v) { score = v; }, 100, 1.0f).SetEase(Ease::Linear);
  tweens.To(go, [&] { return tint; }, [&](Color c) { tint = c; }, Color::Clear(), 1.0f).SetEase(Ease::Linear);
  tweens.To(go, [&] { return offset; }, [&](Vector2 v) { offset = v; }, Vector2{-4.0f, 8.0f}, 1.0f).SetEase(Ease::InQuad);
  quarter.Step(2);
  EXPECT_EQ(score, 50);
  EXPECT_FLOAT_EQ(tint.a, 0.5f);
  EXPECT_FLOAT_EQ(tint.r, 0.5f);
  // In-quad at half time is 0.25, and a quarter of 8 is 2.
  EXPECT_FLOAT_EQ(offset.y, 2.0f);
  quarter.Step(2);
  EXPECT_EQ(tr.position().y, 3.0f);
  EXPECT_EQ(score, 100);
  EXPECT_EQ(tint, Color::Clear());
  EXPECT_EQ(offset, (Vector2{-4.0f, 8.0f}));
}

TEST_F(TweenTest, PausePlayRestartAndComplete) {
  int completes = 0;
  Tween tween = tweens.DOMoveX(tr, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  quarter.Step(2);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  // A full second passes while paused, enough to finish the tween if it were still counting time.
  quarter.Step(4);
  EXPECT_FLOAT_EQ(tr.position().x, 0.5f);
  tween.Play();
  quarter.Step();
  EXPECT_FLOAT_EQ(tr.position().x, 0.75f);

  tween.Restart();
  EXPECT_EQ(tr.position().x, 0.0f) << "restart shows the start at once";
  quarter.Step();
  EXPECT_FLOAT_EQ(tr.position().x, 0.25f);

  tween.Complete();
  // Complete applies the end value and runs the callback within the call, with no step in between.
  EXPECT_EQ(tr.position().x, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tween.IsActive());
  // Both calls go to a handle whose tween has finished, and neither brings it back or completes it
  // a second time.
  tween.Restart();
  tween.Complete();
  quarter.Step(4);
  EXPECT_EQ(completes, 1) << "a finished tween stays finished";

  // Completing during the delay still reads the start and lands on the end.
  engine::Transform& other = engine.scene().CreateObject("other").transform();
  other.SetPosition({5.0f, 0.0f, 0.0f});
  std::vector<std::string> calls;
  Tween delayed = tweens.DOMoveX(other, 6.0f, 1.0f).SetDelay(3.0f).OnStart([&] { calls.push_back("start"); }).OnComplete([&] {
    calls.push_back("complete");
  }).OnKill([&] { calls.push_back("kill"); });
  quarter.Step();
  // Passing true finishes the tween before killing it. Although 2.75 s of the delay remain, the
  // start callback still runs first, then complete, then kill.
  delayed.Kill(true);
  EXPECT_EQ(other.position().x, 6.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnesNorRealTimeDelayedCalls) {
  engine::Transform& other = engine.scene().CreateObject("other").transform();
  engine.time().SetTimeScale(0.0f);
  tweens.DOMoveX(tr, 1.0f, 1.0f);
  // SetUpdate(true) puts the tween on unscaled time, which goes on while the time scale is zero.
  tweens.DOMoveX(other, 1.0f, 1.0f).SetUpdate(true);
  bool realTimeCall = false, gameTimeCall = false;
  // Delayed calls use real time by default; the false in the next call selects game time instead.
  tweens.DelayedCall(0.5f, [&] { realTimeCall = true; });
  tweens.DelayedCall(0.5f, [&] { gameTimeCall = true; }, false);
  host.Step(10);
  EXPECT_EQ(tr.position().x, 0.0f);
  EXPECT_EQ(other.position().x, 1.0f);
  EXPECT_TRUE(realTimeCall);
  EXPECT_FALSE(gameTimeCall);

  engine.time().SetTimeScale(2.0f);
  // Three frames at double speed are 0.6 s of game time, which passes the 0.5 s call and leaves
  // the 1 s move unfinished.
  host.Step(3);
  EXPECT_TRUE(gameTimeCall);
  EXPECT_GT(tr.position().x, 0.0f);
}

TEST_F(TweenTest, TransformHelpers) {
  engine::Transform& parent = engine.scene().CreateObject("parent").transform();
  parent.SetPosition({10.0f, 0.0f, 0.0f});
  engine::Transform& child = engine.scene().CreateObject("child", &parent).transform();
  engine::Transform& spinner = engine.scene().CreateObject("spinner").transform();
  engine::Transform& wheel = engine.scene().CreateObject("wheel").transform();
  // From 350 to 10 degrees is 20 degrees through zero, so the halfway rotation is the identity.
  // The long way round would pass through 180.
  spinner.SetEulerAngles({0.0f, 0.0f, 350.0f});

  tweens.DOMove(child, {12.0f, 1.0f, 0.0f}, 1.0f);
  tweens.DOLocalMove(tr, {1.0f, 2.0f, 3.0f}, 1.0f);
  tweens.DOScale(tr, 2.0f, 1.0f);
  tweens.DOScale(parent, Vector3{1.0f, 3.0f, 1.0f}, 1.0f);
  tweens.DORotate(spinner, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
  // A full turn ends where it began, so a shortest-path rotation would not move at all. Being
  // relative, it must stand at 180 degrees halfway.
  tweens.DOLocalRotate(wheel, {0.0f, 0.0f, 360.0f}, 1.0f).SetEase(Ease::Linear).SetRelative();
  quarter.Step(2);
  EXPECT_LT(Quaternion::Angle(spinner.rotation(), Quaternion::Identity()), 0.01f) << "turns through 0, the short way";
  EXPECT_LT(Quaternion::Angle(wheel.localRotation(), Quaternion::Euler(0.0f, 0.0f, 180.0f)), 0.01f)
      << "a relative turn is not shortened";
  quarter.Step(2);
  EXPECT_NEAR(child.position().x, 12.0f, 1e-5f);
  // The parent stays at x = 10 with an x scale of 1, so world 12 is local 2. Its y scale is being
  // tweened at the same time, so a local y check would have to allow for that.
  EXPECT_NEAR(child.localPosition().x, 2.0f, 1e-5f) << "the move is in world space";
  EXPECT_EQ(tr.localPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(tr.localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
  EXPECT_EQ(parent.localScale(), (Vector3{1.0f, 3.0f, 1.0f}));
  EXPECT_LT(Quaternion::Angle(spinner.rotation(), Quaternion::Euler(0.0f, 0.0f, 10.0f)), 0.01f);

  tr.SetLocalPosition({0.0f, 0.0f, 0.0f});
  tweens.DOLocalMoveX(tr, -1.0f, 0.5f);
  tweens.DOLocalMoveY(tr, -2.0f, 0.5f);
  // A world-space helper among local ones. The object has no parent, so its world and local z
  // agree in the check below.
  tweens.DOMoveZ(tr, -3.0f, 0.5f);
  quarter.Step(2);
  // The tweens share one position, so the result holds only if each writes its own axis and keeps
  // what the others wrote.
  EXPECT_EQ(tr.localPosition(), (Vector3{-1.0f, -2.0f, -3.0f})) << "three single-axis tweens at once";
}

TEST_F(TweenTest, WidgetHelpersDriveAnyTypeWithTheMembers) {
  // Checked at compile time: the helpers accept a type for the members it has, not for a base
  // class, and turn down types that lack them.
  static_assert(engine::AlphaTweenable<FakeWidget> && engine::AnchoredPositionTweenable<FakeWidget>);
  static_assert(!engine::AlphaTweenable<engine::Component> && !engine::ValueTweenable<engine::Transform>);
  FakeWidget& w = go.AddComponent<FakeWidget>();
  // Both axes start away from zero, so an axis tween that reset the other one would be noticed.
  w.anchored = {5.0f, 7.0f};
  tweens.DOAnchorPosX(w, -5.0f, 1.0f);
  tweens.DOAnchorPosY(w, 9.0f, 1.0f);
  tweens.DOFade(w, 0.2f, 1.0f);
  tweens.DOFillAmount(w, 1.0f, 1.0f);
  tweens.DOColor(w, Color::Red(), 1.0f);
  tweens.DOValue(w, 30.0f, 1.0f);
  quarter.Step(4);
  EXPECT_EQ(w.anchored, (Vector2{-5.0f, 9.0f}));
  EXPECT_EQ(w.alphaValue, 0.2f);
  EXPECT_EQ(w.fill, 1.0f);
  EXPECT_EQ(w.tint, Color::Red());
  EXPECT_EQ(w.sliderValue, 30.0f);
  tweens.DOAnchorPos(w, {0.0f, 400.0f}, 1.0f).SetEase(Ease::Linear);
  quarter.Step(2);
  // Halfway from (-5, 9) to (0, 400): y is 9 + 391 / 2 = 204.5. The start is where the two axis
  // tweens left the widget.
  EXPECT_EQ(w.anchored, (Vector2{-2.5f, 204.5f}));
}

}  // namespace
