// `hero-trainer --scene NAME` through the real binary: the names it knows, what a headless run
// still needs, the same trace from the same seed, and that it keeps out of the player's data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/data_dir_lock.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::GameBinary;
using test_support::ReadFileText;
using test_support::RunProgram;

// Keeps just the lines that begin with "Trace ", so two runs can be compared without the rest of
// their output. Each kept line ends in a newline, even the last, so counting newlines counts trace
// lines.
std::string TraceLines(const std::string& output) {
  std::istringstream in(output);
  std::string line, trace;
  while (std::getline(in, line))
    if (line.rfind("Trace ", 0) == 0) trace += line + "\n";
  return trace;
}

class SceneCli : public ::testing::Test {
 protected:
  // Replaces `*output` with what this run printed and returns the exit status. Each run writes to
  // its own numbered file, run1.txt, run2.txt and so on, so a later run does not overwrite an
  // earlier one's output.
  int Run(std::vector<std::string> args, std::string* output) {
    args.insert(args.begin(), GameBinary().string());
    const std::filesystem::path file = logs.path() / ("run" + std::to_string(++runs) + ".txt");
    const int status = RunProgram(args, file);
    *output = ReadFileText(file);
    return status;
  }
  test_support::TempDir logs{"ht-scene-cli"};
  int runs = 0;
};

TEST_F(SceneCli, AnUnknownNameListsTheScenesAndAHeadlessRunStillNeedsFrames) {
  std::string output;
  EXPECT_EQ(Run({"--scene", "museum", "--headless", "--frames", "10"}, &output), 2);
  EXPECT_NE(output.find("there is no scene 'museum'; the scenes are: gallery"), std::string::npos) << output;
  // The scene name is a known one here, so the refusal can only come from the absent frame count.
  EXPECT_EQ(Run({"--headless", "--scene", "gallery"}, &output), 2);
  EXPECT_NE(output.find("--headless needs --frames N"), std::string::npos) << output;
  EXPECT_EQ(Run({"--scene"}, &output), 2);
  EXPECT_NE(output.find("missing value for --scene"), std::string::npos) << output;
}

TEST_F(SceneCli, TwoRunsWithOneSeedGiveTheSameTrace) {
  const std::vector<std::string> args{"--headless", "--scene", "gallery", "--frames", "1800", "--seed", "11", "--verbose"};
  std::string first, second;
  ASSERT_EQ(Run(args, &first), 0) << first;
  ASSERT_EQ(Run(args, &second), 0) << second;
  const std::string trace = TraceLines(first);
  EXPECT_NE(trace.find("Cop: running \"Go to P1\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("Worker: running"), std::string::npos) << trace;
  // Guards the comparison below: two empty or nearly empty traces would also be equal.
  EXPECT_GT(std::count(trace.begin(), trace.end(), '\n'), 50);
  EXPECT_EQ(trace, TraceLines(second));

  std::string other;
  // Shows that the seed reaches the scene. A trace that ignored it would pass the equality above
  // just as well.
  ASSERT_EQ(Run({"--headless", "--scene", "gallery", "--frames", "1800", "--seed", "12", "--verbose"}, &other), 0);
  EXPECT_NE(trace, TraceLines(other)) << "another seed, another run";
}

TEST_F(SceneCli, ARunNeitherReadsNorWritesThePlayersDataAndTakesNoLock) {
  const test_support::TempDir data("ht-scene-data");
  // Valid JSON whose USER_DATA holds no usable record, so a run that loaded and saved it again
  // would hardly leave the same bytes.
  const std::string record = R"({"USER_DATA":"{\"not\":\"even a record\"}"})";
  std::ofstream(data.path() / "prefs.json") << record;
  // The game runs on this folder meanwhile.
  auto lock = engine::DataDirLock::Acquire(data.string());
  // `lock` lives to the end of the test, so the folder is still held while the scene runs.
  ASSERT_TRUE(lock.lock) << lock.message;

  std::string output;
  EXPECT_EQ(Run({"--headless", "--scene", "gallery", "--frames", "120", "--data-dir", data.string()}, &output), 0) << output;
  EXPECT_EQ(ReadFileText(data.path() / "prefs.json"), record);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(data.path())) files.push_back(entry.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted before they are compared.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{engine::DataDirLock::kFileName, "prefs.json"})) << "no log, no save";
}

}  // namespace
