/*
 * Checks how tweens end early: by losing their target, by being killed, or by throwing. Watched
 * attaches counters to a tween, and the tests compare them after stepping. The counters separate
 * two kinds of ending: a kill runs the kill callback, whereas a destroyed target ends the tween
 * with no further callback. The same distinction is followed through sequences, where a part can
 * go while the rest plays on, or a bound sequence takes its parts with it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using engine::Ease;
using engine::Tween;
using tween_test::FakeWidget;

class TweenLifetimeTest : public tween_test::TweenFixture {
 protected:
  struct Calls {
    int updates = 0, completes = 0, kills = 0;
  };
  // The callbacks hold a reference to the counters, so these must live as long as the tween can
  // still run. Several tweens may share one set, and their counts then add up.
  Tween Watched(Tween tween, Calls& calls) {
    return tween.OnUpdate([&calls] { ++calls.updates; })
        .OnComplete([&calls] { ++calls.completes; })
        .OnKill([&calls] { ++calls.kills; });
  }
};

TEST_F(TweenLifetimeTest, ATweenWhoseTargetIsDestroyedStopsWithoutAnyCallback) {
  Calls moveCalls, fadeCalls;
  Tween move = Watched(tweens.DOMoveX(tr, 5.0f, 1.0f), moveCalls);
  // The widget sits on an object of its own, so destroying the first object does not touch it and
  // its loss is tested separately.
  FakeWidget& widget = engine.scene().CreateObject("label").AddComponent<FakeWidget>();
  Tween fade = Watched(tweens.DOFade(widget, 0.0f, 1.0f), fadeCalls);
  host.Step(3);
  engine.scene().Destroy(go);
  engine.scene().Destroy(widget);  // the component alone; its object lives on
  host.Step(20);
  // Three frames ran before the targets went, and the twenty after them add nothing.
  EXPECT_EQ(moveCalls.updates, 3);
  EXPECT_EQ(moveCalls.completes + moveCalls.kills, 0);
  EXPECT_EQ(fadeCalls.updates, 3);
  EXPECT_EQ(fadeCalls.completes + fadeCalls.kills, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, AnObjectDestroyedInItsOwnUpdateIsNotTouchedByItsTweenThatFrame) {
  struct SelfDestruct : engine::Component {
    int framesLeft = 3;
    void Update() override {
      // The counter goes 2, 1, 0, so the object is destroyed in the third frame, after two tween
      // updates.
      if (--framesLeft == 0) scene().Destroy(gameObject());
    }
  };
  go.AddComponent<SelfDestruct>();
  Calls calls;
  Watched(tweens.DOMoveX(tr, 5.0f, 1.0f), calls);
  host.Step(6);
  EXPECT_EQ(calls.updates, 2) << "the third frame's update destroyed it before the tweens ran";
  EXPECT_EQ(calls.completes + calls.kills, 0);
}

TEST_F(TweenLifetimeTest, ASequenceGoesOnWhenOneOfItsTweensLosesItsTarget) {
  engine::GameObject& doomed = engine.scene().CreateObject("doomed");
  Calls doomedCalls;
  int sequenceCompletes = 0;
  auto seq = tweens.CreateSequence();
  seq.Append(Watched(tweens.DOMoveX(doomed.transform(), 1.0f, 1.0f), doomedCalls))
      .Join(tweens.DOMoveY(tr, 1.0f, 1.0f))
      .OnComplete([&] { ++sequenceCompletes; });
  quarter.Step(2);
  engine.scene().Destroy(doomed);
  // This brings the sequence to 1.25 s, past its 1 s end. The joined tween finishes and the
  // sequence still reports completion, although its first tween was lost halfway.
  quarter.Step(3);
  EXPECT_EQ(tr.position().y, 1.0f);
  EXPECT_EQ(sequenceCompletes, 1);
  EXPECT_EQ(doomedCalls.updates, 2);
  EXPECT_EQ(doomedCalls.completes + doomedCalls.kills, 0);

  // A sequence bound to a target dies with it, and takes its tweens along silently.
  engine::GameObject& owner = engine.scene().CreateObject("owner");
  Calls innerCalls;
  auto bound = tweens.CreateSequence();
  Tween inner = Watched(tweens.DOMoveX(owner.transform(), 1.0f, 1.0f), innerCalls);
  // SetTarget ties the life of the sequence itself to the object. Without it the sequence would go
  // on after losing a tween, as in the first half of this test.
  bound.Append(inner).SetTarget(owner).OnComplete([&] { ++sequenceCompletes; });
  quarter.Step();
  engine.scene().Destroy(owner);
  quarter.Step(6);
  // Both sequences count into the same variable, so staying at 1 means the bound one did not
  // complete.
  EXPECT_EQ(sequenceCompletes, 1);
  EXPECT_EQ(innerCalls.updates, 1);
  EXPECT_EQ(innerCalls.completes + innerCalls.kills, 0);
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenLifetimeTest, KillTweensOfKillsThatTargetsTweensOnlyAndKillAllTheRest) {
  engine::GameObject& other = engine.scene().CreateObject("other");
  Calls onTransform, onObject, onOther, nested;
  Watched(tweens.DOMoveX(tr, 5.0f, 5.0f), onTransform);
  Watched(tweens.DOScale(tr, 2.0f, 5.0f), onTransform);
  // The target passed here is the object, which decides what can kill the tween. The getter and
  // setter do nothing of note because only the callbacks are counted.
  Watched(tweens.To(go, [] { return 0.0f; }, [](float) {}, 1.0f, 5.0f), onObject);
  Watched(tweens.DOMoveX(other.transform(), 5.0f, 5.0f), onOther);
  auto seq = tweens.CreateSequence();
  seq.Append(Watched(tweens.DOMoveY(tr, 5.0f, 5.0f), nested)).Join(tweens.DOMoveY(other.transform(), 5.0f, 5.0f));
  host.Step(2);

  // Tweens are matched by the exact target they were made for, and the search reaches into
  // sequences.
  EXPECT_EQ(tweens.KillTweensOf(tr), 3) << "the transform's two tweens and the one inside the sequence";
  EXPECT_EQ(onTransform.kills, 2);
  EXPECT_EQ(nested.kills, 1);
  const float yBefore = tr.position().y;
  host.Step(2);
  EXPECT_EQ(onTransform.updates, 4) << "two each, before the kill";
  EXPECT_EQ(tr.position().y, yBefore) << "the sequence no longer moves the killed tween";
  EXPECT_EQ(onObject.updates, 4) << "a tween on the object is not a tween on its transform";
  EXPECT_EQ(onOther.updates, 4);

  // The sequence counts as one, and its remaining inner tween is not counted separately.
  EXPECT_EQ(tweens.KillAll(), 3) << "the object's, the other's and the sequence";
  host.Step(60);
  // Four updates each from before KillAll. The 60 frames last 6 s, longer than the 5 s tweens, so
  // a survivor would have completed.
  EXPECT_EQ(onObject.updates + onOther.updates, 8);
  EXPECT_EQ(onObject.completes + onOther.completes + nested.completes + onTransform.completes, 0);
  EXPECT_EQ(onObject.kills + onOther.kills, 2);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_EQ(tweens.KillAll(), 0);
}

TEST_F(TweenLifetimeTest, KillFromInsideItsOwnCallbacksIsSafe) {
  struct Case {
    const char* killIn;
    int updates;
    int completes;
  };
  // The tween needs four quarter-second frames. Killed at the start it gets no update, and killed
  // in the third update it stops there. The last two cases run to the end, where a kill from
  // inside the complete or kill callback must not run either one again.
  const Case cases[] = {{"start", 0, 0}, {"update", 3, 0}, {"complete", 4, 1}, {"kill", 4, 1}};
  for (const Case& c : cases) {
    // Declared ahead of the assignment so that the callbacks can capture the handle by reference.
    // They first run while stepping, when it has been filled in.
    Tween tween;
    Calls calls;
    const std::string where = c.killIn;
    tween = tweens.DOMoveX(tr, 1.0f, 1.0f)
                .OnStart([&] {
                  if (where == "start") tween.Kill();
                })
                .OnUpdate([&] {
                  if (++calls.updates == 3 && where == "update") tween.Kill();
                })
                .OnComplete([&] {
                  ++calls.completes;
                  if (where == "complete") tween.Kill(true);
                })
                .OnKill([&] {
                  ++calls.kills;
                  if (where == "kill") tween.Kill();
                });
    quarter.Step(8);
    EXPECT_EQ(calls.updates, c.updates) << c.killIn;
    EXPECT_EQ(calls.completes, c.completes) << c.killIn;
    EXPECT_EQ(calls.kills, 1) << c.killIn;
    EXPECT_FALSE(tween.IsActive());
  }

  // KillAll from one tween's callback: the tweens after it in the same frame do not run again.
  Calls later;
  // Made before the watched tween and due in the very first frame, so it kills that tween before
  // its first update.
  tweens.DelayedCall(0.25f, [&] { tweens.KillAll(); });
  Watched(tweens.DOMoveY(tr, 1.0f, 1.0f), later);
  quarter.Step(4);
  EXPECT_EQ(later.updates, 0);
  EXPECT_EQ(later.kills, 1);
}

TEST_F(TweenLifetimeTest, ExceptionsAreLoggedAndTheFrameGoesOn) {
  engine::LogCapture log;
  int completes = 0;
  // The callback throws in both of the tween's frames, and the tween still reaches its completion.
  tweens.DOMoveX(tr, 1.0f, 0.5f).OnUpdate([] { throw std::runtime_error("bad update"); }).OnComplete([&] {
    ++completes;
  });
  Tween broken = tweens.To(go, [] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 0.5f);
  engine::Transform& other = engine.scene().CreateObject("other").transform();
  // Made after the two that throw, so reaching its end shows that the exceptions did not cut the
  // frame short.
  tweens.DOMoveX(other, 1.0f, 0.5f);
  quarter.Step(3);
  EXPECT_TRUE(log.ContainsError("bad update"));
  EXPECT_EQ(completes, 1) << "a throwing callback does not stop its tween";
  EXPECT_TRUE(log.ContainsError("bad setter"));
  EXPECT_FALSE(broken.IsActive()) << "a throwing setter would throw every frame";
  EXPECT_EQ(other.position().x, 1.0f);
}

}  // namespace
