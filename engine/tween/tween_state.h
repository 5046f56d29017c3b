#pragma once
// The state behind a tween handle: timing (delay, loops, playhead), set-up and callbacks. A plain
// TweenState animates nothing and serves as a delayed call; PropertyTween and SequenceState
// derive from it. Game code holds engine::Tween / engine::Sequence, never this.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_target.h"

namespace engine {

class TweenManager;

namespace detail {

class SequenceState;

using TweenCallback = std::shared_ptr<const std::function<void()>>;

class TweenState {
 public:
  explicit TweenState(float duration);
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;
  virtual ~TweenState() = default;

  // Set-up.
  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(float seconds);
  void SetLoops(int count, LoopType type);
  void SetUnscaled(bool unscaled);
  void SetRelative(bool relative);
  void SetTarget(TweenTarget target) { target_ = std::move(target); }
  void SetOnStart(std::function<void()> fn) { onStart_ = Wrap(std::move(fn)); }
  void SetOnUpdate(std::function<void()> fn) { onUpdate_ = Wrap(std::move(fn)); }
  void SetOnComplete(std::function<void()> fn) { onComplete_ = Wrap(std::move(fn)); }
  void SetOnKill(std::function<void()> fn) { onKill_ = Wrap(std::move(fn)); }

  // Control. A tween inside a sequence is driven by it: Pause, Play, Restart and Complete (and
  // SetDelay, SetLoops, SetUnscaled) log an error and do nothing there.
  void Pause();
  void Play();
  void Restart();
  void Complete();
  // Stops for good; OnKill runs once.
  void Kill();
  // Stops for good without any callback (the target is gone, or set-up failed).
  void KillSilently();

  // Top-level playback: moves the playhead on by dt seconds.
  void Advance(double dt);
  // Nested playback: puts the playhead at t seconds from the tween's start in its sequence
  // (its delay included), t in [0, NestedLength()].
  void Seek(double t, bool fireCallbacks);
  double NestedLength() const;

  // Kills the tweens inside this one bound to `key` (sequences); returns how many.
  virtual int KillNestedOf(const void* /*key*/) { return 0; }

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_; }
  bool HasBegun() const { return started_ || delayElapsed_ > 0.0; }
  float Elapsed(bool includeLoops) const;
  float Duration(bool includeLoops) const;

 protected:
  // Captures the start value; runs once, when the delay has passed.
  virtual void Startup() {}
  // Shows the tween at `pos` seconds into loop `loop`.
  virtual void Render(int64_t /*loop*/, double /*pos*/, bool /*fireCallbacks*/) {}
  // Shows the start again (Restart).
  virtual void Rewind() { Render(0, 0.0, false); }
  // The tween was killed; a sequence takes its tweens with it.
  virtual void OnKilled(bool /*silently*/) {}

  // Normalised, eased progress at `pos` into loop `loop`, with Yoyo's backward loops reversed.
  // The ends are exact, so that a tween lands exactly on its end value.
  float EasedProgress(int64_t loop, double pos) const {
    double f = duration_ > 0.0 ? pos / duration_ : 1.0;
    if (loopType_ == LoopType::Yoyo && (loop & 1)) f = 1.0 - f;
    if (f >= 1.0) return 1.0f;
    if (f <= 0.0) return 0.0f;
    return EaseValue(ease_, static_cast<float>(f));
  }

  static void Invoke(const TweenCallback& callback, const char* which) {
    if (callback) Run(callback, which);
  }

  // Hot state first: the manager walks every tween each frame.
  double position_ = 0.0;      // seconds into the current loop
  double delayElapsed_ = 0.0;
  double duration_;            // one loop
  float delay_ = 0.0f;
  int64_t completedLoops_ = 0;
  int loops_ = 1;              // -1: without end
  Ease ease_ = kDefaultEase;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool relative_ = false;
  bool started_ = false;       // Startup ran (once, whatever restarts follow)
  bool delayDone_ = false;     // the delay of the current play has passed
  bool playing_ = true;
  bool killed_ = false;
  bool complete_ = false;      // finishing or finished; nested: sitting at its end
  bool nested_ = false;
  int64_t createdFrame_ = 0;
  TweenTarget target_;
  TweenCallback onStart_, onUpdate_, onComplete_, onKill_;

 private:
  friend class engine::TweenManager;
  friend class SequenceState;

  static TweenCallback Wrap(std::function<void()> fn);
  static void Run(const TweenCallback& callback, const char* which);
  bool Begin();
  void Finish(int64_t lastLoop);
  bool RefuseWhenNested(const char* what) const;
};

}  // namespace detail
}  // namespace engine
