#include "home/daily_login.h"

#include "engine/log/log.h"

LoginKind CheckDailyLogin(const std::optional<std::string>& stored, const engine::DateTime& utcNow) {
  if (!stored || stored->empty()) return LoginKind::FirstLogin;
  std::optional<engine::DateTime> parsed = engine::DateTime::ParseLenient(*stored);
  if (!parsed) {
    engine::LogError("Daily login: the stored login time '" + *stored + "' cannot be read; counting a new day");
    return LoginKind::NewDay;
  }
  // Stamps are written in UTC; one that carries its own offset is brought to UTC first.
  engine::DateTime last = parsed->Kind() == engine::DateTimeKind::Local ? parsed->ToUniversalTime() : *parsed;
  const engine::DateTime now = utcNow.Kind() == engine::DateTimeKind::Local ? utcNow.ToUniversalTime() : utcNow;
  return now.Date() > last.Date() ? LoginKind::NewDay : LoginKind::SameDay;
}
