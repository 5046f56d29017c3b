/*
 * Moves a tween's playhead through its delay and loops, and turns each position into a Render call
 * and callbacks. Advance drives a top-level tween by time steps and ends it through Finish and
 * Kill; Seek puts a nested one at an absolute time, forwards or backwards, and leaves it alive at
 * its end. Both pass through Begin the first time, so the start value is read only once the delay
 * is over. Callbacks may kill or restart the tween, so killed_ is read again after calls that can
 * run them.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/log/log.h"

namespace engine::detail {
namespace {

// A loop so short that many end within one frame: past this many, whole loops are skipped
// rather than shown one by one.
constexpr int kMaxLoopsShownPerAdvance = 1000;

float NonNegative(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }  // NaN gives 0

}  // namespace

TweenState::TweenState(float duration) : duration_(NonNegative(duration)) {}

// An empty function becomes a null pointer, which Invoke skips. Shared ownership lets Run keep the
// function alive while it executes.
TweenCallback TweenState::Wrap(std::function<void()> fn) {
  if (!fn) return nullptr;
  return std::make_shared<const std::function<void()>>(std::move(fn));
}

// Exceptions stop here as a log line, so the caller still finishes its own state changes, such as
// the kill after OnComplete.
void TweenState::Run(const TweenCallback& callback, const char* which) {
  TweenCallback keep = callback;  // the callback may replace itself while it runs
  try {
    (*keep)();
  } catch (const std::exception& e) {
    LogError(std::string("Exception in a tween's ") + which + ": " + e.what());
  } catch (...) {
    LogError(std::string("Unknown exception in a tween's ") + which);
  }
}

bool TweenState::RefuseWhenNested(const char* what) const {
  if (!nested_) return false;
  LogError(std::string("Tween: ") + what + " on a tween inside a sequence does nothing; the sequence drives it");
  return true;
}

void TweenState::SetDelay(float seconds) {
  if (RefuseWhenNested("SetDelay")) return;
  delay_ = NonNegative(seconds);
}

void TweenState::SetLoops(int count, LoopType type) {
  if (RefuseWhenNested("SetLoops")) return;
  // Any negative count means without end and 0 counts as one loop: -5 gives -1, 0 gives 1, 3 stays
  // 3.
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loopType_ = type;
}

void TweenState::SetUnscaled(bool unscaled) {
  if (RefuseWhenNested("SetUpdate")) return;
  unscaled_ = unscaled;
}

void TweenState::SetRelative(bool relative) { relative_ = relative; }

void TweenState::Pause() {
  if (killed_ || RefuseWhenNested("Pause")) return;
  playing_ = false;
}

void TweenState::Play() {
  if (killed_ || RefuseWhenNested("Play")) return;
  playing_ = true;
}

// Plays again from the delay. started_ stays set, so Startup and OnStart do not run a second time
// and the start value first captured is kept.
void TweenState::Restart() {
  if (killed_ || RefuseWhenNested("Restart")) return;
  if (!target_.IsAlive()) {
    KillSilently();
    return;
  }
  if (started_) Rewind();
  if (killed_) return;
  delayElapsed_ = 0.0;
  delayDone_ = false;
  position_ = 0.0;
  completedLoops_ = 0;
  // Finish looks at this after OnComplete: cleared here, it tells Finish not to kill the restarted
  // tween.
  complete_ = false;
  playing_ = true;
}

void TweenState::Complete() {
  if (killed_ || complete_ || RefuseWhenNested("Complete")) return;
  if (!target_.IsAlive()) {
    KillSilently();
    return;
  }
  // Completing before the delay has passed still captures the start value and runs OnStart first.
  if (!started_ && !Begin()) return;
  delayDone_ = true;
  // A tween without end completes at the end of the loop it is in.
  Finish(loops_ < 0 ? completedLoops_ : loops_ - 1);
}

// The flags change before any callback runs, so a Kill from inside OnKill returns at once.
void TweenState::Kill() {
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  OnKilled(false);
  Invoke(onKill_, "OnKill");
}

void TweenState::KillSilently() {
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  OnKilled(true);
}

// False means that Startup or OnStart killed the tween, and the caller must stop there.
bool TweenState::Begin() {
  started_ = true;
  Startup();
  Invoke(onStart_, "OnStart");
  return !killed_;
}

void TweenState::Finish(int64_t lastLoop) {
  complete_ = true;  // from here on, Complete() from a callback has nothing left to do
  completedLoops_ = lastLoop;
  position_ = duration_;
  Render(lastLoop, duration_, true);
  if (killed_) return;
  Invoke(onUpdate_, "OnUpdate");
  if (killed_) return;
  Invoke(onComplete_, "OnComplete");
  if (complete_) Kill();  // unless OnComplete restarted it
}

void TweenState::Advance(double dt) {
  if (!delayDone_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return;
    // Time beyond the delay goes into the first loop: with a delay of 0.5, 0.48 elapsed and a step
    // of 0.05, 0.03 is left.
    dt = delayElapsed_ - delay_;
    delayElapsed_ = delay_;
    delayDone_ = true;
    if (!started_ && !Begin()) return;
  }
  position_ += dt;
  int shown = 0;
  // Each loop end passed is shown before wrapping. With a duration of 1, three loops and position
  // 2.5, loops 0 and 1 are rendered at their ends and loop 2 at 0.5.
  while (position_ >= duration_) {
    if (loops_ >= 0 && completedLoops_ + 1 >= loops_) {
      Finish(completedLoops_);
      return;
    }
    Render(completedLoops_, duration_, true);  // a sequence runs what lies at the loop's end
    if (killed_) return;
    ++completedLoops_;
    if (duration_ <= 0.0) {  // an empty loop without end turns once per frame
      position_ = 0.0;
      break;
    }
    position_ -= duration_;
    if (++shown >= kMaxLoopsShownPerAdvance && position_ >= duration_) {
      double whole = std::floor(position_ / duration_);
      // Stops the skip at the last loop, so that it still ends through Finish: of 2000 loops, 1000
      // shown, at most 999 are skipped.
      if (loops_ >= 0) whole = std::min(whole, static_cast<double>(loops_ - 1 - completedLoops_));
      completedLoops_ += static_cast<int64_t>(whole);
      position_ -= whole * duration_;
    }
  }
  Render(completedLoops_, position_, true);
  if (!killed_) Invoke(onUpdate_, "OnUpdate");
}

double TweenState::NestedLength() const {
  // A tween without end counts as one loop here. A delay of 0.5 and three loops of 2 seconds give
  // 6.5.
  return static_cast<double>(delay_) + duration_ * std::max(loops_, 1);
}

void TweenState::Seek(double t, bool fireCallbacks) {
  if (killed_) return;
  if (!target_.IsAlive()) {
    KillSilently();
    return;
  }
  // The sequence stands before this tween's start: one that has begun shows its start value again,
  // one that has not stays untouched.
  if (t < delay_) {
    complete_ = false;
    if (!started_) return;
    completedLoops_ = 0;
    position_ = 0.0;
    Render(0, 0.0, fireCallbacks);
    if (fireCallbacks && !killed_) Invoke(onUpdate_, "OnUpdate");
    return;
  }
  if (!started_ && !Begin()) return;
  const int loops = std::max(loops_, 1);
  const double inner = t - delay_;
  if (t >= NestedLength()) {  // the sequence passes exactly this at the end
    completedLoops_ = loops - 1;
    position_ = duration_;
    Render(loops - 1, duration_, fireCallbacks);
    if (killed_) return;
    if (fireCallbacks) Invoke(onUpdate_, "OnUpdate");
    // complete_ keeps OnComplete from repeating while the playhead rests at the end; seeking back
    // before the end clears it.
    if (killed_ || complete_) return;
    complete_ = true;
    if (fireCallbacks) Invoke(onComplete_, "OnComplete");
    return;
  }
  complete_ = false;
  // With loops of 2 seconds, an inner time of 5 is loop 2 at 1 second. The cap keeps rounding from
  // yielding a loop past the last.
  int64_t loop = duration_ > 0.0 ? std::min<int64_t>(static_cast<int64_t>(inner / duration_), loops - 1) : 0;
  completedLoops_ = loop;
  position_ = inner - static_cast<double>(loop) * duration_;
  Render(loop, position_, fireCallbacks);
  if (fireCallbacks && !killed_) Invoke(onUpdate_, "OnUpdate");
}

float TweenState::Elapsed(bool includeLoops) const {
  if (!started_) return 0.0f;
  // The delay is not counted. After three loops of 2 seconds this gives 6 with loops and 2
  // without, since the last loop stays at its full length.
  double loopsPart = includeLoops ? static_cast<double>(completedLoops_) * duration_ : 0.0;
  return static_cast<float>(loopsPart + position_);
}

float TweenState::Duration(bool includeLoops) const {
  if (!includeLoops) return static_cast<float>(duration_);
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(duration_ * loops_);
}

}  // namespace engine::detail
