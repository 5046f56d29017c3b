#pragma once
// Timed routines as C++20 coroutines. A routine is a function returning Routine that waits with
// co_await on one of the waits below (or on another Routine, which runs to its end first):
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds(0.5f);
//     co_await engine::NextFrame();
//   }
//
// Routines are started by a component (Component::StartRoutine) and stop with it.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, SecondsUnscaled, EndOfFrame, FixedStep, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double wakeAt = 0.0;          // for the seconds waits, in scaled or unscaled time
  long long armedFrame = 0;     // the frame in which the wait began
  std::function<bool()> until;  // for WaitUntil
};

class Routine {
 public:
  struct promise_type {
    promise_type* root = this;               // the outermost routine of a chain
    std::coroutine_handle<> resumePoint;     // innermost suspended routine (on the root)
    std::coroutine_handle<> continuation;    // the routine awaiting this one
    WaitState wait;                          // current wait (on the root)
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          p.root->resumePoint = p.continuation;
          return p.continuation;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inside the caller; the caller goes on when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
    auto& child = handle_.promise();
    auto& parent = caller.promise();
    child.continuation = caller;
    child.root = parent.root;
    parent.root->resumePoint = handle_;
    return handle_;
  }
  void await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
long long CurrentFrameForRoutines();
double CurrentTimeForRoutines(bool unscaled);

struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    auto* root = h.promise().root;
    root->resumePoint = h;
    root->wait = std::move(state);
    root->wait.armedFrame = CurrentFrameForRoutines();
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame, after the frame update.
inline detail::WaitAwaiter NextFrame() { return {WaitState{WaitKind::NextFrame, 0.0, 0, {}}}; }
// Scaled time: a time scale of 0 holds it.
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
  return {WaitState{WaitKind::Seconds, detail::CurrentTimeForRoutines(false) + seconds, 0, {}}};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
  return {WaitState{WaitKind::SecondsUnscaled, detail::CurrentTimeForRoutines(true) + seconds, 0, {}}};
}
// Resumes after this frame has been drawn.
inline detail::WaitAwaiter WaitForEndOfFrame() { return {WaitState{WaitKind::EndOfFrame, 0.0, 0, {}}}; }
// Resumes after the next physics step.
inline detail::WaitAwaiter WaitForFixedUpdate() { return {WaitState{WaitKind::FixedStep, 0.0, 0, {}}}; }
// Checked once a frame after the frame update, from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitState{WaitKind::Until, 0.0, 0, std::move(condition)}};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace engine
