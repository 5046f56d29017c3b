/*
 * Checks a date and time value held as a count of 100-nanosecond ticks since the start of year 1,
 * together with a kind and, for local times, an offset in minutes. The tests go from calendar
 * parts to ticks and back, then through arithmetic, conversion between kinds, and three text
 * forms: an exact round-trip form, a login form, and a lenient reader that accepts several
 * layouts. Ordinary equality looks at ticks alone, so tests that care about kind and offset use
 * IdenticalTo.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

TEST(DateTimeCalendar, PartsAndTicksAgreeAcrossTheRange) {
  // Known tick counts anchor the day arithmetic.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  // The last tick of year 9999 is the upper end of the range; the default value, with 0 ticks, is
  // the lower end.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, int64_t{9'999'999}, DateTimeKind::Unspecified).Ticks(),
            DateTime::kMaxTicks);
  EXPECT_EQ(DateTime().Ticks(), 0);

  struct Case {
    int y, mo, d, h, mi, s;
  };
  // The dates sit around the leap year rules: 4, 1600, 2000 and 2024 have a 29 February, while 100
  // and 1900 do not, being divisible by 100 but not by 400.
  const Case cases[] = {{1, 1, 1, 0, 0, 0},       {1, 12, 31, 23, 59, 59}, {4, 2, 29, 12, 0, 0},
                        {100, 3, 1, 0, 0, 1},     {400, 12, 31, 1, 2, 3},  {1600, 2, 29, 0, 0, 0},
                        {1900, 2, 28, 23, 0, 0},  {2000, 2, 29, 6, 7, 8},  {2000, 12, 31, 0, 0, 0},
                        {2024, 2, 29, 23, 59, 59}, {2026, 12, 30, 6, 50, 22}, {9999, 12, 31, 23, 59, 59}};
  for (const Case& c : cases) {
    const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d) << c.y << "-" << c.mo;
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    // The next day is exactly one day of ticks later.
    if (c.y < 9999) {
      // Year 9999 is left out because a day added to its last date would be clamped at the maximum
      // and the difference would fall short.
      EXPECT_EQ(t.AddDays(1).Ticks() - t.Ticks(), DateTime::kTicksPerDay);
    }
  }
}

TEST(DateTimeCalendar, InvalidPartsAreRefused) {
  // FromParts returns an empty result for bad parts and logs nothing that is checked here; the
  // constructor further down has to report instead, as it cannot return nothing.
  EXPECT_FALSE(DateTime::FromParts(2026, 2, 29));
  EXPECT_TRUE(DateTime::FromParts(2024, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(2026, 13, 1));
  EXPECT_FALSE(DateTime::FromParts(2026, 0, 1));
  EXPECT_FALSE(DateTime::FromParts(2026, 4, 31));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(10000, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 24));
  EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 60));
  EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 0, 60));
  // The fraction must stay below one full second, so exactly kTicksPerSecond is already too much.
  EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 0, 0, DateTime::kTicksPerSecond));
  EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 0, 0, -1));
  // An offset of 15 hours is refused, while 14 hours is accepted in the round-trip cases.
  EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Local, 15 * 60));

  LogCapture log;
  // A constructor given an impossible date logs an error and falls back to the default value, so
  // callers that need to notice must use FromParts.
  const DateTime bad(2026, 2, 30);
  EXPECT_TRUE(bad.IdenticalTo(DateTime()));
  EXPECT_TRUE(log.ContainsError("invalid date"));
}

TEST(DateTimeArithmetic, AddingDiffersAndClamps) {
  const DateTime start(2026, 12, 31, 23, 59, 30, DateTimeKind::Utc);
  // 23:59:30 plus 45.5 seconds crosses the year: 30 seconds reach midnight, and 15.5 remain, seen
  // as second 15 and 5,000,000 ticks.
  const DateTime later = start.AddSeconds(45.5);
  EXPECT_EQ(later.Year(), 2027);
  EXPECT_EQ(later.Month(), 1);
  EXPECT_EQ(later.Second(), 15);
  EXPECT_EQ(later.FractionTicks(), 5'000'000);
  EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
  EXPECT_DOUBLE_EQ(later.SecondsSince(start), 45.5);
  EXPECT_DOUBLE_EQ(start.SecondsSince(later), -45.5);
  EXPECT_LT(start, later);
  EXPECT_EQ(start.AddTicks(7).Ticks(), start.Ticks() + 7);
  EXPECT_EQ(start.AddDays(-365).Year(), 2025);
  // Date drops the time of day but keeps the kind.
  EXPECT_TRUE(later.Date().IdenticalTo(DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc)));

  LogCapture log;
  EXPECT_EQ(DateTime(9999, 12, 31).AddDays(5).Ticks(), DateTime::kMaxTicks);
  // This is about 1e37 ticks, far beyond a 64-bit integer, so the range has to be checked before
  // the double is converted.
  EXPECT_EQ(DateTime(1, 1, 2).AddSeconds(-1e30).Ticks(), 0);
  EXPECT_EQ(DateTime(1, 1, 2).AddTicks(INT64_MIN).Ticks(), 0);
  // Year 5000 is already about 1.6e18 ticks, and adding INT64_MAX would overflow, so the sum
  // cannot simply be formed and then clamped.
  EXPECT_EQ(DateTime(5000, 1, 1).AddTicks(INT64_MAX).Ticks(), DateTime::kMaxTicks);
  // Not-a-number has no sensible direction to clamp to, so the time is returned unchanged and an
  // error is logged.
  EXPECT_EQ(start.AddSeconds(std::numeric_limits<double>::quiet_NaN()), start);
  EXPECT_TRUE(log.ContainsError("year 9999"));
  EXPECT_TRUE(log.ContainsError("non-finite"));
}

TEST(DateTimeKinds, ConversionsUseTheOffsetAndComparisonsUseTicks) {
  const DateTime local(2026, 12, 30, 6, 50, 22, DateTimeKind::Local, 7 * 60);
  const DateTime utc = local.ToUniversalTime();
  // 06:50:22 at +07:00 is 23:50:22 UTC on the day before.
  EXPECT_TRUE(utc.IdenticalTo(DateTime(2026, 12, 29, 23, 50, 22, DateTimeKind::Utc)));
  EXPECT_TRUE(utc.ToLocalTime(7 * 60).IdenticalTo(local));
  // Going from one local offset to another passes through UTC: 23:50 on the 29th minus five hours
  // is 18:50 on the 29th.
  const DateTime newYork = local.ToLocalTime(-5 * 60);
  EXPECT_TRUE(newYork.IdenticalTo(DateTime(2026, 12, 29, 18, 50, 22, DateTimeKind::Local, -5 * 60)));
  EXPECT_EQ(newYork.OffsetMinutes(), -300);
  // Unspecified is read as universal by both directions.
  EXPECT_TRUE(DateTime(2026, 1, 1).ToUniversalTime().IdenticalTo(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc)));
  EXPECT_EQ(DateTime(2026, 1, 1).ToLocalTime(60).Hour(), 1);
  // Equality and order are by ticks, whatever the kind.
  EXPECT_EQ(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local, 60));
  // These two have equal ticks but are an hour apart as moments. Convert both to UTC before
  // comparing times of different kinds.
  EXPECT_FALSE(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc)
                   .IdenticalTo(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local, 60)));
  // An offset given with a kind other than Local is dropped, so it cannot make two UTC values
  // differ.
  EXPECT_EQ(DateTime(int64_t{5}, DateTimeKind::Utc, 90).OffsetMinutes(), 0);
}

TEST(DateTimeRoundTrip, WritesTheExactForm) {
  struct Case {
    DateTime value;
    const char* text;
  };
  // The fraction loses its trailing zeros and vanishes when zero: 1,234,500 ticks become .12345,
  // and 1 tick needs all seven digits. The ending carries the kind: Z for UTC, nothing for
  // unspecified, an offset for local. A local time at offset 0 is written +00:00, not Z, so that
  // its kind survives.
  const Case cases[] = {
      {DateTime(), "0001-01-01T00:00:00"},
      {DateTime(2026, 12, 30, 6, 50, 22, DateTimeKind::Utc), "2026-12-30T06:50:22Z"},
      {DateTime(2026, 12, 30, 6, 50, 22, int64_t{1'234'500}, DateTimeKind::Utc), "2026-12-30T06:50:22.12345Z"},
      {DateTime(2026, 12, 30, 6, 50, 22, int64_t{1}, DateTimeKind::Unspecified), "2026-12-30T06:50:22.0000001"},
      {DateTime(2026, 12, 30, 6, 50, 22, int64_t{9'999'999}, DateTimeKind::Unspecified), "2026-12-30T06:50:22.9999999"},
      {DateTime(2026, 12, 30, 6, 50, 22, int64_t{5'000'000}, DateTimeKind::Local, 7 * 60), "2026-12-30T06:50:22.5+07:00"},
      {DateTime(2026, 7, 1, 23, 0, 5, DateTimeKind::Local, -(3 * 60 + 30)), "2026-07-01T23:00:05-03:30"},
      {DateTime(2026, 7, 1, 0, 0, 0, DateTimeKind::Local, 0), "2026-07-01T00:00:00+00:00"},
      {DateTime(2026, 7, 1, 0, 0, 0, DateTimeKind::Local, 14 * 60), "2026-07-01T00:00:00+14:00"},
      {DateTime(DateTime::kMaxTicks, DateTimeKind::Utc), "9999-12-31T23:59:59.9999999Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToRoundTripString(), c.text);
    const auto parsed = DateTime::ParseRoundTrip(c.text);
    ASSERT_TRUE(parsed) << c.text;
    // IdenticalTo is needed here, because plain equality would not notice a lost kind or offset.
    EXPECT_TRUE(parsed->IdenticalTo(c.value)) << c.text;
  }
}

TEST(DateTimeRoundTrip, ParsesShortFractionsAndRefusesEverythingElse) {
  EXPECT_EQ(DateTime::ParseRoundTrip("2026-01-02T03:04:05.5")->FractionTicks(), 5'000'000);
  // Digits count from the left, so .120 is filled up to 1200000 ticks, and trailing zeros are
  // accepted although the writer never produces them.
  EXPECT_EQ(DateTime::ParseRoundTrip("2026-01-02T03:04:05.120Z")->FractionTicks(), 1'200'000);
  // The strict reader demands fixed field widths, a capital T and Z, one to seven fraction digits,
  // an offset with a colon and nothing before or after. It also applies the calendar checks, so 30
  // February and year 0 fail even though their shape is right.
  const char* bad[] = {"",
                       "2026-01-02",
                       "2026-01-02 03:04:05",
                       "2026-1-02T03:04:05",
                       "26-01-02T03:04:05",
                       "20261-01-02T03:04:05",
                       "2026-01-02T03:04:05.",
                       "2026-01-02T03:04:05.12345678",
                       "2026-01-02T03:04:05z",
                       "2026-01-02T03:04:05+0700",
                       "2026-01-02T03:04:05+07:60",
                       "2026-01-02T03:04:05+15:00",
                       "2026-01-02T03:04:05Z ",
                       " 2026-01-02T03:04:05",
                       "2026-02-30T03:04:05",
                       "2026-13-02T03:04:05",
                       "0000-01-01T00:00:00",
                       "2026-01-02T24:00:00",
                       "2026-01-02T03:04:60",
                       "2026-01-02T03:04:05ZZ",
                       "2026-01-02T-3:04:05",
                       "99999999999999999999"};
  for (const char* text : bad) EXPECT_FALSE(DateTime::ParseRoundTrip(text)) << text;
}

TEST(DateTimeLoginTime, WritesMonthDayYearWith24HourTime) {
  EXPECT_EQ(DateTime::FormatLoginTime(DateTime(2026, 12, 30, 6, 50, 22)), "12/30/2026 06:50:22");
  // The wall-clock time is written as it stands. Kind and offset are lost, so this text alone does
  // not identify a moment.
  EXPECT_EQ(DateTime::FormatLoginTime(DateTime(2026, 1, 2, 18, 5, 9, DateTimeKind::Local, 120)), "01/02/2026 18:05:09");
  EXPECT_EQ(DateTime::FormatLoginTime(DateTime()), "01/01/0001 00:00:00");
}

TEST(DateTimeLoginTime, LenientReadingTakesTheFormsDevicesStore) {
  struct Case {
    const char* text;
    int y, mo, d, h, mi, s;
  };
  // With the year last, the first number is the month unless that is impossible: 1/2/2026 is 2
  // January, but 30/12/2026 must be 30 December. Missing seconds or a missing time count as zero.
  // With AM and PM, 12 is special: 12:05 AM is 00:05, and 12:05 PM stays 12:05.
  const Case cases[] = {
      {"12/30/2026 06:50:22", 2026, 12, 30, 6, 50, 22},     // our own form
      {"12/30/2026 6:50:22 AM", 2026, 12, 30, 6, 50, 22},   // US general date, long time
      {"12/30/2026 6:50:22 PM", 2026, 12, 30, 18, 50, 22},
      {"12/30/2026 12:05:00 AM", 2026, 12, 30, 0, 5, 0},
      {"12/30/2026 12:05:00 PM", 2026, 12, 30, 12, 5, 0},
      {"1/2/2026 6:50:22 pm", 2026, 1, 2, 18, 50, 22},      // month first when ambiguous
      {"12/30/2026 6:50:22PM", 2026, 12, 30, 18, 50, 22},
      {"30/12/2026 06:50:22", 2026, 12, 30, 6, 50, 22},     // day first only when it must be
      {"30.12.2026 06:50:22", 2026, 12, 30, 6, 50, 22},
      {"30-12-2026 6:50", 2026, 12, 30, 6, 50, 0},
      {"2026-12-30 06:50:22", 2026, 12, 30, 6, 50, 22},
      {"2026/12/30 6:50:22", 2026, 12, 30, 6, 50, 22},
      {"2026-1-2 6:5:2", 2026, 1, 2, 6, 5, 2},
      {"2026-12-30T06:50:22", 2026, 12, 30, 6, 50, 22},
      {"12/30/2026", 2026, 12, 30, 0, 0, 0},
      {"  12/30/2026 06:50:22 \n", 2026, 12, 30, 6, 50, 22},
  };
  for (const Case& c : cases) {
    const auto parsed = DateTime::ParseLenient(c.text);
    ASSERT_TRUE(parsed) << c.text;
    // The expected value has no kind given, so reading one of these forms must not mark the result
    // as UTC or local.
    EXPECT_TRUE(parsed->IdenticalTo(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s))) << c.text << " read as " << parsed->ToRoundTripString();
  }
  // The round-trip form keeps its kind and fraction.
  const auto iso = DateTime::ParseLenient("2026-12-30T06:50:22.25+07:00");
  ASSERT_TRUE(iso);
  // The lenient reader also takes the strict form without losing anything: .25 is 2,500,000 ticks
  // and +07:00 is 420 minutes.
  EXPECT_TRUE(iso->IdenticalTo(DateTime(2026, 12, 30, 6, 50, 22, int64_t{2'500'000}, DateTimeKind::Local, 420)));
  // What we write reads back.
  const DateTime written(2031, 3, 4, 21, 9, 58);
  // This works exactly only because the value has no fraction and no kind, which the login form
  // could not carry.
  EXPECT_TRUE(DateTime::ParseLenient(DateTime::FormatLoginTime(written))->IdenticalTo(written));
}

TEST(DateTimeLoginTime, LenientReadingRefusesInvalidAndGarbage) {
  // Leniency covers layout, not meaning: impossible dates, 13:00 with PM, mixed separators, an
  // hour without minutes and trailing text are refused. The last entries probe the parser itself:
  // bytes above 127 are negative where char is signed, and 9999999999 does not fit a 32-bit
  // integer.
  const char* bad[] = {"",
                       "   ",
                       "garbage",
                       "02/30/2026 06:50:22",  // Feb 30
                       "13/13/2026 06:50:22",  // neither can be a month
                       "12/32/2026 06:50:22",
                       "00/10/2026 06:50:22",
                       "12/30/26 06:50:22",    // two-digit year: no guessing the century
                       "12/30/2026 25:00:00",
                       "12/30/2026 13:00:00 PM",
                       "12/30/2026 06:60:00",
                       "12/30/2026 06:50:22 XM",
                       "12/30-2026 06:50:22",
                       "12/30/2026 06",
                       "12/30/2026 06:50:",
                       "12/30/2026 06:50:22 extra",
                       "2026-12-30 06:50:22 +07:00",
                       "12/30/2026/06:50:22",
                       "123/30/2026",
                       "12/30/20261",
                       "\xff\xfe/12/2026",
                       "9999999999/99/99"};
  for (const char* text : bad) EXPECT_FALSE(DateTime::ParseLenient(text)) << text;
}

}  // namespace
}  // namespace engine
