/*
 * Keeps each started coroutine in a slot and resumes it when its wait is due. A co_await records
 * the wait and the innermost suspended handle on the root promise; Run tests that wait with Ready
 * in each phase, and Resume continues from that handle. Finish destroys the coroutine but leaves
 * the emptied slot, and Compact erases such slots once the outermost Run pass ends, so indexes
 * stay valid meanwhile.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/core/type_name.h"
#include "engine/time/time.h"

namespace engine {

namespace detail {
long long CurrentFrameForRoutines() {
  Engine* e = Engine::Current();
  return e ? e->time().frameCount() : 0;
}
double CurrentTimeForRoutines(bool unscaled) {
  Engine* e = Engine::Current();
  if (!e) return 0.0;
  return unscaled ? e->time().unscaledTime() : e->time().time();
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : slots_)
    if (s && s->handle) s->handle.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return 0;
  if (!owner.gameObject().activeInHierarchy() || owner.IsDestroyed()) {
    LogError("Routine couldn't be started because the game object '" + owner.gameObject().name() +
             "' is inactive or destroyed");
    return 0;
  }
  // Slots live on the heap so that s stays valid when the routine starts others and slots_ grows.
  auto slot = std::make_unique<Slot>(Slot{nextId_++, routine.Release(), &owner, owner.ref()});
  // Nothing has been awaited yet, so the first resume enters the root itself.
  slot->handle.promise().resumePoint = slot->handle;
  Slot& s = *slot;
  slots_.push_back(std::move(slot));
  ++owner.routineCount_;
  RoutineId id = s.id;
  Resume(s);
  return s.handle ? id : 0;
}

void RoutineScheduler::Resume(Slot& slot) {
  // Saved because a routine may start another, which nests a second Resume inside this one.
  Slot* previous = running_;
  running_ = &slot;
  auto& root = slot.handle.promise();
  root.wait = WaitState{};
  std::coroutine_handle<> point = root.resumePoint;
  point.resume();
  // Must come before Finish, which would otherwise take the slot for running and merely flag it.
  running_ = previous;
  if (slot.handle.done()) {
    // A child's exception is rethrown in its awaiting parent, so what nobody caught ends up on the
    // root.
    if (root.error) {
      try {
        std::rethrow_exception(root.error);
      } catch (const std::exception& e) {
        LogError("Exception in routine of " + SimpleTypeName(typeid(*slot.ownerRaw)) + ": " + e.what());
      } catch (...) {
        LogError("Unknown exception in routine of " + SimpleTypeName(typeid(*slot.ownerRaw)));
      }
    }
    Finish(slot);
  } else if (slot.stopRequested || !slot.owner) {
    Finish(slot);
  }
}

void RoutineScheduler::Finish(Slot& slot) {
  if (!slot.handle) return;
  if (running_ == &slot) {  // asked to stop from inside itself: stop after it suspends
    slot.stopRequested = true;
    return;
  }
  slot.handle.destroy();
  slot.handle = {};
  // A dead owner's count no longer matters.
  if (Component* owner = slot.owner.Get(); owner && owner->routineCount_ > 0) --owner->routineCount_;
}

void RoutineScheduler::Stop(RoutineId id) {
  // Ids start at 1, so the 0 of a failed Start matches nothing.
  for (auto& s : slots_)
    if (s && s->id == id && s->handle) Finish(*s);
}

void RoutineScheduler::StopAllOwnedBy(Component& owner) {
  for (auto& s : slots_)
    if (s && s->handle && s->ownerRaw == &owner) Finish(*s);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (auto& s : slots_)
    if (s && s->id == id && s->handle && !s->stopRequested) return true;
  return false;
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return s && s->handle; }));
}

bool RoutineScheduler::Ready(const Slot& slot, bool fixedPhase, bool endOfFramePhase) const {
  const WaitState& w = slot.handle.promise().wait;
  // A wait begun in frame 10 is ready in frame 11 at the earliest, even WaitForSeconds(0).
  const bool laterFrame = time_.frameCount() > w.armedFrame;
  // Sorts waits by phase first, so an Until condition is not called in the fixed-step or
  // end-of-frame phase.
  switch (w.kind) {
    case WaitKind::EndOfFrame:
      return endOfFramePhase;
    case WaitKind::FixedStep:
      return fixedPhase;
    default:
      if (fixedPhase || endOfFramePhase) return false;
  }
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return laterFrame;
    case WaitKind::Seconds:
      return laterFrame && time_.time() >= w.wakeAt;
    case WaitKind::SecondsUnscaled:
      return laterFrame && time_.unscaledTime() >= w.wakeAt;
    case WaitKind::Until:
      return laterFrame && (!w.until || w.until());
    default:
      return false;
  }
}

void RoutineScheduler::Run(bool fixedPhase, bool endOfFramePhase) {
  ++iterating_;
  const size_t count = slots_.size();  // routines started in this pass wait for the next one
  for (size_t i = 0; i < count; ++i) {
    Slot* s = slots_[i].get();
    if (!s || !s->handle) continue;
    if (!s->owner) {
      Finish(*s);
      continue;
    }
    bool ready = false;
    try {
      ready = Ready(*s, fixedPhase, endOfFramePhase);
    } catch (const std::exception& e) {
      LogError(std::string("Exception in a routine's wait condition: ") + e.what());
      // A condition that throws ends its routine; left in place, it would be called again next
      // frame.
      Finish(*s);
      continue;
    }
    if (ready) Resume(*s);
  }
  --iterating_;
  if (iterating_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(slots_, [](const auto& s) { return !s || !s->handle; });
}

void RoutineScheduler::RunFrameWaits() { Run(false, false); }
void RoutineScheduler::RunFixedStepWaits() { Run(true, false); }
void RoutineScheduler::RunEndOfFrameWaits() { Run(false, true); }

}  // namespace engine
