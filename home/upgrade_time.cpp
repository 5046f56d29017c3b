/*
 * Computes when an upgrade ends, how long is left and how that reads on screen. UpgradeEndFrom
 * makes the local end, UpgradeEndUtc turns a stored one into universal time, and SecondsUntil
 * takes that with a universal now to give a count FormatCountdown can print. The functions share
 * no state.
 */
#include "home/upgrade_time.h"

#include <cstdio>
#include <limits>

std::string FormatCountdown(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  // 90061 seconds print as "25:01:01": 25 whole hours, then 61 left over.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
  return text;
}

engine::DateTime UpgradeEndUtc(const engine::DateTime& storedEnd, int localOffsetMinutes) {
  switch (storedEnd.Kind()) {
    case engine::DateTimeKind::Utc: return storedEnd;
    case engine::DateTimeKind::Local: return storedEnd.ToUniversalTime();
    case engine::DateTimeKind::Unspecified:
      return storedEnd.WithKind(engine::DateTimeKind::Local, localOffsetMinutes).ToUniversalTime();
  }
  return storedEnd;
}

int64_t SecondsUntil(const engine::DateTime& endUtc, const engine::DateTime& nowUtc) {
  // Tick counts lie within 0..kMaxTicks, so the difference cannot overflow.
  return (endUtc.Ticks() - nowUtc.Ticks()) / engine::DateTime::kTicksPerSecond;
}

engine::DateTime UpgradeEndFrom(const engine::DateTime& localNow, int64_t seconds) {
  constexpr int64_t kMaxSeconds = engine::DateTime::kMaxTicks / engine::DateTime::kTicksPerSecond;
  // Clamping before the multiplication keeps the tick product within kMaxTicks, so it cannot
  // overflow.
  if (seconds > kMaxSeconds) seconds = kMaxSeconds;
  if (seconds < 0) seconds = 0;
  return localNow.AddTicks(seconds * engine::DateTime::kTicksPerSecond);
}
