/*
 * Takes an exclusive flock on a file in the data folder and wraps the descriptor in an object that
 * keeps the lock for as long as it lives. The lock alone decides who owns the folder; the process
 * id in the file serves only the message for a second copy.
 */
#include "engine/storage/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/storage/data_dir.h"

namespace engine {
namespace {

// The holder's pid as written in the file ("" when it cannot be read); a hint only.
std::string ReadHolder(int fd) {
  // The last byte is left out of the read. "1234\n" gives "1234"; text with any other character,
  // such as "12a", gives "".
  char text[32] = {};
  const ssize_t got = pread(fd, text, sizeof(text) - 1, 0);
  if (got <= 0) return {};
  std::string pid(text, static_cast<size_t>(got));
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  for (char c : pid)
    if (c < '0' || c > '9') return {};
  return pid;
}

}  // namespace

DataDirLock::Result DataDirLock::Acquire(const std::string& dir) {
  Result result;
  const std::string path = dir + "/" + kFileName;
  const int fd = OpenPrivateDescriptor(path, O_RDWR);
  // Early returns leave the outcome at its default, Failed.
  if (fd < 0) {
    result.message = "cannot open " + path + ": " + std::strerror(errno);
    return result;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since later calls may change errno.
    const int why = errno;
    if (why == EWOULDBLOCK) {
      const std::string holder = ReadHolder(fd);
      result.outcome = Outcome::HeldByAnother;
      result.message = "another copy of the game is already running on the data folder " + dir +
                       (holder.empty() ? std::string() : " (process " + holder + ")") +
                       "; close it first, or give this one another folder with --data-dir";
    } else {
      result.message = "cannot lock " + path + ": " + std::strerror(why);
    }
    close(fd);
    return result;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  // Written only once the lock is held, so a copy that is turned away leaves the holder's id in
  // place.
  if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
    // The lock holds without the hint; nothing to stop for.
  }
  result.outcome = Outcome::Acquired;
  // The constructor is private, so make_unique cannot call it.
  result.lock.reset(new DataDirLock(fd));
  return result;
}

DataDirLock::~DataDirLock() {
  flock(fd_, LOCK_UN);
  close(fd_);
}

}  // namespace engine
