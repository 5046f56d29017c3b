/*
 * Supplies the time in two ways: SystemClock reads the system's clock and zone on each call, and
 * ManualClock returns to its caller's control, moving only when set or advanced. Instants are held
 * in UTC, and the local offset is kept apart in minutes. Both check offsets against the same limit
 * but treat one beyond it differently.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <ctime>

#include "engine/log/log.h"

namespace engine {
namespace {

// 1970-01-01T00:00:00 in ticks.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The offset is looked up for the given instant because daylight saving changes it over the year.
int OffsetMinutesAt(std::time_t when) {
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) {
    LogError("SystemClock: localtime_r failed; using a UTC offset of 0");
    return 0;
  }
  // tm_gmtoff is in seconds east of UTC: 19800 gives 330 minutes, or +5:30.
  const long minutes = local.tm_gmtoff / 60;
  if (minutes > DateTime::kMaxOffsetMinutes || minutes < -DateTime::kMaxOffsetMinutes) {
    LogError("SystemClock: the time zone offset of " + std::to_string(minutes) + " minutes is beyond +-14:00; using 0");
    return 0;
  }
  return static_cast<int>(minutes);
}

struct SystemInstant {
  DateTime utc;
  std::time_t seconds;
};

SystemInstant ReadSystemClock() {
  const auto now = std::chrono::system_clock::now();
  // system_clock counts from the Unix epoch; its period is at most nanoseconds on our targets.
  const int64_t sinceEpoch = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                                 now.time_since_epoch())
                                 .count();
  // One tick is 100 ns, so one second after the epoch adds 10,000,000 ticks.
  return {DateTime(kUnixEpochTicks + sinceEpoch, DateTimeKind::Utc), std::chrono::system_clock::to_time_t(now)};
}

}  // namespace

DateTime SystemClock::UtcNow() const { return ReadSystemClock().utc; }

DateTime SystemClock::Now() const {
  // One reading for both the instant and its offset, so a zone change between them cannot mix.
  const SystemInstant now = ReadSystemClock();
  return now.utc.ToLocalTime(OffsetMinutesAt(now.seconds));
}

int SystemClock::LocalOffsetMinutes() const { return OffsetMinutesAt(std::time(nullptr)); }

ManualClock::ManualClock() : utc_(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc) {}

ManualClock::ManualClock(DateTime utc, int localOffsetMinutes) {
  // Goes through both setters, so the time is converted to UTC and the offset is checked.
  Set(utc);
  SetLocalOffsetMinutes(localOffsetMinutes);
}

void ManualClock::Set(DateTime utc) { utc_ = utc.ToUniversalTime(); }

void ManualClock::AdvanceSeconds(double seconds) { utc_ = utc_.AddSeconds(seconds); }

void ManualClock::SetLocalOffsetMinutes(int minutes) {
  if (minutes > DateTime::kMaxOffsetMinutes || minutes < -DateTime::kMaxOffsetMinutes) {
    LogError("ManualClock: offset of " + std::to_string(minutes) + " minutes is beyond +-14:00; clamped");
    // An offset too large is cut to the nearest limit and keeps its sign, where SystemClock falls
    // back to 0.
    minutes = minutes > 0 ? DateTime::kMaxOffsetMinutes : -DateTime::kMaxOffsetMinutes;
  }
  offsetMinutes_ = minutes;
}

}  // namespace engine
