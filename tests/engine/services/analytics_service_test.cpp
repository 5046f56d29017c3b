/*
 * Checks that analytics events are appended as JSON lines to a file in the save directory, that
 * they also reach in-process sinks, and that file trouble is reported without flooding the log.
 * The file tests put the save directory into the config before the engine is built, then swap in a
 * manual clock so the timestamps are fixed. They read the files back once the engine's scope has
 * closed. The dependency check needs a host, because its answer arrives only when a frame is
 * stepped.
 */
#include "engine/services/analytics_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/log.h"
#include "engine/json/json_reader.h"
#include "engine/platform/headless_host.h"
#include "engine/time/clock.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(AnalyticsService, AppendsOneJsonLinePerEventToTheSaveDirectory) {
  const test_support::TempDir temp("ht-analytics");
  const std::filesystem::path& dir = temp.path();
  {
    engine::EngineConfig config;
    config.saveDir = dir.string();
    engine::Engine engine(config);
    engine.SetClock(std::make_unique<engine::ManualClock>());
    auto& analytics = engine.Get<engine::AnalyticsService>();
    analytics.LogEvent("SpentItem", "Gem", "15");
    // The quotes and the newline must be escaped on writing. A raw newline would split this event
    // over two lines and break the line count below.
    analytics.LogEvent("Stage", "Stage", "say \"hi\"\n");
    EXPECT_EQ(analytics.FilePath(), (dir / "analytics.jsonl").string());
  }
  std::ifstream in(dir / "analytics.jsonl");
  std::string first, second, rest;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  // A third read has to fail, which proves there are exactly two lines.
  EXPECT_FALSE(std::getline(in, rest));
  EXPECT_EQ(first, R"({"time":"2026-01-01T00:00:00Z","event":"SpentItem","parameter":"Gem","value":"15"})");
  // The second line is compared after parsing, so the test does not depend on which escape form
  // the writer picks.
  auto parsed = engine::ParseJson(second);
  ASSERT_TRUE(parsed);
  EXPECT_EQ((*parsed)["value"], "say \"hi\"\n");
}

TEST(AnalyticsService, TheFileStaysWithinItsBoundRotatingWholeLinesAndIsTheOwnersOnly) {
  const test_support::TempDir temp("ht-analytics-bound");
  const std::filesystem::path file = temp.path() / "analytics.jsonl";
  const std::filesystem::path older = temp.path() / "analytics.jsonl.1";
  // A line here is about 87 bytes, so 2048 bytes hold some 23 of them and 500 events force many
  // rotations.
  constexpr std::uintmax_t kBound = 2048;
  constexpr int kEvents = 500;  // about 45 KB of lines
  {
    engine::EngineConfig config;
    config.saveDir = temp.path().string();
    engine::Engine engine(config);
    engine.SetClock(std::make_unique<engine::ManualClock>());
    // Built directly rather than fetched from the engine, so that the small bound can be passed
    // in.
    engine::AnalyticsService analytics(engine, kBound);
    for (int i = 0; i < kEvents; ++i) {
      analytics.LogEvent("CollectItem", "Gold", std::to_string(i));
      // Measured after each event, because a check at the end would miss a file that outgrew the
      // bound between rotations.
      ASSERT_LE(std::filesystem::file_size(file), kBound) << "after event " << i;
    }
  }
  ASSERT_TRUE(std::filesystem::exists(older));
  EXPECT_LE(std::filesystem::file_size(older), kBound);
  // Whole lines on both sides of the rotation, the newest last.
  std::string last;
  // The older file comes first so that `last` ends up holding the final line of the current file,
  // which must be event 499.
  for (const auto& path : {older, file}) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line); last = line) ASSERT_TRUE(engine::ParseJson(line)) << line;
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  EXPECT_EQ((*engine::ParseJson(last))["value"], std::to_string(kEvents - 1));
}

TEST(AnalyticsService, WithoutASaveDirectoryOnlyTheSinksHearIt) {
  engine::Engine engine;
  auto& analytics = engine.Get<engine::AnalyticsService>();
  EXPECT_TRUE(analytics.FilePath().empty());
  std::vector<std::string> heard;
  const int token = analytics.AddSink([&](const engine::AnalyticsEvent& e) { heard.push_back(e.name); });
  {
    engine::AnalyticsCapture capture(engine);
    analytics.LogEvent("A", "", "");
    EXPECT_EQ(capture.events(), (std::vector<engine::AnalyticsEvent>{{"A", "", ""}}));
  }
  analytics.RemoveSink(token);
  analytics.LogEvent("B", "", "");
  EXPECT_EQ(heard, (std::vector<std::string>{"A"}));
}

TEST(AnalyticsService, TheDependencyCheckAnswersInTheNextFrame) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  std::vector<engine::DependencyStatus> answers;
  engine.Get<engine::AnalyticsService>().CheckAndFixDependenciesAsync(
      [&](engine::DependencyStatus status) { answers.push_back(status); });
  // The callback must not run inside the call itself; callers may rely on it coming later.
  EXPECT_TRUE(answers.empty());
  host.Step();
  EXPECT_EQ(answers, (std::vector<engine::DependencyStatus>{engine::DependencyStatus::Available}));
}

TEST(AnalyticsService, AnUnwritableFileIsLoggedOnce) {
  // Capturing starts before the engine exists, so errors logged during its construction would be
  // seen too.
  engine::LogCapture log;
  engine::EngineConfig config;
  config.saveDir = "/nonexistent/hero-trainer-analytics";
  engine::Engine engine(config);
  auto& analytics = engine.Get<engine::AnalyticsService>();
  analytics.LogEvent("A", "", "");
  analytics.LogEvent("B", "", "");
  int errors = 0;
  for (const auto& r : log.Records())
    if (r.level == engine::LogLevel::Error && r.message.find("Analytics: cannot append") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1);
}

}  // namespace
