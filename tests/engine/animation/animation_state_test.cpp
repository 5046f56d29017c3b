#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/log.h"
#include "tests/engine/animation/animation_test_skeleton.h"

namespace animation_test {
namespace {

class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationState state{TestSkeleton(), "Tester"};
  NotificationLog log{state};
};

TEST_F(AnimationStateTest, EventsFireOncePerPassAndAgainOnEveryLoop) {
  auto attack = state.SetAnimation(0, "attack", false);
  ASSERT_TRUE(attack);
  EXPECT_EQ(log.Take(), Lines{});  // nothing until the skeleton updates
  state.Update(0.3f);
  EXPECT_EQ(log.Take(), (Lines{"start attack", "event attack windup"}));
  state.Update(0.2f);  // exactly onto the event
  EXPECT_EQ(log.Take(), (Lines{"event attack fire"}));
  state.Update(0.1f);
  EXPECT_EQ(log.Take(), Lines{});
  state.Update(0.5f);
  EXPECT_EQ(log.Take(), (Lines{"complete attack"}));
  state.Update(2.0f);  // holds its last pose: no repeats
  EXPECT_EQ(log.Take(), Lines{});
  EXPECT_EQ(state.GetCurrent(0), attack);
  EXPECT_FLOAT_EQ(attack->animationTime(), 1.0f);

  state.SetAnimation(0, "run", true);
  state.Update(0.05f);
  EXPECT_EQ(log.Take(), (Lines{"end attack", "start run"}));
  state.Update(1.0f);  // to 1.05 s: two whole loops and a bit, in order
  EXPECT_EQ(log.Take(), (Lines{"event run step", "event run land", "complete run", "event run step", "event run land",
                               "complete run", "event run step"}));
}

TEST_F(AnimationStateTest, EntryListenersHearOnlyTheirEntryAndBeforeTheState) {
  Lines order;
  auto attack = state.SetAnimation(0, "attack", false);
  attack->OnEvent.Subscribe([&](TrackEntry&, const SkeletonEvent& e) {
    order.push_back("entry " + e.name);
    if (e.name == "fire") {
      EXPECT_EQ(e.intValue, 7);
    }
  });
  state.OnEvent.Subscribe([&](TrackEntry&, const SkeletonEvent& e) { order.push_back("state " + e.name); });
  state.Update(0.6f);
  state.SetAnimation(0, "run", true);
  state.Update(0.2f);
  EXPECT_EQ(order, (Lines{"entry windup", "state windup", "entry fire", "state fire", "state step"}));
}

TEST_F(AnimationStateTest, RestoringAPlayPositionNeverRepeatsAnEvent) {
  // Carried over to a fresh entry after the shot: the shot is not fired again.
  auto restored = state.SetAnimation(0, "attack", false);
  restored->SetTrackTime(0.6f);
  state.Update(0.5f);
  EXPECT_EQ(log.Take(), (Lines{"start attack", "complete attack"}));

  // Carried over before the shot: it fires once, at its time.
  state.SetAnimation(0, "attack", false)->SetTrackTime(0.3f);
  state.Update(0.1f);
  EXPECT_EQ(log.Take(), (Lines{"end attack", "start attack"}));
  state.Update(0.2f);
  EXPECT_EQ(log.Take(), (Lines{"event attack fire"}));

  // Jumped back on the same entry: silent until it passes where it had been.
  state.GetCurrent(0)->SetTrackTime(0.1f);
  state.Update(0.55f);  // 0.65: past the shot again, but not past 0.6 reached before
  EXPECT_EQ(log.Take(), Lines{});
  state.Update(0.4f);
  EXPECT_EQ(log.Take(), (Lines{"complete attack"}));

  // The same for a looping entry: its earlier passes are not replayed.
  auto run = state.SetAnimation(0, "run", true);
  state.Update(0.45f);  // one loop done
  log.Take();
  run->SetTrackTime(0.05f);
  state.Update(0.4f);  // back to 0.45
  EXPECT_EQ(log.Take(), Lines{});
  state.Update(0.4f);  // 0.85: on into the second loop
  EXPECT_EQ(log.Take(), (Lines{"event run step", "event run land", "complete run"}));
}

TEST_F(AnimationStateTest, QueuedEntriesTakeOverWithCompleteThenEndThenStart) {
  state.SetAnimation(0, "attack", false);
  auto idle = state.AddAnimation(0, "idle", true, 0.0f);  // after the attack ends
  ASSERT_TRUE(idle);
  EXPECT_FLOAT_EQ(idle->delay(), 1.0f);
  state.Update(1.2f);
  EXPECT_EQ(log.Take(), (Lines{"start attack", "event attack windup", "event attack fire", "complete attack",
                               "end attack", "start idle"}));
  EXPECT_EQ(state.GetCurrent(0), idle);
  EXPECT_NEAR(idle->trackTime(), 0.2f, 1e-5f);
}

TEST_F(AnimationStateTest, AddAnimationDelays) {
  // A positive delay counts from the start of the entry before it.
  state.SetAnimation(0, "run", true);
  state.AddAnimation(0, "attack", false, 0.3f);
  state.Update(0.25f);
  EXPECT_EQ(log.Take(), (Lines{"start run", "event run step"}));
  state.Update(0.1f);
  EXPECT_EQ(log.Take(), (Lines{"end run", "start attack", "event attack windup"}));
  EXPECT_NEAR(state.GetCurrent(0)->trackTime(), 0.05f, 1e-5f);

  // No delay after a looping entry: at the end of the loop it is in.
  state.SetAnimation(1, "run", true);
  state.Update(0.25f);
  log.Take();
  auto after = state.AddAnimation(1, "idle", false, 0.0f);
  EXPECT_FLOAT_EQ(after->delay(), 0.4f);

  // On an empty track the delay postpones the start of play.
  auto delayed = state.AddAnimation(2, "attack", false, 0.5f);
  state.Update(0.3f);
  Lines got = log.Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "event attack windup"), 0);
  EXPECT_FLOAT_EQ(delayed->trackTime(), 0.0f);
  state.Update(0.3f);
  got = log.Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "event attack windup"), 1);
  EXPECT_NEAR(delayed->trackTime(), 0.1f, 1e-5f);
}

