#pragma once
// A date-time kept as its tick count alone (100 ns units since 0001-01-01). The kind is not kept:
// Value() is unspecified, holding the wall-clock time it was given.
// No field of the record uses it today; it stays as the record's own date-time type for a saved
// time that must keep its wall-clock value only.
#include <cstdint>

#include "engine/time/clock.h"
#include "engine/time/date_time.h"

class SerializableDateTime {
 public:
  // The clock's local time now.
  explicit SerializableDateTime(const engine::Clock& clock) : ticks(clock.Now().Ticks()) {}
  explicit SerializableDateTime(const engine::DateTime& value) : ticks(value.Ticks()) {}

  engine::DateTime Value() const { return engine::DateTime(ticks); }
  void SetValue(const engine::DateTime& value) { ticks = value.Ticks(); }

 private:
  int64_t ticks;
};
