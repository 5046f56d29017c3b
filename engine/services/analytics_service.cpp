/*
 * Records named events in two places: a JSON-lines file, then the registered sinks. LogEvent
 * writes the line first and calls the sinks afterwards, whether or not the write worked.
 * AnalyticsCapture is such a sink, tied to an object's lifetime.
 */
#include "engine/services/analytics_service.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/log/log.h"
#include "engine/json/json_writer.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "Unknown";
}

AnalyticsService::AnalyticsService(Engine& engine, std::uintmax_t maxFileBytes)
    : engine_(engine), maxFileBytes_(maxFileBytes) {
  const std::string& dir = engine.config().saveDir;
  // An empty path_ switches off the file, but the sinks still get their events.
  if (!dir.empty()) path_ = dir + "/analytics.jsonl";
}

AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  if (!continuation) return;
  // Read at the call, so a status set before the continuation runs does not alter its answer.
  const DependencyStatus status = dependencyStatus_;
  engine_.mainThread().Post([continuation = std::move(continuation), status] { continuation(status); });
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  const AnalyticsEvent event{std::string(name), std::string(parameter), std::string(value)};
  Append(event);
  // Sinks may add or remove sinks.
  const auto sinks = sinks_;
  // Walking the copy means a sink removed during this event still receives it, while one added
  // starts with the next event.
  for (const auto& [token, sink] : sinks) sink(event);
}

void AnalyticsService::Append(const AnalyticsEvent& event) {
  if (path_.empty()) return;
  JsonWriter line;
  line.BeginObject()
      .Key("time").DateTime(engine_.clock().UtcNow())
      .Key("event").String(event.name)
      .Key("parameter").String(event.parameter)
      .Key("value").String(event.value)
      .EndObject();
  // Cleared so that the message below cannot show an error left by some earlier, unrelated call.
  errno = 0;
  if (!file_) {
    file_ = std::make_unique<LogFile>(path_, maxFileBytes_);
    // Dropping the failed file makes the next event try to open it again.
    if (!file_->Open(nullptr)) file_.reset();
  }
  if (file_ && file_->AppendLine(line.Text())) return;
  if (!writeFailureLogged_) {
    // Once per run: a full disk must not flood the log.
    writeFailureLogged_ = true;
    LogError("Analytics: cannot append to '" + path_ + "': " + std::strerror(errno));
  }
}

int AnalyticsService::AddSink(Sink sink) {
  const int token = nextToken_++;
  sinks_.emplace_back(token, std::move(sink));
  return token;
}

// An unknown token removes nothing.
void AnalyticsService::RemoveSink(int token) {
  std::erase_if(sinks_, [token](const auto& entry) { return entry.first == token; });
}

AnalyticsCapture::AnalyticsCapture(Engine& engine)
    : service_(engine.Get<AnalyticsService>()),
      token_(service_.AddSink([this](const AnalyticsEvent& event) { events_.push_back(event); })) {}

// The sink captures this object's address, so it must be removed before events_ is destroyed. The
// service has to outlive the capture.
AnalyticsCapture::~AnalyticsCapture() { service_.RemoveSink(token_); }

}  // namespace engine
