#pragma once
// Time rules of the dummy upgrade: the countdown text, and the stored end as an instant.
//
// The end is written as local time with its offset (the record's date-time form), but it is
// compared as a universal instant, so a changed time zone or a daylight-saving shift between
// the start and the check moves nothing.
#include <cstdint>
#include <string>

#include "engine/time/date_time.h"

// "HH:MM:SS"; hours are not wrapped at a day; below zero shows "00:00:00".
std::string FormatCountdown(int64_t seconds);

// The stored end as universal time. A value saved without an offset (unspecified kind) is read
// as local time at `localOffsetMinutes`, the best guess for a save that did not record one.
engine::DateTime UpgradeEndUtc(const engine::DateTime& storedEnd, int localOffsetMinutes);

// Whole seconds from now to the end, truncated toward zero (negative once the end has passed).
int64_t SecondsUntil(const engine::DateTime& endUtc, const engine::DateTime& nowUtc);

// The end of an upgrade of `seconds` started at the clock's local `now`: local time, same offset.
engine::DateTime UpgradeEndFrom(const engine::DateTime& localNow, int64_t seconds);
