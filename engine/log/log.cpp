/*
 * Sends each message to stderr and to the registered sinks, all through the single Log that Get
 * creates on first use. AddSink returns the token that RemoveSink needs later. LogCapture is built
 * on the same pair: it registers on construction, unregisters on destruction and keeps copies of
 * the records under its own mutex.
 */
#include "engine/log/log.h"

#include <cstdio>

namespace engine {

Log& Log::Get() {
  static Log log;
  return log;
}

void Log::Write(LogLevel level, std::string_view message) {
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(mutex_);
    if (level >= minEcho_) {
      const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
      // The precision bounds the read, since a string_view need not end in a null character.
      std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
    sinks.reserve(sinks_.size());
    for (auto& [token, sink] : sinks_) sinks.push_back(sink);
  }
  LogRecord record{level, std::string(message)};
  // Runs on the copied list with mutex_ released, so a sink may add or remove sinks without
  // deadlocking. Sinks get every level; minEcho_ limits stderr alone.
  for (auto& sink : sinks) sink(record);
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(mutex_);
  int token = nextToken_++;
  sinks_.emplace_back(token, std::move(sink));
  return token;
}

void Log::RemoveSink(int token) {
  std::lock_guard lock(mutex_);
  // Tokens are not reused, so an unknown or already removed one matches nothing.
  std::erase_if(sinks_, [token](const auto& entry) { return entry.first == token; });
}

void Log::SetMinimumEchoLevel(LogLevel level) {
  std::lock_guard lock(mutex_);
  minEcho_ = level;
}

void LogInfo(std::string_view message) { Log::Get().Write(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Log::Get().Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { Log::Get().Write(LogLevel::Error, message); }

LogCapture::LogCapture() {
  token_ = Log::Get().AddSink([this](const LogRecord& record) {
    std::lock_guard lock(mutex_);
    records_.push_back(record);
  });
}

LogCapture::~LogCapture() { Log::Get().RemoveSink(token_); }

std::vector<LogRecord> LogCapture::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const auto& r : records_)
    if (r.message.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::ContainsError(std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const auto& r : records_)
    if (r.level == LogLevel::Error && r.message.find(text) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

}  // namespace engine
