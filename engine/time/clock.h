#pragma once
// The one source of wall-clock time. Game code takes a Clock so that tests can set the time.
#include "engine/time/date_time.h"

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Kind Utc.
  virtual DateTime UtcNow() const = 0;
  // Kind Local, carrying the offset it was made with.
  virtual DateTime Now() const { return UtcNow().ToLocalTime(LocalOffsetMinutes()); }
  // Minutes east of UTC of the local time zone right now.
  virtual int LocalOffsetMinutes() const = 0;
};

// Reads the system clock and time zone; nothing else in the code base does.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  DateTime Now() const override;
  int LocalOffsetMinutes() const override;
};

// Time that moves only when told to; for tests.
class ManualClock final : public Clock {
 public:
  // A fixed start (2026-01-01T00:00:00Z, offset 0) so that no test depends on the day it runs.
  ManualClock();
  explicit ManualClock(DateTime utc, int localOffsetMinutes = 0);

  DateTime UtcNow() const override { return utc_; }
  int LocalOffsetMinutes() const override { return offsetMinutes_; }

  // A Local value is converted with its own offset; an Unspecified one is taken as UTC.
  void Set(DateTime utc);
  void AdvanceSeconds(double seconds);
  void SetLocalOffsetMinutes(int minutes);

 private:
  DateTime utc_;
  int offsetMinutes_ = 0;
};

}  // namespace engine
