/*
 * Checks a manual clock that moves only on request and a system clock that follows the machine's
 * time and zone. Local times carry their offset from UTC in minutes, so the tests compare whole
 * values with kind and offset. The system clock tests change the TZ variable through a scoped
 * helper, which affects the whole process while it lives.
 */
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

TEST(ClockManual, MovesOnlyWhenToldAndReportsLocalTimeWithItsOffset) {
  // The offset is 540 minutes, so 23:50 UTC reads as 08:50 on the next day.
  ManualClock clock(DateTime(2026, 12, 30, 23, 50, 0, DateTimeKind::Utc), 9 * 60);
  EXPECT_TRUE(clock.UtcNow().IdenticalTo(DateTime(2026, 12, 30, 23, 50, 0, DateTimeKind::Utc)));
  EXPECT_TRUE(clock.Now().IdenticalTo(DateTime(2026, 12, 31, 8, 50, 0, DateTimeKind::Local, 540)));
  EXPECT_EQ(clock.UtcNow(), clock.UtcNow());

  // 600.25 seconds after 23:50:00 is a quarter second past midnight, and 0.25 s is 2,500,000
  // ticks.
  clock.AdvanceSeconds(600.25);
  EXPECT_TRUE(clock.UtcNow().IdenticalTo(DateTime(2026, 12, 31, 0, 0, 0, int64_t{2'500'000}, DateTimeKind::Utc)));

  clock.SetLocalOffsetMinutes(-8 * 60);
  EXPECT_EQ(clock.LocalOffsetMinutes(), -480);
  // Eight hours before 00:00 UTC on the 31st is 16:00 on the 30th, so the day changes with the
  // offset.
  EXPECT_EQ(clock.Now().Day(), 30);
  EXPECT_EQ(clock.Now().Hour(), 16);

  // A local time handed to Set is converted with its own offset.
  clock.Set(DateTime(2027, 1, 1, 9, 0, 0, DateTimeKind::Local, 120));
  EXPECT_TRUE(clock.UtcNow().IdenticalTo(DateTime(2027, 1, 1, 7, 0, 0, DateTimeKind::Utc)));
  EXPECT_EQ(ManualClock().UtcNow().Kind(), DateTimeKind::Utc);
}

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    // The C library takes up a changed TZ reliably only after this call, so it is needed when
    // restoring as well.
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(ClockSystem, ReadsTheSystemTimeAndZone) {
  const SystemClock clock;
  const auto before = std::chrono::system_clock::now();
  const DateTime utc = clock.UtcNow();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  const double unixSeconds = utc.SecondsSince(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  const double expected = std::chrono::duration<double>(before.time_since_epoch()).count();
  EXPECT_NEAR(unixSeconds, expected, 5.0);

  {
    // POSIX zone strings count west as positive: this is UTC+05:30.
    ScopedTimeZone zone("TEST-05:30");
    // The clock was made before the zone changed, so the offset has to be looked up on each call
    // and not remembered from construction.
    EXPECT_EQ(clock.LocalOffsetMinutes(), 330);
    const DateTime local = clock.Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.OffsetMinutes(), 330);
    EXPECT_NEAR(local.ToUniversalTime().SecondsSince(clock.UtcNow()), 0.0, 5.0);
  }
  {
    ScopedTimeZone zone("TEST+08");
    EXPECT_EQ(clock.LocalOffsetMinutes(), -480);
  }
}

}  // namespace
}  // namespace engine
