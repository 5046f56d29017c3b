/*
 * Builds sequences of tweens, intervals and callbacks and checks what runs at which time. Marks
 * write a name and the game time into a shared event list, so one comparison covers both order and
 * timing. Most tests step by 0.25 s, which floats add up without error, so the printed times can
 * be compared as text. Besides plain timelines the tests cover loops, nesting, jumping to the end,
 * and additions that a sequence refuses.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;

class TweenSequenceTest : public tween_test::TweenFixture {
 protected:
  std::vector<std::string> events;
  // Records "<name>@<game time>".
  std::function<void()> Mark(const char* name) {
    // The pointer is captured, not the text, so the name must outlive the tween: pass a literal or
    // something from Keep. The time is read when the callback runs, not when the mark is made.
    return [this, name] {
      char text[64];
      std::snprintf(text, sizeof text, "%s@%.2f", name, engine.time().time());
      events.push_back(text);
    };
  }
  Tween Named(Tween tween, const char* name) {
    std::string start = std::string(name) + ".start", complete = std::string(name) + ".complete";
    // The two strings are locals and are gone before the callbacks run, hence Keep. Linear easing
    // makes halfway in time halfway in value.
    return tween.SetEase(Ease::Linear).OnStart(Mark(Keep(start))).OnComplete(Mark(Keep(complete)));
  }
  const char* Keep(std::string s) { return names_.emplace_back(std::move(s)).c_str(); }

 private:
  // A deque leaves its elements in place when it grows at the end. A vector would move them, and a
  // short string may store its characters inside itself, so pointers handed out earlier would
  // dangle.
  std::deque<std::string> names_;
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalsAndCallbacksRunOnTheirTimeline) {
  engine::Transform& b = engine.scene().CreateObject("b").transform();
  Sequence seq = tweens.CreateSequence();
  seq.Append(Named(tweens.DOMoveX(tr, 1.0f, 1.0f), "A"))   // 0 .. 1
      .Join(Named(tweens.DOMoveY(tr, 2.0f, 1.0f), "B"))    // 0 .. 1
      .AppendInterval(0.5f)                                  // to 1.5
      .AppendCallback(Mark("cb"))                            // 1.5
      .Append(Named(tweens.DOMoveZ(tr, 1.0f, 0.5f), "C"))  // 1.5 .. 2
      .Insert(0.25f, Named(tweens.DOScale(b, 2.0f, 0.5f), "D"))
      .InsertCallback(1.0f, Mark("at1"))
      .PrependInterval(0.5f)  // everything half a second later
      .OnComplete(Mark("sequence.complete"));
  // The appended parts end at 2.0 s, and the interval put in front adds 0.5 s. D, inserted at
  // 0.25, therefore runs from 0.75 to 1.25.
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  EXPECT_EQ(tweens.ActiveCount(), 1u) << "the tweens inside are driven by the sequence";

  // A and B began at 0.5 and are halfway. D began at 0.75 and is also halfway, which takes the
  // scale from 1 to 1.5.
  quarter.Step(4);  // 1.0 s
  EXPECT_FLOAT_EQ(tr.position().x, 0.5f);
  EXPECT_FLOAT_EQ(tr.position().y, 1.0f);
  EXPECT_FLOAT_EQ(b.localScale().x, 1.5f);
  quarter.Step(6);
  EXPECT_EQ(tr.position(), (engine::Vector3{1.0f, 2.0f, 1.0f}));
  EXPECT_EQ(b.localScale().x, 2.0f);
  // Entries that share a time run in the order they were added: at 1.50 the ends of A and B come
  // before "at1", and at 2.00 "cb" comes before the start of C.
  EXPECT_EQ(events, (std::vector<std::string>{"A.start@0.50", "B.start@0.50", "D.start@0.75", "D.complete@1.25",
                                              "A.complete@1.50", "B.complete@1.50", "at1@1.50", "cb@2.00",
                                              "C.start@2.00", "C.complete@2.50", "sequence.complete@2.50"}));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, RestartLoopsRunTheTimelineAgainAndYoyoLoopsPlayItBack) {
  int restartCalls = 0, yoyoCalls = 0, completes = 0;
  engine::Transform& b = engine.scene().CreateObject("b").transform();
  tweens.CreateSequence()
      .Append(tweens.DOMoveX(tr, 1.0f, 1.0f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++restartCalls; })
      .SetLoops(2, LoopType::Restart)
      .OnComplete([&] { ++completes; });
  tweens.CreateSequence()
      .Append(tweens.DOMoveX(b, 1.0f, 1.0f).SetEase(Ease::Linear))
      .InsertCallback(0.5f, [&] { ++yoyoCalls; })
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completes; });
  // 1.25 s is a quarter into the second loop: the restarted move is back at 0.25, and the yoyo one
  // is returning from 1 and stands at 0.75. It passes its callback again at 1.5 s.
  quarter.Step(5);
  EXPECT_FLOAT_EQ(tr.position().x, 0.25f);
  EXPECT_EQ(restartCalls, 1);
  EXPECT_FLOAT_EQ(b.position().x, 0.75f);
  EXPECT_EQ(yoyoCalls, 1);
  quarter.Step(3);
  EXPECT_EQ(tr.position().x, 1.0f);
  EXPECT_EQ(restartCalls, 2);
  EXPECT_EQ(b.position().x, 0.0f);
  EXPECT_EQ(yoyoCalls, 2) << "passed once each way";
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenSequenceTest, NestedSequencesAndADelayedCallInsideOne) {
  // A banner: rises for 4.5 s, fades from 0.2 s, and hides itself 1.9 s in.
  tween_test::FakeWidget& banner = go.AddComponent<tween_test::FakeWidget>();
  bool hidden = false;
  Sequence rise = tweens.CreateSequence();
  rise.Append(tweens.DOAnchorPos(banner, {0.0f, 400.0f}, 4.5f))
      .Insert(0.2f, tweens.DOFade(banner, 0.2f, 1.5f))
      .Insert(0.1f, tweens.DelayedCall(1.8f, [&] { hidden = true; }, true));
  // The call sits at 0.1 + 1.8 = 1.9 s, so 18 frames of 0.1 s stop just short of it and the next
  // one reaches it.
  host.Step(18);
  EXPECT_FALSE(hidden);
  host.Step();
  EXPECT_TRUE(hidden);
  rise.Pause();
  host.Step(10);
  EXPECT_LT(banner.anchored.y, 400.0f);

  Sequence inner = tweens.CreateSequence();
  inner.Append(Named(tweens.DOMoveX(tr, 1.0f, 0.5f), "inner.move")).AppendCallback(Mark("inner.end"));
  tweens.CreateSequence().AppendInterval(0.5f).Append(inner).OnComplete(Mark("outer.complete"));
  events.clear();
  // The clock has already run through the banner part, so the expected time is counted from here:
  // 0.5 s of interval plus the inner 0.5 s.
  const double t0 = engine.time().time();
  quarter.Step(4);
  EXPECT_EQ(tr.position().x, 1.0f);
  // Fatal on a mismatch, because the lines below index into the list.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].substr(0, 16), "inner.move.start");
  EXPECT_EQ(events[2].substr(0, 9), "inner.end");
  EXPECT_EQ(events[3].substr(0, 14), "outer.complete");
  char expectedEnd[32];
  std::snprintf(expectedEnd, sizeof expectedEnd, "inner.end@%.2f", t0 + 1.0);
  EXPECT_EQ(events[2], expectedEnd);
}

TEST_F(TweenSequenceTest, CompleteRunsTheRestOfTheTimelineInOrder) {
  Sequence seq = tweens.CreateSequence();
  seq.Append(Named(tweens.DOMoveX(tr, 3.0f, 3.0f), "move"))
      .InsertCallback(2.0f, Mark("two"))
      .Insert(1.0f, Named(tweens.DOMoveY(tr, 1.0f, 0.5f), "hop"))
      .InsertCallback(0.5f, Mark("half"))
      .OnComplete(Mark("done"));
  quarter.Step();
  seq.Complete();
  EXPECT_EQ(tr.position(), (engine::Vector3{3.0f, 1.0f, 0.0f}));
  // The entries keep the order of their timeline positions (0, 0.5, 1, 1.5, 2, 3), yet carry the
  // same 0.25 stamp because Complete does not advance the clock.
  EXPECT_EQ(events, (std::vector<std::string>{"move.start@0.25", "half@0.25", "hop.start@0.25", "hop.complete@0.25",
                                              "two@0.25", "move.complete@0.25", "done@0.25"}))
      << "what the jump passes runs in time order";
  // Five more seconds would cover the whole 3 s timeline, so anything replayed would show up in
  // the count.
  quarter.Step(20);
  EXPECT_EQ(events.size(), 7u);
}

TEST_F(TweenSequenceTest, WhatCannotGoInIsRefusedLoudly) {
  engine::LogCapture log;
  Tween running = tweens.DOMoveX(tr, 1.0f, 1.0f);
  // One frame is enough to make this tween count as started. The next one is made after the step
  // and is still free to be added.
  quarter.Step();
  Tween fresh = tweens.DOMoveY(tr, 1.0f, 1.0f);
  Sequence seq = tweens.CreateSequence();
  seq.Append(running).Append(fresh).Append(fresh);
  EXPECT_TRUE(log.ContainsError("already started playing"));
  EXPECT_TRUE(log.ContainsError("already in a sequence"));
  // Just one of the three appends took effect; a refused tween adds no time to the sequence.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);

  fresh.Pause();
  EXPECT_TRUE(log.ContainsError("Pause on a tween inside a sequence"));
  quarter.Step(2);
  EXPECT_FLOAT_EQ(fresh.Elapsed(), 0.5f) << "the sequence drives it, paused or not";
  seq.AppendInterval(1.0f);
  EXPECT_TRUE(log.ContainsError("AppendInterval: ignored, the sequence has already started"));
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
}

}  // namespace
