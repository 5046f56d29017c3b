/*
 * Builds a timeline of tweens and callbacks, then plays it by moving a playhead over it. Adding an
 * item fixes its start and length and stretches the duration; Startup sorts the items by start.
 * Render turns a loop and a position into a timeline time, MoveTo splits the way there into stops,
 * and SweepTo seeks the tweens and runs the callbacks crossed. The playhead, the last loop shown
 * and each item's shownAt carry over between frames and must stay in step with each other.
 */
#include "engine/tween/sequence_state.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/log/log.h"

namespace engine::detail {
namespace {
// A playhead beyond any item, so that moving backward from it also crosses a callback at the very
// end.
constexpr double kAfterEnd = std::numeric_limits<double>::infinity();
double NonNegative(double seconds) { return seconds > 0.0 ? seconds : 0.0; }  // NaN gives 0
}  // namespace

// Begins with zero length, which grows as items are added. Linear selects the double-precision
// path in Render.
SequenceState::SequenceState() : TweenState(0.0f) { ease_ = Ease::Linear; }

bool SequenceState::Locked(const char* operation) const {
  if (!HasBegun() && !killed_) return false;
  LogError(std::string("Sequence.") + operation + ": ignored, the sequence has " +
           (killed_ ? "been killed" : "already started"));
  return true;
}

// The checks run in order and the first that fails is the one logged. A tween may have one owner
// only, since two playheads would both seek it.
bool SequenceState::Accepts(const TweenState& tween, const char* operation) const {
  if (Locked(operation)) return false;
  const char* why = nullptr;
  if (&tween == this)
    why = "a sequence cannot contain itself";
  else if (tween.killed_)
    why = "the tween was killed";
  else if (tween.nested_)
    why = "the tween is already in a sequence";
  else if (tween.HasBegun())
    why = "the tween has already started playing";
  if (!why) return true;
  LogError(std::string("Sequence.") + operation + ": ignored, " + why);
  return false;
}

// Expects a tween that Accepts has passed. The loop count is cut before NestedLength is read, and
// that length is then fixed in the item. With a 2 s tween at 0, joining a 3 s one puts it at 0 as
// well and the duration becomes 3, where the next Append goes.
bool SequenceState::Place(double atTime, const std::shared_ptr<TweenState>& tween) {
  if (tween->loops_ < 0) {
    LogWarning("Sequence: a tween without end plays one loop inside a sequence");
    tween->loops_ = 1;
  }
  // From here the manager skips the tween and drops it from its own list; the item's pointer keeps
  // it alive.
  tween->nested_ = true;
  Item item{NonNegative(atTime), tween->NestedLength(), tween, nullptr};
  lastStart_ = item.start;
  Extend(item.start + item.length);
  items_.push_back(std::move(item));
  return true;
}

// The duration is at least every item's end, computed the same way as where the playhead
// checks it, so that the last frame reaches every end exactly.
void SequenceState::Extend(double end) {
  if (end > duration_) duration_ = end;
}

// The null test comes first because Accepts takes a reference.
bool SequenceState::Append(const std::shared_ptr<TweenState>& tween) {
  return tween && Accepts(*tween, "Append") && Place(duration_, tween);
}

bool SequenceState::Join(const std::shared_ptr<TweenState>& tween) {
  return tween && Accepts(*tween, "Join") && Place(lastStart_, tween);
}

bool SequenceState::Insert(double atTime, const std::shared_ptr<TweenState>& tween) {
  return tween && Accepts(*tween, "Insert") && Place(atTime, tween);
}

// With a duration of 2, an interval of 1 sends the next Join to 2 and the next Append to 3.
void SequenceState::AppendInterval(double seconds) {
  if (Locked("AppendInterval")) return;
  lastStart_ = duration_;
  duration_ += NonNegative(seconds);
}

void SequenceState::PrependInterval(double seconds) {
  if (Locked("PrependInterval")) return;
  const double shift = NonNegative(seconds);
  duration_ += shift;
  for (Item& item : items_) {
    item.start += shift;
    // Rounding can put a shifted end slightly past the shifted duration, so each end is checked
    // again.
    Extend(item.start + item.length);
  }
  lastStart_ = 0.0;
}

void SequenceState::AppendCallback(std::function<void()> callback) {
  InsertCallback(duration_, std::move(callback));
}

// Takes no time itself, but a time past the current end stretches the timeline, and a following
// Join starts at the callback.
void SequenceState::InsertCallback(double atTime, std::function<void()> callback) {
  if (Locked("InsertCallback")) return;
  Item item{NonNegative(atTime), 0.0, nullptr, Wrap(std::move(callback))};
  lastStart_ = item.start;
  Extend(item.start);
  items_.push_back(std::move(item));
}

// A match counts as one, whatever it contains; other tweens are searched further down. Killed
// items stay in the list, so indices do not move.
int SequenceState::KillNestedOf(const void* key) {
  int killed = 0;
  for (Item& item : items_) {
    if (!item.tween || item.tween->killed_) continue;
    if (item.tween->target_.key() == key) {
      item.tween->Kill();
      ++killed;
    } else {
      killed += item.tween->KillNestedOf(key);
    }
  }
  return killed;
}

// Sweeps rely on ascending starts. The sort is stable, so items with equal starts keep the order
// in which they were added.
void SequenceState::Startup() {
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceState::Render(int64_t loop, double pos, bool fireCallbacks) {
  const bool backward = loopType_ == LoopType::Yoyo && (loop & 1);
  // Linear time stays in double, so that a callback at t runs in the frame that reaches t.
  const double local = ease_ == Ease::Linear ? (backward ? duration_ - pos : pos)
                                             : static_cast<double>(EasedProgress(loop, pos)) * duration_;
  // Example: with a duration of 2, going from 1.9 in loop 0 to 0.1 in loop 1 first plays to 2,
  // puts the tweens back at their start, then plays from before 0 to 0.1.
  if (shownLoop_ >= 0 && loop != shownLoop_ && loopType_ != LoopType::Yoyo) {
    // A new loop that starts over: finish the one it was in, then jump to the other end.
    const bool forward = loop > shownLoop_;
    MoveTo(forward ? duration_ : 0.0, fireCallbacks);
    // A callback may have killed the sequence during the move; resetting the tweens now would undo
    // what they show.
    if (killed_) return;
    SnapAll(!forward);
    playhead_ = forward ? -1.0 : kAfterEnd;
  }
  shownLoop_ = loop;
  MoveTo(local, fireCallbacks);
}

void SequenceState::MoveTo(double to, bool fireCallbacks) {
  // Each stop lies strictly beyond the playhead, so the loop advances. The equality test is exact
  // because the final stop is a copy of `to`, not a computed sum.
  while (!killed_) {
    const double stop = NextStop(playhead_, to);
    SweepTo(stop, fireCallbacks);
    if (stop == to) return;
  }
}

double SequenceState::NextStop(double from, double to) const {
  double stop = to;
  const bool forward = to >= from;
  auto consider = [&](double t) {
    if (forward ? (t > from && t < stop) : (t < from && t > stop)) stop = t;
  };
  // Within one sweep, starts and callbacks already run in timeline order; what a sweep would
  // get out of order is a tween's end, or a callback, that lies before later items' events.
  for (const Item& item : items_) consider(item.tween ? item.start + item.length : item.start);
  return stop;
}

void SequenceState::SweepTo(double to, bool fireCallbacks) {
  const double from = playhead_;
  playhead_ = to;
  // Items are only ever appended before the start, so indices stay valid while callbacks run.
  if (to >= from) {
    for (size_t i = 0; i < items_.size() && !killed_; ++i) {
      Item& item = items_[i];
      if (item.callback) {
        // The old position is left out and the new one included, so a callback at 1 runs in the
        // sweep from 0 to 1 and not again from 1 to 2. The backward test mirrors this.
        if (fireCallbacks && from < item.start && item.start <= to) Invoke(item.callback, "sequence callback");
        continue;
      }
      if (to < item.start) continue;
      // Past the end the stored length is used, as a subtraction could miss it by a rounding
      // error.
      const double local = to >= item.start + item.length ? item.length : to - item.start;
      // Skips finished tweens. shownAt begins at -1, so a first seek to 0 still goes through.
      if (local == item.shownAt) continue;
      item.shownAt = local;
      item.tween->Seek(local, fireCallbacks);
    }
  } else {
    for (size_t i = items_.size(); i-- > 0 && !killed_;) {
      Item& item = items_[i];
      if (item.callback) {
        if (fireCallbacks && to <= item.start && item.start < from) Invoke(item.callback, "sequence callback");
        continue;
      }
      // A tween the playhead has not reached is left alone, or going back would write a value it
      // never showed.
      if (item.shownAt < 0.0) continue;
      const double local = to <= item.start ? 0.0 : std::min(to - item.start, item.length);
      if (local == item.shownAt) continue;
      item.shownAt = local;
      item.tween->Seek(local, fireCallbacks);
    }
  }
}

// Order matters when tweens share a property. Going to the end, the latest item writes last; going
// to the start, the earliest does. For moves 0 to 1 and then 1 to 2, the reverse pass leaves 0.
void SequenceState::SnapAll(bool toEnd) {
  if (toEnd) {
    for (size_t i = 0; i < items_.size() && !killed_; ++i) {
      Item& item = items_[i];
      if (!item.tween) continue;
      item.shownAt = item.length;
      item.tween->Seek(item.length, false);
    }
    return;
  }
  for (size_t i = items_.size(); i-- > 0 && !killed_;) {
    Item& item = items_[i];
    if (!item.tween || item.shownAt < 0.0) continue;
    item.shownAt = 0.0;
    item.tween->Seek(0.0, false);
  }
}

// Does nothing before the first Render. Afterwards the state matches a fresh sequence, so a
// callback at 0 can run again.
void SequenceState::Rewind() {
  if (shownLoop_ < 0) return;
  SnapAll(false);
  playhead_ = -1.0;
  shownLoop_ = -1;
}

void SequenceState::OnKilled(bool silently) {
  for (Item& item : items_) {
    if (!item.tween) continue;
    if (silently)
      item.tween->KillSilently();
    else
      item.tween->Kill();
  }
}

}  // namespace engine::detail