TEST_F(AnimationStateTest, ReplacementsClearsAndTheEmptyAnimation) {
  state.SetAnimation(0, "attack", false);
  state.SetAnimation(0, "idle", true);  // replaced before it ever started: no start, no end
  state.Update(0.1f);
  EXPECT_EQ(log.Take(), (Lines{"start idle"}));

  auto empty = state.SetEmptyAnimation(0, 0.2f);
  EXPECT_EQ(empty->animationName(), "<empty>");
  state.Update(0.1f);
  EXPECT_EQ(log.Take(), (Lines{"end idle", "start <empty>"}));
  state.Update(0.15f);
  EXPECT_EQ(log.Take(), (Lines{"complete <empty>"}));

  state.ClearTrack(0);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  state.Update(0.1f);
  EXPECT_EQ(log.Take(), (Lines{"end <empty>"}));
}

TEST_F(AnimationStateTest, AListenerMayChangeTheAnimationWhileItIsNotified) {
  // As the home screen does: when the hit completes, go back to idle.
  state.OnComplete.Subscribe([&](TrackEntry& e) {
    if (e.animationName() == "attack") state.SetAnimation(0, "idle", true);
  });
  state.SetAnimation(0, "attack", false);
  state.Update(1.5f);
  EXPECT_EQ(log.Take(), (Lines{"start attack", "event attack windup", "event attack fire", "complete attack",
                               "end attack"}));
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "idle");
  state.Update(0.1f);
  EXPECT_EQ(log.Take(), (Lines{"start idle"}));
}

