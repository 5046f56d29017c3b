#pragma once
// The daily login rule: whole UTC calendar dates, a later date is a new day.
#include <optional>
#include <string>

#include "engine/time/date_time.h"

enum class LoginKind { FirstLogin, SameDay, NewDay };

// `stored` is the record's login text; `utcNow` the clock's UTC time. A text that cannot be read
// counts as a new day, so a damaged stamp never blocks the daily refill nor the home screen.
LoginKind CheckDailyLogin(const std::optional<std::string>& stored, const engine::DateTime& utcNow);
