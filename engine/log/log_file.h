#pragma once
// The log on disk: every record, one line each, appended to a file whose size stays bounded.
// When the file would grow past its bound it is renamed to "<path>.1" (replacing the older one)
// and a new file is started, so at most about twice the bound is ever kept. The files are the
// owner's only (0600): the log holds the whole record at every save. Any other line log of the
// data folder (analytics) is kept the same way through AppendLine.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

#include "engine/log/log.h"

namespace engine {

class LogFile {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 1u << 20;

  // `stamp` gives the time text put before each line (may be empty: no time).
  LogFile(std::string path, std::uintmax_t maxBytes = kDefaultMaxBytes, std::function<std::string()> stamp = {});
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Opens (appending) the file; false with *error when it cannot be written.
  bool Open(std::string* error);
  // Thread-safe, as the log it hangs from.
  void Write(const LogRecord& record);
  // Appends one line as it is (a newline is added); false when it could not be written.
  bool AppendLine(std::string_view line);
  // Hooks the file to the engine's log for as long as it lives.
  void Attach(Log& log);

  const std::string& path() const { return path_; }

 private:
  bool Rotate();

  std::string path_;
  std::uintmax_t maxBytes_;
  std::function<std::string()> stamp_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  std::uintmax_t size_ = 0;
  Log* attachedTo_ = nullptr;
  int sinkToken_ = 0;
};

}  // namespace engine
