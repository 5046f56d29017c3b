/*
 * Drives coroutines by hand and checks when they start, resume and end. A headless host advances
 * the engine in fixed steps, so waits can be counted in frames, while a shared log or captured
 * locals record how far a body got. A routine is started on a component, runs to its first wait
 * inside StartRoutine, and moves on as the host steps. The last test posts work from a second
 * thread to the engine's main-thread queue.
 */
#include "engine/time/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"

namespace {

using engine::Routine;

struct Owner : engine::Component {};

class RoutineTest : public ::testing::Test {
 protected:
  // Declaration order matters here: members are initialised top to bottom, and the host, object
  // and component below are all built from this engine.
  engine::Engine engine;
  engine::HeadlessHost host{engine, 0.1f};
  engine::GameObject& go = engine.scene().CreateObject("owner");
  Owner& owner = go.AddComponent<Owner>();
  std::vector<std::string> log;

  Routine Steps() {
    log.push_back("begin");
    co_await engine::NextFrame();
    log.push_back("frame");
    co_await engine::WaitForSeconds(0.25f);
    log.push_back("seconds");
  }
};

// The 0.25 s wait starts in the first frame, so at 0.1 s a frame it stands at 0.2 s after two more
// steps and is passed by the third.
TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenResumesOnLaterFrames) {
  owner.StartRoutine(Steps());
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  host.Step();
  EXPECT_EQ(log.back(), "frame");
  host.Step(2);  // 0.2 s of the 0.25 s
  EXPECT_EQ(log.back(), "frame");
  host.Step();
  EXPECT_EQ(log.back(), "seconds");
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
  // The closure is a named local because a lambda coroutine reads its captures from the closure
  // object, not from its own frame. It has to outlive the last resume.
  auto outer = [this]() -> Routine {
    co_await Steps();
    log.push_back("after");
  };
  owner.StartRoutine(outer());
  host.Step(5);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "seconds", "after"}));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyedAndDoesNotComeBack) {
  owner.StartRoutine(Steps());
  go.SetActive(false);
  // Switching the object back on before any step shows that the routine was ended, not held.
  go.SetActive(true);
  host.Step(10);
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));

  log.clear();
  owner.StartRoutine(Steps());
  engine.scene().Destroy(go);
  host.Step(10);
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingItsOwnObjectFromInsideStopsItAtItsNextWait) {
  auto selfStop = [this]() -> Routine {
    // This runs inside StartRoutine, before the first wait, so the object is already inactive when
    // the routine suspends.
    go.SetActive(false);
    log.push_back("still runs to the wait");
    co_await engine::NextFrame();
    log.push_back("never");
  };
  owner.StartRoutine(selfStop());
  go.SetActive(true);
  host.Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"still runs to the wait"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotUnscaledOnes) {
  bool scaled = false, unscaled = false;
  auto waitScaled = [&]() -> Routine {
    co_await engine::WaitForSeconds(0.3f);
    scaled = true;
  };
  auto waitUnscaled = [&]() -> Routine {
    co_await engine::WaitForSecondsRealtime(0.3f);
    unscaled = true;
  };
  engine.time().SetTimeScale(0.0f);
  owner.StartRoutine(waitScaled());
  owner.StartRoutine(waitUnscaled());
  host.Step(10);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(unscaled);
  engine.time().SetTimeScale(1.0f);
  // 0.4 s clears the 0.3 s wait with a frame to spare. The scaled wait was held at zero scale, not
  // dropped.
  host.Step(4);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, WaitUntilEndOfFrameAndFixedStepResumeInTheirPhases) {
  int counter = 0;
  std::vector<std::string> order;
  auto until = [&]() -> Routine {
    co_await engine::WaitUntil([&] { return counter >= 3; });
    order.push_back("until");
  };
  auto endOfFrame = [&]() -> Routine {
    co_await engine::WaitForEndOfFrame();
    order.push_back("end of frame");
  };
  auto fixed = [&]() -> Routine {
    co_await engine::WaitForFixedUpdate();
    order.push_back("fixed");
  };
  owner.StartRoutine(until());
  owner.StartRoutine(endOfFrame());
  EXPECT_TRUE(order.empty());
  host.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"end of frame"}));
  owner.StartRoutine(fixed());
  // Set between the steps, so the predicate was still false throughout the first one.
  counter = 3;
  host.Step();  // 0.1 s holds several physics steps
  // "fixed" comes first although "until" was started earlier: the phase decides the order, not the
  // start.
  EXPECT_EQ(order, (std::vector<std::string>{"end of frame", "fixed", "until"}));
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  engine::LogCapture capture;
  auto thrower = []() -> Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("bad step");
  };
  owner.StartRoutine(thrower());
  // Started after the thrower, so it must still be resumed once the other one has thrown.
  owner.StartRoutine(Steps());
  host.Step(5);
  EXPECT_TRUE(capture.ContainsError("bad step"));
  EXPECT_EQ(log.back(), "seconds");
}

TEST_F(RoutineTest, StopRoutineAndStartOnInactiveObject) {
  auto id = owner.StartRoutine(Steps());
  EXPECT_TRUE(engine.routines().IsRunning(id));
  owner.StopRoutine(id);
  host.Step(5);
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  engine::LogCapture capture;
  go.SetActive(false);
  // An id of 0 means that no routine was started.
  EXPECT_EQ(owner.StartRoutine(Steps()), 0u);
  EXPECT_TRUE(capture.ContainsError("inactive"));
}

TEST(MainThreadQueueTest, WorkFromOtherThreadsRunsOnTheNextFrame) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  int ran = 0;
  std::thread worker([&] { engine.mainThread().Post([&] { ++ran; }); });
  // Joining first guarantees the work is already queued, so the 0 below shows that Post did not
  // run it on the worker.
  worker.join();
  EXPECT_EQ(ran, 0);
  host.Step();
  EXPECT_EQ(ran, 1);
}

}  // namespace
