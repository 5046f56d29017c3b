// The log file: every record on its own line, and never much more than its bound on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/log.h"
#include "engine/log/log_file.h"
#include "tests/support/temp_dir.h"

namespace {

// Reads in binary so that sizes and line ends are compared as they are on disk. A file that cannot
// be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogFile, TakesEveryLevelWithItsTagAndTime) {
  const test_support::TempDir dir("ht-logfile");
  const auto path = dir.path() / "game.log";
  {
    // The last argument supplies the time text, and a fixed "T0" makes whole lines predictable.
    // The inner scope destroys the file before the final log call, which is how detaching gets
    // tested.
    engine::LogFile file(path.string(), 4096, [] { return std::string("T0"); });
    std::string error;
    ASSERT_TRUE(file.Open(&error)) << error;
    file.Attach(engine::Log::Get());
    engine::LogInfo("record {\"a\":1}");
    engine::LogWarning("no store");
    engine::LogError("bad file");
  }
  engine::LogInfo("after the file is gone");  // detached: must not reach it (nor crash)
  EXPECT_EQ(ReadAll(path), "T0 info: record {\"a\":1}\nT0 warn: no store\nT0 error: bad file\n");
}

TEST(LogFile, StaysWithinItsBoundKeepingTheNewestLinesAndOneOlderFile) {
  const test_support::TempDir dir("ht-logfile");
  const auto path = dir.path() / "game.log";
  constexpr std::uintmax_t kBound = 200;
  engine::LogFile file(path.string(), kBound);
  ASSERT_TRUE(file.Open(nullptr));
  // The hundred lines come to 1,390 bytes (ten of 13 and ninety of 14), so two files of 200 bytes
  // must drop most of them. Without a time function, a line starts at its level.
  for (int i = 0; i < 100; ++i) file.Write({engine::LogLevel::Info, "line " + std::to_string(i)});
  EXPECT_LE(std::filesystem::file_size(path), kBound);
  EXPECT_LE(std::filesystem::file_size(path.string() + ".1"), kBound);
  const std::string newest = ReadAll(path);
  EXPECT_NE(newest.find("info: line 99\n"), std::string::npos);
  EXPECT_EQ(newest.find("line 0\n"), std::string::npos);
  // The older file holds the lines just before the newest ones, none cut in half.
  const std::string older = ReadAll(path.string() + ".1");
  // A closing newline and a level at the very start show that the switch between files happens at
  // a line boundary.
  EXPECT_EQ(older.back(), '\n');
  EXPECT_EQ(older.rfind("info: line ", 0), 0u) << older;
}

TEST(LogFile, AFileAlreadyAtItsBoundIsSetAsideAtOpen) {
  const test_support::TempDir dir("ht-logfile");
  const auto path = dir.path() / "game.log";
  // The temporary stream closes at the end of the statement, so all 301 bytes are on disk before
  // Open looks at the size.
  std::ofstream(path) << std::string(300, 'x') << "\n";
  engine::LogFile file(path.string(), 200);
  ASSERT_TRUE(file.Open(nullptr));
  file.Write({engine::LogLevel::Warning, "fresh"});
  EXPECT_EQ(ReadAll(path), "warn: fresh\n");
  EXPECT_EQ(std::filesystem::file_size(path.string() + ".1"), 301u);
}

TEST(LogFile, AFolderThatCannotBeWrittenIsReported) {
  // /proc is the kernel's own file system, where ordinary folders cannot be created, so opening
  // fails even for root.
  engine::LogFile file("/proc/hero-trainer-no/game.log");
  std::string error;
  EXPECT_FALSE(file.Open(&error));
  EXPECT_NE(error.find("/proc/hero-trainer-no/game.log"), std::string::npos) << error;
  file.Write({engine::LogLevel::Error, "nowhere"});  // harmless
}

}  // namespace
