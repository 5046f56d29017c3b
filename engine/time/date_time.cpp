/*
 * Converts between a 64-bit tick count and calendar fields, UTC offsets and text. Separate parts,
 * given or parsed, go through FromParts, which rejects bad fields, and then the tick constructor,
 * which clamps; so ticks_ stays within [0, kMaxTicks], and the arithmetic relies on that range.
 * CivilDate is the inverse and feeds the date getters and both text writers. Parsing moves a
 * Cursor left to right without backing up, and ParseLenient starts over with the general form when
 * the strict one fails. Bad input gives nullopt, or a logged fallback value, rather than an
 * exception.
 */
#include "engine/time/date_time.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/log/log.h"

namespace engine {
namespace {

// Entry m is the number of days before month m + 1. The thirteenth entry, the whole year, lets
// DaysInMonth subtract for December and stops the month search in CivilDate.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Leap days included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1. The 100-year figure holds
// for the first three centuries of a cycle; the fourth is one day longer.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;

std::string DescribeParts(int year, int month, int day, int hour, int minute, int second, int64_t fraction) {
  // Seven numbers at their widest, with the separators, take 99 characters, so even absurd input
  // is not cut.
  char buf[128];
  std::snprintf(buf, sizeof buf, "%d-%d-%d %d:%d:%d +%lld ticks", year, month, day, hour, minute, second,
                static_cast<long long>(fraction));
  return buf;
}

int ClampOffset(int offsetMinutes) {
  if (offsetMinutes > DateTime::kMaxOffsetMinutes || offsetMinutes < -DateTime::kMaxOffsetMinutes) {
    LogError("DateTime: offset of " + std::to_string(offsetMinutes) + " minutes is beyond +-14:00; clamped");
    return offsetMinutes > 0 ? DateTime::kMaxOffsetMinutes : -DateTime::kMaxOffsetMinutes;
  }
  return offsetMinutes;
}

// Parsing cursor over a text: every read checks the bounds.
class Cursor {
 public:
  // Keeps a view, not a copy: the text must outlive the cursor.
  explicit Cursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool Accept(char c) {
    // The AtEnd test matters when c is '\0', which Peek also returns at the end of the text.
    if (Peek() != c || AtEnd()) return false;
    ++pos_;
    return true;
  }
  // Between minDigits and maxDigits decimal digits; the count read goes to *count.
  bool Digits(int minDigits, int maxDigits, int64_t& value, int* count = nullptr) {
    // On failure value and *count are untouched, but the digits stay consumed, so callers give up
    // instead of trying another form from here. No overflow check: maxDigits must stay at 18 or
    // below.
    int n = 0;
    int64_t v = 0;
    while (n < maxDigits && !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      v = v * 10 + (text_[pos_] - '0');
      ++pos_;
      ++n;
    }
    if (n < minDigits) return false;
    // More digits than allowed is a different form, not a longer number.
    if (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') return false;
    value = v;
    if (count) *count = n;
    return true;
  }
  bool Int(int minDigits, int maxDigits, int& value, int* count = nullptr) {
    int64_t v = 0;
    if (!Digits(minDigits, maxDigits, v, count)) return false;
    value = static_cast<int>(v);  // at most 9 digits by construction
    return true;
  }
  int SkipSpaces() {
    int n = 0;
    while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
      ++pos_;
      ++n;
    }
    return n;
  }
  // Case-insensitive word.
  bool AcceptWord(std::string_view word) {
    // word must be given in capitals, since only the text's letters are raised before comparing.
    // pos_ never passes the size, so the subtraction cannot wrap. A mismatch consumes nothing,
    // which lets "PM" be tried after "AM".
    if (text_.size() - pos_ < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      char c = text_[pos_ + i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c != word[i]) return false;
    }
    pos_ += word.size();
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

std::optional<DateTime> ParseGeneral(std::string_view text) {
  Cursor in(Trim(text));
  int a = 0, b = 0, c = 0, aDigits = 0, cDigits = 0;
  // Digit counts, not values, tell the year from the day: "2024-3-5" has its year first,
  // "3/5/2024" last. Two- and three-digit years match neither pattern and are refused.
  if (!in.Int(1, 4, a, &aDigits)) return std::nullopt;
  const char sep = in.Peek();
  if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
  in.Accept(sep);
  if (!in.Int(1, 2, b)) return std::nullopt;
  // The second separator must equal the first, so "3/5-2024" fails.
  if (!in.Accept(sep)) return std::nullopt;
  if (!in.Int(1, 4, c, &cDigits)) return std::nullopt;

  int year, month, day;
  if (aDigits == 4 && cDigits <= 2) {
    year = a, month = b, day = c;
  } else if (aDigits <= 2 && cDigits == 4) {
    year = c;
    // Month first unless the first number cannot be a month.
    if (a > 12 && b <= 12) {
      day = a, month = b;
    } else {
      month = a, day = b;
    }
  } else {
    return std::nullopt;
  }

  int hour = 0, minute = 0, second = 0;
  if (!in.AtEnd()) {
    // Either a 'T' or at least one blank must part date and time. Trim has removed trailing
    // blanks, so text left here has to be a time.
    if (!in.Accept('T') && in.SkipSpaces() == 0) return std::nullopt;
    if (!in.Int(1, 2, hour) || !in.Accept(':') || !in.Int(1, 2, minute)) return std::nullopt;
    // Seconds may be missing, but a second colon without digits after it is an error.
    if (in.Accept(':') && !in.Int(1, 2, second)) return std::nullopt;
    in.SkipSpaces();
    const bool am = in.AcceptWord("AM");
    const bool pm = !am && in.AcceptWord("PM");
    if (am || pm) {
      if (hour < 1 || hour > 12) return std::nullopt;
      // 12 wraps to 0 before the half day is added: 12 AM gives 0, 12 PM gives 12 and 3 PM gives
      // 15.
      hour = (hour % 12) + (pm ? 12 : 0);
    }
    if (!in.AtEnd()) return std::nullopt;
  }
  return DateTime::FromParts(year, month, day, hour, minute, second);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind, int offsetMinutes) : kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks) {
    LogError("DateTime: tick count " + std::to_string(ticks) + " is outside the calendar; clamped");
    ticks = ticks < 0 ? 0 : kMaxTicks;
  }
  // Setting the offset to 0 for other kinds keeps IdenticalTo from telling apart two Utc values
  // made with different offsets.
  ticks_ = ticks;
  offsetMinutes_ = kind == DateTimeKind::Local ? ClampOffset(offsetMinutes) : 0;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                   int offsetMinutes)
    : DateTime(year, month, day, hour, minute, second, int64_t{0}, kind, offsetMinutes) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                   DateTimeKind kind, int offsetMinutes) {
  // FromParts builds its result with the tick constructor, so this does not recurse. On failure
  // the member initializers' unset value remains.
  if (auto value = FromParts(year, month, day, hour, minute, second, fractionTicks, kind, offsetMinutes)) {
    *this = *value;
  } else {
    LogError("DateTime: invalid date or time " + DescribeParts(year, month, day, hour, minute, second, fractionTicks) +
             "; using 0001-01-01T00:00:00");
  }
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // February 2024: 60 - 31 = 29.
  return days[month] - days[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int64_t fractionTicks, DateTimeKind kind, int offsetMinutes) {
  // DaysInMonth gives 0 for a bad year or month, so this one test rejects those too and keeps the
  // table index below in range.
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (fractionTicks < 0 || fractionTicks >= kTicksPerSecond) return std::nullopt;
  // Checked for every kind, even those that then drop the offset.
  if (offsetMinutes < -kMaxOffsetMinutes || offsetMinutes > kMaxOffsetMinutes) return std::nullopt;
  const int64_t y = year - 1;
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // Days in the full years before this one, with their leap days, plus the days before this date
  // in its year. For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179.
  const int64_t dayNumber = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  const int64_t ticks = dayNumber * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                        second * kTicksPerSecond + fractionTicks;
  return DateTime(ticks, kind, offsetMinutes);
}

DateTime::Civil DateTime::CivilDate() const {
  // Peels off 400-, 100-, 4- and 1-year blocks from the day number, which is at most 3652058 and
  // fits an int.
  int n = static_cast<int>(ticks_ / kTicksPerDay);
  const int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // Day 146096 (0400-12-31) divides to 4 centuries, which would land in year 401. Capped at 3, it
  // leaves 36524 days, then 24 four-year blocks and 1460 days; the cap on y1 leaves 365, the 31st
  // of December.
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  const int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int month = 1;
  while (n >= days[month]) ++month;
  return {year, month, n - days[month - 1] + 1};
}

int DateTime::Year() const { return CivilDate().year; }
int DateTime::Month() const { return CivilDate().month; }
int DateTime::Day() const { return CivilDate().day; }
// Tick 0 is a midnight, so plain division and remainder give the time of day without CivilDate.
int DateTime::Hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_, offsetMinutes_); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Both range tests come before the addition, so the sum cannot overflow. The negative test
  // negates ticks_, which is never negative, rather than ticks, whose lowest value has no positive
  // counterpart.
  if (ticks > 0 && ticks_ > kMaxTicks - ticks) {
    LogError("DateTime: adding " + std::to_string(ticks) + " ticks passes year 9999; clamped");
    return DateTime(kMaxTicks, kind_, offsetMinutes_);
  }
  if (ticks < 0 && ticks < -ticks_) {
    LogError("DateTime: adding " + std::to_string(ticks) + " ticks goes before year 1; clamped");
    return DateTime(int64_t{0}, kind_, offsetMinutes_);
  }
  return DateTime(ticks_ + ticks, kind_, offsetMinutes_);
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (!std::isfinite(seconds)) {
    LogError("DateTime: cannot add a non-finite number of seconds");
    return *this;
  }
  // Rounds to the nearest tick, halves away from zero. Above 2^53 ticks, about 28 years, a double
  // no longer holds every tick exactly.
  const double delta = std::round(seconds * static_cast<double>(kTicksPerSecond));
  // Outside this the result is off the calendar anyway; AddTicks clamps and logs.
  const double limit = static_cast<double>(kMaxTicks);
  // Converting a double beyond int64_t's range is undefined, so large amounts are replaced first.
  // One past kMaxTicks either way is out of range from any starting value, so AddTicks is sure to
  // clamp.
  const int64_t ticks = delta > limit ? kMaxTicks + 1 : delta < -limit ? -kMaxTicks - 1 : static_cast<int64_t>(delta);
  return AddTicks(ticks);
}

