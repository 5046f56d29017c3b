#pragma once
// The handles game code holds: engine::Tween for a tween or delayed call, engine::Sequence for a
// timeline. Both share the state they point at, so a handle stays safe to use after the tween
// ended; it then reads inactive and every call on it does nothing (as on an empty handle).
//
//   auto& tweens = engine().Get<engine::TweenManager>();
//   tweens.DOMove(transform(), {0, 3, 0}, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([this] { Land(); });
#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_target.h"

namespace engine {

class TweenManager;
class Sequence;
namespace detail {
class TweenState;
}

template <typename Self>
class BasicTween {
 public:
  Self& SetEase(Ease ease);
  Self& SetDelay(float seconds);
  // count -1: without end. A tween inside a sequence keeps the timing it had when added.
  Self& SetLoops(int count, LoopType type = LoopType::Restart);
  // true: follows unscaled time, so a time scale of 0 does not hold it.
  Self& SetUpdate(bool ignoreTimeScale);
  Self& SetTarget(TweenTarget target);
  Self& OnStart(std::function<void()> callback);     // once, when the delay has passed
  Self& OnUpdate(std::function<void()> callback);    // each time the value changes
  Self& OnComplete(std::function<void()> callback);  // at the end of the last loop
  Self& OnKill(std::function<void()> callback);      // once, when it stops for good

  void Pause();
  void Play();
  // Back to the start value and its delay, playing.
  void Restart();
  // Jumps to the end and runs the completion (a tween without end: the end of its loop).
  void Complete();
  void Kill(bool complete = false);

  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds played since the delay ended.
  float Elapsed(bool includeLoops = true) const;
  // One loop, or all of them (infinite for a tween without end).
  float Duration(bool includeLoops = true) const;

  explicit operator bool() const { return state_ != nullptr; }

 protected:
  BasicTween() = default;
  explicit BasicTween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}
  Self& self() { return static_cast<Self&>(*this); }

  std::shared_ptr<detail::TweenState> state_;
};

class Tween : public BasicTween<Tween> {
 public:
  Tween() = default;
  // The end value is added to the value at the start.
  Tween& SetRelative(bool relative = true);

 private:
  friend class TweenManager;
  friend class Sequence;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : BasicTween(std::move(state)) {}
};

class Sequence : public BasicTween<Sequence> {
 public:
  Sequence() = default;

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the last tween, interval or callback added.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atTime, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Pushes everything already in the sequence later.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);

  // A sequence goes into another sequence as a tween.
  operator Tween() const { return Tween(state_); }

 private:
  friend class TweenManager;
  explicit Sequence(std::shared_ptr<detail::TweenState> state) : BasicTween(std::move(state)) {}
};

extern template class BasicTween<Tween>;
extern template class BasicTween<Sequence>;

}  // namespace engine
