/*
 * Feeds CheckDailyLogin one table of stored stamps and current times and compares the LoginKind it
 * answers; no game is booted and the rows share no state, so a new rule needs just a new row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/time/date_time.h"
#include "home/daily_login.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// A missing stamp (nullopt) and an empty one are separate inputs, though both must count as a
// first login; `what` names the row when it fails.
struct LoginCase {
  const char* what;
  std::optional<std::string> stored;
  DateTime utcNow;
  LoginKind expected;
};

DateTime Utc(int y, int mo, int d, int h = 12, int mi = 0) { return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Utc); }

TEST(HomeDailyLogin, WholeUtcDatesDecideANewDay) {
  // UTC+7 at 06:00 on 2 February is still 1 February in UTC.
  const DateTime localMorning = DateTime(2026, 2, 2, 6, 0, 0, DateTimeKind::Local, 7 * 60);
  // Dates are compared whole, not as elapsed hours or day numbers: 23:59:59 to 00:00 is a new day
  // after one second, while a stored 10 March seen on 15 February is not, although 15 is greater
  // than 10. Text that cannot be read counts as a new day, not as a first login.
  const LoginCase cases[] = {
      {"no stamp", std::nullopt, Utc(2026, 1, 31), LoginKind::FirstLogin},
      {"empty stamp", std::string(), Utc(2026, 1, 31), LoginKind::FirstLogin},
      {"same date, later hour", "01/31/2026 00:00:01", Utc(2026, 1, 31, 23, 59), LoginKind::SameDay},
      {"next day", "01/30/2026 23:59:59", Utc(2026, 1, 31, 0, 0), LoginKind::NewDay},
      {"month boundary", "01/31/2026 10:00:00", Utc(2026, 2, 1), LoginKind::NewDay},
      {"year boundary", "12/31/2026 23:00:00", Utc(2027, 1, 1, 0, 5), LoginKind::NewDay},
      {"earlier date with a greater day of month", "03/10/2026 08:00:00", Utc(2026, 2, 15), LoginKind::SameDay},
      {"earlier date in the same month", "03/20/2026 08:00:00", Utc(2026, 3, 15), LoginKind::SameDay},
      {"future stamp", "01/01/2030 08:00:00", Utc(2026, 6, 1), LoginKind::SameDay},
      {"ISO stamp of yesterday", "2026-05-31T22:00:00", Utc(2026, 6, 1), LoginKind::NewDay},
      {"unreadable text", "yesterday-ish", Utc(2026, 6, 1), LoginKind::NewDay},
      {"local time whose UTC date is the stored one", "02/01/2026 10:00:00", localMorning, LoginKind::SameDay},
      {"local time whose UTC date is the next one", "01/31/2026 10:00:00", localMorning, LoginKind::NewDay},
  };
  for (const LoginCase& c : cases) EXPECT_EQ(CheckDailyLogin(c.stored, c.utcNow), c.expected) << c.what;
}

}  // namespace
