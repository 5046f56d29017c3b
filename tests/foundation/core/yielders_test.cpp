#include "foundation/core/yielders.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/headless_host.h"

namespace {

TEST(FoundationYielders, WaitsAreCachedPerDuration) {
  const SecondsWait& half = Yielders::Get(0.5f);
  EXPECT_EQ(&Yielders::Get(0.5f), &half);
  EXPECT_NE(&Yielders::Get(0.25f), &half);
  EXPECT_EQ(Yielders::Get(0.25f).seconds(), 0.25f);
  EXPECT_EQ(&Yielders::EndOfFrame(), &Yielders::EndOfFrame());
  EXPECT_EQ(&Yielders::FixedUpdate(), &Yielders::FixedUpdate());
}

// Waits on one cached object in a loop: each wait runs from the moment it is awaited.
class Ticker : public engine::Component {
 public:
  std::vector<double> ticks;
  engine::Routine Run() {
    for (int i = 0; i < 3; ++i) {
      co_await Yielders::Get(0.5f);
      ticks.push_back(engine().time().time());
    }
    co_await Yielders::EndOfFrame();
    co_await Yielders::FixedUpdate();
    ticks.push_back(-1.0);
  }

 protected:
  void Start() override { StartRoutine(Run()); }
};

TEST(FoundationYielders, OneCachedWaitServesARoutineAgainAndAgain) {
  engine::Engine engine;
  engine::HeadlessHost host(engine, 0.1f);
  auto& ticker = engine.scene().CreateObject("Ticker").AddComponent<Ticker>();
  host.AdvanceSeconds(2.0f);
  ASSERT_EQ(ticker.ticks.size(), 4u);
  // Started at the first frame (t = 0.1); each wait is half a second of scaled time after the last.
  EXPECT_NEAR(ticker.ticks[0], 0.6, 1e-6);
  EXPECT_NEAR(ticker.ticks[1], 1.1, 1e-6);
  EXPECT_NEAR(ticker.ticks[2], 1.6, 1e-6);
  EXPECT_EQ(ticker.ticks[3], -1.0);
}

}  // namespace