DateTime DateTime::AddDays(double days) const {
  if (!std::isfinite(days)) {
    LogError("DateTime: cannot add a non-finite number of days");
    return *this;
  }
  // A day is a flat 24 hours; a Local value keeps its offset and its clock time.
  return AddSeconds(days * 86400.0);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  // Subtracting as integers first keeps close times exact to the tick. The result is negative when
  // earlier is in fact the later one.
  return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

DateTime DateTime::WithKind(DateTimeKind kind, int offsetMinutes) const { return DateTime(ticks_, kind, offsetMinutes); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ != DateTimeKind::Local) return DateTime(ticks_, DateTimeKind::Utc);
  // 10:00 at +120 minutes becomes 08:00 Utc. AddTicks clamps when the shift crosses either end of
  // the calendar.
  return DateTime(ticks_, DateTimeKind::Utc).AddTicks(-offsetMinutes_ * kTicksPerMinute);
}

DateTime DateTime::ToLocalTime(int offsetMinutes) const {
  // Clamped before use so that the shift below matches the offset the constructor stores.
  offsetMinutes = ClampOffset(offsetMinutes);
  const DateTime utc = ToUniversalTime();
  return DateTime(utc.ticks_, DateTimeKind::Local, offsetMinutes).AddTicks(offsetMinutes * kTicksPerMinute);
}

