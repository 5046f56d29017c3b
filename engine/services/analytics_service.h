#pragma once
// The analytics service stand-in: named events with one text parameter. Each event is appended
// as one JSON line to <save dir>/analytics.jsonl (nothing is written when the engine has no save
// directory) and handed to every sink, which is how tests watch them. The file is bounded and
// rotated as the game's log is (past kMaxFileBytes it becomes analytics.jsonl.1), and private to
// its owner. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log_file.h"

namespace engine {

struct AnalyticsEvent {
  std::string name;
  std::string parameter;
  std::string value;
  bool operator==(const AnalyticsEvent&) const = default;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

class AnalyticsService : public EngineSystem {
 public:
  using Sink = std::function<void(const AnalyticsEvent&)>;

  static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

  // `maxFileBytes` is the file's bound (tests give a small one).
  explicit AnalyticsService(Engine& engine, std::uintmax_t maxFileBytes = kMaxFileBytes);
  ~AnalyticsService() override;

  // Checks what the service needs; the continuation gets the status on the main thread, in the
  // next frame. The stand-in needs nothing, so it reports Available unless told otherwise.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  void SetDependencyStatusForTesting(DependencyStatus status) { dependencyStatus_ = status; }

  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);

  int AddSink(Sink sink);
  void RemoveSink(int token);

  // "" without a save directory.
  const std::string& FilePath() const { return path_; }

 private:
  void Append(const AnalyticsEvent& event);

  Engine& engine_;
  std::string path_;
  std::uintmax_t maxFileBytes_;
  std::unique_ptr<LogFile> file_;  // opened at the first event
  bool writeFailureLogged_ = false;
  DependencyStatus dependencyStatus_ = DependencyStatus::Available;
  std::vector<std::pair<int, Sink>> sinks_;
  int nextToken_ = 1;
};

// Records every event sent while it lives.
class AnalyticsCapture {
 public:
  explicit AnalyticsCapture(Engine& engine);
  ~AnalyticsCapture();
  AnalyticsCapture(const AnalyticsCapture&) = delete;
  AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

  const std::vector<AnalyticsEvent>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  AnalyticsService& service_;
  int token_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
