#pragma once
// A callback list that may be subscribed to on one thread and raised on another: the advertising
// network raises its ad events on its own worker thread while the game subscribes on the main
// thread. Raising copies the list under the lock and runs the handlers outside it, so a handler
// may subscribe, unsubscribe or call back into the network while it runs.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/events/event.h"

namespace engine {

template <typename... Args>
class AdEvent {
 public:
  using Function = std::function<void(Args...)>;

  EventToken Subscribe(Function fn) {
    std::lock_guard<std::mutex> guard(mutex_);
    EventToken token = nextToken_++;
    handlers_.emplace_back(token, std::make_shared<Function>(std::move(fn)));
    return token;
  }
  void Unsubscribe(EventToken token) {
    std::lock_guard<std::mutex> guard(mutex_);
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
  }
  void Clear() {
    std::lock_guard<std::mutex> guard(mutex_);
    handlers_.clear();
  }
  size_t Count() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return handlers_.size();
  }

  void Invoke(Args... args) const {
    std::vector<std::shared_ptr<Function>> snapshot;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      for (const auto& h : handlers_) snapshot.push_back(h.second);
    }
    for (const auto& fn : snapshot)
      if (*fn) (*fn)(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<EventToken, std::shared_ptr<Function>>> handlers_;
  EventToken nextToken_ = 1;
};

}  // namespace engine