std::string DateTime::ToRoundTripString() const {
  const Civil date = CivilDate();
  char buf[48];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day, Hour(),
                        Minute(), Second());
  std::string text(buf, static_cast<size_t>(n));
  if (int64_t fraction = FractionTicks(); fraction != 0) {
    char digits[7];
    // Fills all seven places from the right, so leading zeros survive: 1230 ticks give "0001230",
    // trimmed to ".000123". A nonzero fraction guarantees the trimming stops.
    for (int i = 6; i >= 0; --i, fraction /= 10) digits[i] = static_cast<char>('0' + fraction % 10);
    std::string_view f(digits, 7);
    while (f.back() == '0') f.remove_suffix(1);
    text += '.';
    text += f;
  }
  if (kind_ == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    // The sign is written apart from the digits, since -30 minutes has 0 hours and would lose it:
    // "-00:30".
    const int magnitude = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    text.append(buf, static_cast<size_t>(n));
  }
  return text;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
  Cursor in(text);
  int year, month, day, hour, minute, second;
  if (!in.Int(4, 4, year) || !in.Accept('-') || !in.Int(2, 2, month) || !in.Accept('-') || !in.Int(2, 2, day) ||
      !in.Accept('T') || !in.Int(2, 2, hour) || !in.Accept(':') || !in.Int(2, 2, minute) || !in.Accept(':') ||
      !in.Int(2, 2, second))
    return std::nullopt;
  int64_t fraction = 0;
  if (in.Accept('.')) {
    int digits = 0;
    if (!in.Digits(1, 7, fraction, &digits)) return std::nullopt;
    // Scales to seven places: ".5" reads as 5 and becomes 5000000 ticks.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offset = 0;
  if (in.Accept('Z')) {
    kind = DateTimeKind::Utc;
  } else if (in.Peek() == '+' || in.Peek() == '-') {
    const bool negative = in.Peek() == '-';
    in.Accept(in.Peek());
    int offsetHours, offsetMinutes;
    if (!in.Int(2, 2, offsetHours) || !in.Accept(':') || !in.Int(2, 2, offsetMinutes) || offsetMinutes > 59)
      return std::nullopt;
    offset = offsetHours * 60 + offsetMinutes;
    if (offset > kMaxOffsetMinutes) return std::nullopt;
    if (negative) offset = -offset;
    // "+00:00" therefore gives a Local value with offset 0, not Utc.
    kind = DateTimeKind::Local;
  }
  if (!in.AtEnd()) return std::nullopt;
  return FromParts(year, month, day, hour, minute, second, fraction, kind, offset);
}

// The month comes first and never exceeds 12, so ParseLenient reads the text back month first.
// Fractions of a second are lost.
std::string DateTime::FormatLoginTime(const DateTime& value) {
  const Civil date = value.CivilDate();
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", date.month, date.day, date.year,
                              value.Hour(), value.Minute(), value.Second());
  return std::string(buf, static_cast<size_t>(n));
}

std::optional<DateTime> DateTime::ParseLenient(std::string_view text) {
  // The strict form goes first because it alone reads a fraction, 'Z' or an offset. It allows no
  // blanks, hence the Trim.
  if (auto exact = ParseRoundTrip(Trim(text))) return exact;
  return ParseGeneral(text);
}

void PrintTo(const DateTime& value, std::ostream* os) { *os << value.ToRoundTripString(); }

}  // namespace engine
