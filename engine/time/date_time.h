#pragma once
// A calendar date and time held as a tick count (100 ns units since 0001-01-01T00:00:00), with a
// kind: unspecified, universal, or local with the offset of the clock that made it. Comparisons
// and differences look at the ticks alone, whatever the kinds; convert first when kinds mix.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
  // 9999-12-31T23:59:59.9999999
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // Local offsets beyond +-14:00 exist nowhere.
  static constexpr int kMaxOffsetMinutes = 14 * 60;

  // 0001-01-01T00:00:00, unspecified: the unset value.
  constexpr DateTime() = default;
  // Ticks outside [0, kMaxTicks] and offsets beyond +-14:00 are clamped with an error log.
  // The offset is kept only for Local.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);
  // An invalid date or time (month 13, Feb 30, hour 24, fraction outside one second) logs an
  // error and gives the unset value; use FromParts to test for validity instead.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);
  DateTime(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
           DateTimeKind kind, int offsetMinutes = 0);

  // nullopt when any part is out of range.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int64_t fractionTicks = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified,
                                           int offsetMinutes = 0);
  static bool IsLeapYear(int year);
  // 0 for a month outside 1..12 or a year outside 1..9999.
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  // Offset from UTC of a Local value; 0 for the other kinds.
  int OffsetMinutes() const { return offsetMinutes_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // Ticks within the second, 0..9'999'999.
  int64_t FractionTicks() const { return ticks_ % kTicksPerSecond; }
  // Midnight of the same day, same kind and offset.
  DateTime Date() const;

  // Results outside the calendar's range are clamped with an error log; a NaN or infinite
  // amount logs an error and leaves the value unchanged.
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;
  // (this - earlier) in seconds, from the ticks alone.
  double SecondsSince(const DateTime& earlier) const;

  // Same ticks read as another kind (offset kept only for Local).
  DateTime WithKind(DateTimeKind kind, int offsetMinutes = 0) const;
  // Utc: unchanged. Local: minus its offset. Unspecified: taken as already universal.
  DateTime ToUniversalTime() const;
  // The same instant as local time at the given offset; Unspecified is taken as universal.
  DateTime ToLocalTime(int offsetMinutes) const;

  // yyyy-MM-ddTHH:mm:ss[.f{1,7}][Z|+hh:mm|-hh:mm]: fraction digits without trailing zeros and
  // none for a whole second; Z for Utc, the offset for Local, nothing for Unspecified.
  std::string ToRoundTripString() const;
  // Exactly the forms ToRoundTripString writes (1..7 fraction digits); nullopt otherwise.
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);

  // Culture-free login time: MM/dd/yyyy HH:mm:ss with 24-hour time. The kind is not written.
  static std::string FormatLoginTime(const DateTime& value);
  // The login form, the round-trip form, and the general forms a device may have stored:
  // M/d/yyyy or d/M/yyyy (day first only when the first number cannot be a month), yyyy-M-d or
  // yyyy/M/d, separators '/', '-' or '.', an optional time H:mm[:ss] with an optional AM/PM.
  // Anything else, or an invalid date, gives nullopt. Results other than the round-trip form
  // are Unspecified.
  static std::optional<DateTime> ParseLenient(std::string_view text);

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }
  // Ticks, kind and offset all equal.
  bool IdenticalTo(const DateTime& other) const {
    return ticks_ == other.ticks_ && kind_ == other.kind_ && offsetMinutes_ == other.offsetMinutes_;
  }
  // Readable test failures: the round-trip text.
  friend void PrintTo(const DateTime& value, std::ostream* os);

 private:
  struct Civil {
    int year, month, day;
  };
  Civil CivilDate() const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  int offsetMinutes_ = 0;
};

}  // namespace engine
