#pragma once
// One running game per data folder: an advisory lock on "<dir>/hero-trainer.lock". The kernel
// lets go of it when the process ends in any way, so a crash never leaves the folder locked.
// The file also holds the holder's process id, for the message a second copy prints.
#include <memory>
#include <string>

namespace engine {

class DataDirLock {
 public:
  static constexpr const char* kFileName = "hero-trainer.lock";

  enum class Outcome { Acquired, HeldByAnother, Failed };
  struct Result {
    Outcome outcome = Outcome::Failed;
    std::unique_ptr<DataDirLock> lock;  // set when acquired
    std::string message;                // why not, for the player
  };

  // Never waits: a folder already in use is reported at once.
  static Result Acquire(const std::string& dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