TEST_F(AnimationStateTest, AFailingListenerIsLoggedAndTheSkeletonGoesOn) {
  state.OnEvent.Subscribe([](TrackEntry&, const SkeletonEvent& e) {
    if (e.name == "windup") throw std::runtime_error("no arrows");
  });
  state.SetAnimation(0, "attack", false);
  engine::LogCapture logs;
  state.Update(0.1f);
  EXPECT_TRUE(logs.ContainsError("a listener of 'attack' failed: no arrows"));
  log.Take();
  state.Update(0.5f);
  EXPECT_EQ(log.Take(), (Lines{"event attack fire"}));
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
  state.timeScale = 2.0f;
  auto attack = state.SetAnimation(0, "attack", false);
  attack->timeScale = 0.25f;
  state.Update(0.5f);
  EXPECT_FLOAT_EQ(attack->trackTime(), 0.25f);
}

TEST_F(AnimationStateTest, AMissingNameOrTrackIsLoggedOnceAndKeepsWhatPlays) {
  auto attack = state.SetAnimation(0, "attack", false);
  engine::LogCapture logs;
  EXPECT_EQ(state.SetAnimation(0, "atack", true), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "atack", true, 0.0f), nullptr);
  EXPECT_EQ(state.GetCurrent(0), attack);
  EXPECT_EQ(attack->next(), nullptr);
  int errors = 0;
  for (const auto& r : logs.Records())
    if (r.level == engine::LogLevel::Error && r.message.find("'atack'") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(logs.ContainsError("skeleton 'tester'"));

  EXPECT_EQ(state.SetAnimation(AnimationState::kMaxTracks, "attack", false), nullptr);
  EXPECT_EQ(state.SetAnimation(-1, "attack", false), nullptr);
  EXPECT_TRUE(logs.ContainsError("track -1"));
}

// One update of a looping entry fires at most 65 passes (the last 64 and the one it ends in),
// also where the pass number is past what a float counts in steps of one: a very short loop
// from a data file, or a long loop restored far along.
TEST(AnimationStateLoopCap, AnUpdateOverManyPassesEndsAndFiresAtMostTheLastPasses) {
  struct Case {
    const char* what;
    float duration;
    float restoredAt;  // 0: played from the start
    float update;
    int minCompletes;
  };
  const Case cases[] = {
      {"a 0.4 s loop caught up over 400 s", 0.4f, 0.0f, 400.0f, 64},
      {"a 1 ns loop for one 50 ms frame", 1e-9f, 0.0f, 0.05f, 1},
      {"a 0.4 s loop restored at 10^7 s", 0.4f, 1e7f, 1.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SkeletonData d;
    d.name = "ticker";
    SkeletonAnimationData tick{"tick", c.duration, FigurePose::Idle, {}};
    tick.events.push_back({"tock", 0.0f, {}, {}, {}});
    d.animations = {tick};
    d.skins = {SkeletonSkin{"plain", {}, {}, {}, {}, {}, {}, {}, {}}};
    d.defaultSkin = "plain";
    AnimationState state{std::make_shared<const SkeletonData>(std::move(d)), "Ticker"};
    NotificationLog log{state};
    auto entry = state.SetAnimation(0, "tick", true);
    ASSERT_TRUE(entry);
    if (c.restoredAt > 0.0f) entry->SetTrackTime(c.restoredAt);
    state.Update(c.update);
    int completes = 0, events = 0;
    for (const std::string& line : log.Take()) {
      completes += line == "complete tick" ? 1 : 0;
      events += line == "event tick tock" ? 1 : 0;
    }
    EXPECT_GE(completes, c.minCompletes);
    EXPECT_LE(completes, 65);
    EXPECT_LE(events, 65);
    EXPECT_EQ(state.GetCurrent(0), entry);
  }
}

}  // namespace
}  // namespace animation_test
