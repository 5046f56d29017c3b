#pragma once
// The handle of an asynchronous asset load: valid, done, status, progress, result, error text and
// completion callbacks. Handles are cheap to copy; copies share one operation.
//
// Completion is never synchronous. A load completes at the earliest in the next frame's early
// update (before any Update), and its Completed callbacks run there, in subscription order, after
// the status and result are set. A callback added to a handle that is already done runs in the
// next frame's early update, never inside Subscribe. A subscriber that may be destroyed before the
// load ends should capture a Ref to itself, not a raw this.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/time/routine.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

class Time;

namespace detail {

struct AssetOperation;

// What an operation needs of its loader after it is done: the frame count, and the list of
// operations with callbacks added late. Held by the loader; operations hold it weakly.
struct AssetLoaderShared {
  const Time* time = nullptr;
  std::vector<std::shared_ptr<AssetOperation>> lateSubscribed;
};

// One load, shared by every handle made for it. Written by the loader only.
struct AssetOperation {
  using Callback = std::function<void(const std::shared_ptr<AssetOperation>&)>;
  struct Subscription {
    EventToken token;
    Callback fn;
    int64_t armedFrame;  // late subscriptions run in a frame after this one
  };

  bool done = false;
  AsyncOperationStatus status = AsyncOperationStatus::None;
  float percentComplete = 0.0f;
  std::shared_ptr<void> result;
  std::string error;
  std::vector<Subscription> subscriptions;  // pending only: each runs once and is removed
  EventToken nextToken = 1;
  std::weak_ptr<AssetLoaderShared> loader;

  // Defined in asset_handle.cpp.
  static EventToken Subscribe(const std::shared_ptr<AssetOperation>& op, Callback fn);
  void Unsubscribe(EventToken token);
};

}  // namespace detail

template <typename T>
class AssetHandle {
 public:
  using Callback = std::function<void(const AssetHandle&)>;

  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<detail::AssetOperation> op) : op_(std::move(op)) {}

  bool IsValid() const { return op_ != nullptr; }
  bool IsDone() const { return op_ && op_->done; }
  AsyncOperationStatus Status() const { return op_ ? op_->status : AsyncOperationStatus::None; }
  // 0 when started, rising frame by frame, 1 once done (also when failed).
  float PercentComplete() const { return op_ ? op_->percentComplete : 0.0f; }
  // The loaded asset once the load succeeded; null before and on failure.
  std::shared_ptr<T> Result() const {
    return Status() == AsyncOperationStatus::Succeeded ? std::static_pointer_cast<T>(op_->result) : nullptr;
  }
  // Why the load failed; empty otherwise.
  const std::string& OperationException() const {
    static const std::string none;
    return op_ ? op_->error : none;
  }

  // The completion callbacks, as an ordered list one subscribes to and unsubscribes from by token.
  class CompletedList {
   public:
    explicit CompletedList(std::shared_ptr<detail::AssetOperation> op) : op_(std::move(op)) {}
    // Returns 0 (and subscribes nothing) on an invalid handle.
    EventToken Subscribe(Callback fn) {
      if (!op_) return 0;
      return detail::AssetOperation::Subscribe(
          op_, [fn = std::move(fn)](const std::shared_ptr<detail::AssetOperation>& op) { fn(AssetHandle(op)); });
    }
    // `fn` runs only while `owner` lives.
    EventToken Subscribe(Component& owner, Callback fn) {
      return Subscribe([life = owner.ref(), fn = std::move(fn)](const AssetHandle& done) {
        if (life) fn(done);
      });
    }
    void Unsubscribe(EventToken token) {
      if (op_) op_->Unsubscribe(token);
    }

   private:
    std::shared_ptr<detail::AssetOperation> op_;
  };
  CompletedList Completed() const { return CompletedList(op_); }

  bool operator==(const AssetHandle& other) const { return op_ == other.op_; }

 private:
  std::shared_ptr<detail::AssetOperation> op_;
};

// In a timed routine: `co_await engine::WaitFor(handle);` resumes once the load is done (checked
// after each frame update, as WaitUntil is). An invalid handle does not hold the routine.
template <typename T>
detail::WaitAwaiter WaitFor(AssetHandle<T> handle) {
  return WaitUntil([handle] { return !handle.IsValid() || handle.IsDone(); });
}

}  // namespace engine
