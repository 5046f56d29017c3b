#pragma once
// The engine's log: plain and error messages, to stderr and to any sinks (tests capture them).
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(const LogRecord&)>;

  static Log& Get();

  // Thread-safe: the advertising network logs from its own thread.
  void Write(LogLevel level, std::string_view message);
  int AddSink(Sink sink);
  void RemoveSink(int token);
  void SetMinimumEchoLevel(LogLevel level);

 private:
  std::mutex mutex_;
  std::vector<std::pair<int, Sink>> sinks_;
  int nextToken_ = 1;
  LogLevel minEcho_ = LogLevel::Info;
};

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Collects every record written while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogRecord> Records() const;
  bool Contains(std::string_view text) const;
  bool ContainsError(std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogRecord> records_;
  int token_ = 0;
};

}  // namespace engine
