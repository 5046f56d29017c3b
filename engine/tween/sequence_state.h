#pragma once
// A timeline of tweens and callbacks. The sequence owns the tweens put in it and drives them
// from its own playhead; their timing (delay, loops) is read when they are added, and a tween
// without end plays one loop there. Callbacks run when the playhead passes their time, in
// either direction (a Yoyo sequence runs them on the way back too); at one time, in the order
// they were added. Nothing can be added once the sequence has started. Incremental loops of a
// sequence play like Restart.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_state.h"

namespace engine::detail {

class SequenceState final : public TweenState {
 public:
  SequenceState();

  // Each returns false (and logs why) when the tween cannot go in.
  bool Append(const std::shared_ptr<TweenState>& tween);
  bool Join(const std::shared_ptr<TweenState>& tween);
  bool Insert(double atTime, const std::shared_ptr<TweenState>& tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(double atTime, std::function<void()> callback);

  int KillNestedOf(const void* key) override;

 protected:
  void Startup() override;
  void Render(int64_t loop, double pos, bool fireCallbacks) override;
  void Rewind() override;
  void OnKilled(bool silently) override;

 private:
  struct Item {
    double start;
    double length;
    std::shared_ptr<TweenState> tween;  // a tween, or else
    TweenCallback callback;             // a callback
    double shownAt = -1.0;  // local time the tween was last put at; negative: not yet reached
  };

  bool Locked(const char* operation) const;
  bool Accepts(const TweenState& tween, const char* operation) const;
  bool Place(double atTime, const std::shared_ptr<TweenState>& tween);
  void Extend(double end);
  // Moves the playhead to `to` (seconds on the timeline), running what lies between in time
  // order: a long step stops at each tween's end and each callback on the way.
  void MoveTo(double to, bool fireCallbacks);
  // One sweep to `to` with nothing strictly between the playhead and `to`.
  void SweepTo(double to, bool fireCallbacks);
  double NextStop(double from, double to) const;
  // Puts every tween at its start, or at its end, without callbacks.
  void SnapAll(bool toEnd);

  std::vector<Item> items_;
  double lastStart_ = 0.0;   // where Join puts the next tween
  double playhead_ = -1.0;   // before the start
  int64_t shownLoop_ = -1;
};

}  // namespace engine::detail
