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

AnalyticsService::AnalyticsService(Engine& engine) : engine_(engine) {
  const std::string& dir = engine.config().saveDir;
  if (!dir.empty()) path_ = dir + "/analytics.jsonl";
}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  if (!continuation) return;
  const DependencyStatus status = dependencyStatus_;
  engine_.mainThread().Post([continuation = std::move(continuation), status] { continuation(status); });
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  const AnalyticsEvent event{std::string(name), std::string(parameter), std::string(value)};
  Append(event);
  // Sinks may add or remove sinks.
  const auto sinks = sinks_;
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
  const std::string text = line.Text() + "\n";
  std::FILE* file = std::fopen(path_.c_str(), "ab");
  const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int error = errno;
  const bool closed = file && std::fclose(file) == 0;
  if ((!written || !closed) && !writeFailureLogged_) {
    // Once per run: a full disk must not flood the log.
    writeFailureLogged_ = true;
    LogError("Analytics: cannot append to '" + path_ + "': " + std::strerror(error));
  }
}

int AnalyticsService::AddSink(Sink sink) {
  const int token = nextToken_++;
  sinks_.emplace_back(token, std::move(sink));
  return token;
}

void AnalyticsService::RemoveSink(int token) {
  std::erase_if(sinks_, [token](const auto& entry) { return entry.first == token; });
}

AnalyticsCapture::AnalyticsCapture(Engine& engine)
    : service_(engine.Get<AnalyticsService>()),
      token_(service_.AddSink([this](const AnalyticsEvent& event) { events_.push_back(event); })) {}

AnalyticsCapture::~AnalyticsCapture() { service_.RemoveSink(token_); }

}  // namespace engine
