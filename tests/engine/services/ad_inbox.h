#pragma once
// What the advertising network raised, in order, with the thread each came on. Filled from the
// network's worker thread; tests wait on it with a timeout instead of sleeping.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ad_test {

constexpr auto kPatience = std::chrono::seconds(5);

class Inbox {
 public:
  void Add(std::string what) {
    std::lock_guard<std::mutex> guard(mutex_);
    entries_.push_back(std::move(what));
    threads_.push_back(std::this_thread::get_id());
    arrived_.notify_all();
  }
  bool WaitForCount(size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return arrived_.wait_for(lock, kPatience, [&] { return entries_.size() >= count; });
  }
  bool WaitFor(const std::string& what) {
    std::unique_lock<std::mutex> lock(mutex_);
    return arrived_.wait_for(lock, kPatience,
                             [&] { return std::find(entries_.begin(), entries_.end(), what) != entries_.end(); });
  }
  std::vector<std::string> Entries() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return entries_;
  }
  std::vector<std::thread::id> Threads() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return threads_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::string> entries_;
  std::vector<std::thread::id> threads_;
};

}  // namespace ad_test
