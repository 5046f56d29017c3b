#pragma once
// Shared wait descriptions for timed routines, so that a routine waiting in a loop does not make
// a new one each time:
//
//   co_await Yielders::Get(0.5f);       // the same cached object on every call with 0.5
//   co_await Yielders::EndOfFrame();
//
// A description holds only what to wait for; the wait itself starts when it is awaited, so one
// object serves any number of routines, one after another or at once.
//
// No routine uses it yet: it is offered to routines that wait in loops, as the mini-games do.
#include <unordered_map>

#include "engine/time/routine.h"

class SecondsWait {
 public:
  explicit SecondsWait(float seconds) : seconds_(seconds) {}
  float seconds() const { return seconds_; }
  // Scaled time, from the moment of awaiting.
  engine::detail::WaitAwaiter operator co_await() const { return engine::WaitForSeconds(seconds_); }

 private:
  float seconds_;
};

class EndOfFrameWait {
 public:
  engine::detail::WaitAwaiter operator co_await() const { return engine::WaitForEndOfFrame(); }
};

class FixedUpdateWait {
 public:
  engine::detail::WaitAwaiter operator co_await() const { return engine::WaitForFixedUpdate(); }
};

class Yielders {
 public:
  static const EndOfFrameWait& EndOfFrame() { return endOfFrame_; }
  static const FixedUpdateWait& FixedUpdate() { return fixedUpdate_; }
  // The cached wait for exactly that many seconds, made on first request. Main thread only.
  static const SecondsWait& Get(float seconds);

 private:
  static std::unordered_map<float, SecondsWait>& TimeInterval();
  static const EndOfFrameWait endOfFrame_;
  static const FixedUpdateWait fixedUpdate_;
};
