/*
 * Gathers callables from other threads under a mutex and runs them in posting order, logging a
 * std::exception so that later work still runs.
 */
#include "engine/time/main_thread_queue.h"

#include <exception>
#include <string>

#include "engine/log/log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> work;
  {
    // Work runs after the lock is released, so it may call Post without deadlocking.
    std::lock_guard lock(mutex_);
    work.swap(pending_);
  }
  for (auto& w : work) {
    try {
      w();
    } catch (const std::exception& e) {
      LogError(std::string("Exception in main-thread work: ") + e.what());
    }
  }
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace engine
