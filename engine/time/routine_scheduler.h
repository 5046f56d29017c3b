#pragma once
// Runs timed routines: resumes each at the phase of the frame its wait names, and stops the ones
// whose owner is deactivated, destroyed or asks for it.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait. Returns 0 when the owner is inactive (the
  // routine is not started and an error is logged), or when it ended without waiting.
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOwnedBy(Component& owner);
  bool IsRunning(RoutineId id) const;
  size_t Count() const;

  // Frame phases.
  void RunFrameWaits();  // next frame, seconds, until
  void RunFixedStepWaits();
  void RunEndOfFrameWaits();

 private:
  struct Slot {
    RoutineId id;
    Routine::Handle handle;
    Component* ownerRaw;
    Ref<Component> owner;
    bool stopRequested = false;
  };
  bool Ready(const Slot& slot, bool fixedPhase, bool endOfFramePhase) const;
  void Resume(Slot& slot);
  void Finish(Slot& slot);
  void Run(bool fixedPhase, bool endOfFramePhase);
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<Slot>> slots_;
  RoutineId nextId_ = 1;
  Slot* running_ = nullptr;
  int iterating_ = 0;
};

}  // namespace engine
