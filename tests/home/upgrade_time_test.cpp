// The upgrade's time rules and the cost label, as tables.
#include <gtest/gtest.h>

#include "engine/time/date_time.h"
#include "foundation/data/game_config.h"
#include "home/cost_label.h"
#include "home/upgrade_time.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(UpgradeTime, TheCountdownShowsWholeHoursUnwrappedAndNeverBelowZero) {
  const struct {
    int64_t seconds;
    const char* shown;
  } cases[] = {{43200, "12:00:00"}, {172800, "48:00:00"}, {3661, "01:01:01"}, {59, "00:00:59"},
               {0, "00:00:00"},     {-5, "00:00:00"},     {-3600, "00:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(FormatCountdown(c.seconds), c.shown) << c.seconds;
}

TEST(UpgradeTime, ADelayInDaysBecomesWholeSeconds) {
  StaticEnemyData row;
  for (auto [days, seconds] : {std::pair{0.5f, int64_t{43200}}, {2.0f, int64_t{172800}}, {0.0007f, int64_t{60}}}) {
    row.delayTime = days;
    EXPECT_EQ(row.DelayTime(), seconds) << days;
  }
}

// One instant written with different offsets or kinds is one end; a value without an offset is
// taken as local time of the zone the game runs in now.
TEST(UpgradeTime, TheStoredEndIsAnInstantWhateverOffsetItWasWrittenWith) {
  const DateTime utc(2026, 3, 29, 1, 30, 0, DateTimeKind::Utc);
  const struct {
    const char* stored;
    int offsetNow;
  } cases[] = {
      {"2026-03-29T02:30:00+01:00", 60},   // written before a daylight-saving change...
      {"2026-03-29T02:30:00+01:00", 120},  // ...and read after it
      {"2026-03-29T03:30:00+02:00", 60},
      {"2026-03-28T20:30:00-05:00", 0},
      {"2026-03-29T01:30:00Z", 540},
      {"2026-03-29T03:30:00", 120},  // no offset: local time now
  };
  for (const auto& c : cases) {
    const auto stored = DateTime::ParseRoundTrip(c.stored);
    ASSERT_TRUE(stored.has_value()) << c.stored;
    EXPECT_EQ(UpgradeEndUtc(*stored, c.offsetNow), utc) << c.stored << " read at offset " << c.offsetNow;
  }
}

TEST(UpgradeTime, SecondsLeftAreTruncatedAndTurnNegativeOnceTheEndHasPassed) {
  const DateTime end(2026, 3, 4, 10, 1, 0, DateTimeKind::Utc);
  EXPECT_EQ(SecondsUntil(end, DateTime(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc)), 60);
  EXPECT_EQ(SecondsUntil(end, end.AddSeconds(-0.5)), 0);
  EXPECT_EQ(SecondsUntil(end, end), 0);
  EXPECT_EQ(SecondsUntil(end, end.AddSeconds(90)), -90);
}

TEST(UpgradeTime, AnEndIsLocalTimeWithTheStartsOffset) {
  const DateTime now = DateTime(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc).ToLocalTime(60);
  const DateTime end = UpgradeEndFrom(now, 90);
  EXPECT_EQ(end.ToRoundTripString(), "2026-03-04T11:01:30+01:00");
}

TEST(CostLabel, RedOnlyWhenShort) {
  EXPECT_EQ(CostLabel(99, 100), "<color=#FF0000>99</color>/<color=#FFFFFF>100</color>");
  EXPECT_EQ(CostLabel(100, 100), "<color=#98FFFD>100/100</color>");
  EXPECT_EQ(CostLabel(5000000000, 3), "<color=#98FFFD>5000000000/3</color>");
}

}  // namespace
