// The game binary on an empty data directory: a headless run of 120 frames exits cleanly and
// leaves the default record, in the save format, stored under "USER_DATA" (stamped by the first
// daily login).
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/json_reader.h"
#include "tests/foundation/foundation_test_support.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::GameBinary;
using test_support::RunProgram;
using test_support::StartProgram;
using test_support::WaitForExit;
using test_support::ReadFileText;

TEST(FirstRunCli, AHeadlessRunOnAnEmptyDataDirectoryStoresTheDefaultRecord) {
  const std::filesystem::path game = GameBinary();
  ASSERT_TRUE(std::filesystem::exists(game)) << game << " is not built";
  const test_support::TempDir dataDir("ht-cli-data");
  // Output goes to a folder of its own, so the data folder is still empty when the game starts.
  const test_support::TempDir logDir("ht-cli-log");
  const std::filesystem::path& data = dataDir.path();
  const std::filesystem::path& logs = logDir.path();

  const int status =
      RunProgram({game.string(), "--headless", "--frames", "120", "--data-dir", data.string()}, logs / "output.txt");
  EXPECT_EQ(status, 0) << ReadFileText(logs / "output.txt");

  auto prefs = engine::ParseJson(ReadFileText(data / "prefs.json"));
  ASSERT_TRUE(prefs && prefs->is_object() && prefs->contains("USER_DATA")) << ReadFileText(data / "prefs.json");
  // The first run is also the first daily login: the home screen stamps the login time, refills
  // the daily gifts and marks the shown stat. Everything else is the default record, byte for byte.
  std::string expected = ShippedFile("config/default_user_data.json");
  while (!expected.empty() && (expected.back() == '\n' || expected.back() == ' ')) expected.pop_back();
  // The record is a JSON text held as a string inside the prefs JSON, so it takes a second parse.
  const std::string stored = engine::ReadString((*prefs)["USER_DATA"]).value_or("");
  auto record = engine::ParseJson(stored);
  ASSERT_TRUE(record && record->is_object()) << stored;
  ASSERT_TRUE((*record)["timeLogin"].is_string()) << stored;
  // The login time differs from run to run, so it is copied out of the stored record; the final
  // comparison then covers its place and form, not its value.
  const std::string loginText = "\"timeLogin\":\"" + (*record)["timeLogin"].get<std::string>() + "\"";
  const std::string giftText = "\"npcRewardReceived\":" + (*record)["npcRewardReceived"].dump();
  const std::string statText = "\"statSelect\":" + (*record)["statSelect"].dump();
  // The gift count is likewise copied from the record, so the comparison would accept any number;
  // this line is what rules out zero.
  EXPECT_GT((*record)["npcRewardReceived"].get<int>(), 0);
  EXPECT_EQ(statText, "\"statSelect\":{\"atributeID\":10,\"value\":1.5}");
  for (auto [from, to] : {std::pair{std::string("\"timeLogin\":null"), loginText},
                          std::pair{std::string("\"npcRewardReceived\":0"), giftText},
                          std::pair{std::string("\"statSelect\":null"), statText}}) {
    // The shipped file has to contain each default exactly as written; std::string::replace at
    // npos would throw, so the assertion comes first.
    auto at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  }
  EXPECT_EQ(stored, expected);
  EXPECT_FALSE(prefs->contains("USER_DATA_BACKUP"));
}

TEST(FirstRunCli, TheRecordGoesToTheLogFileAndTheTerminalHearsOnlyOfProblems) {
  const test_support::TempDir dataDir("ht-cli-data");
  const test_support::TempDir logDir("ht-cli-log");
  const auto output = logDir.path() / "output.txt";
  ASSERT_EQ(RunProgram({GameBinary().string(), "--headless", "--frames", "30", "--data-dir", dataDir.string()}, output), 0)
      << ReadFileText(output);
  const std::string terminal = ReadFileText(output);
  EXPECT_EQ(terminal.find("[error]"), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("\"Inventory\""), std::string::npos) << "the record belongs in the log file:\n" << terminal;
  const std::string log = ReadFileText(dataDir.path() / "hero-trainer.log");
  EXPECT_NE(log.find("info: {\"Inventory\""), std::string::npos) << log;
  EXPECT_NE(log.find("info: Random seed "), std::string::npos) << log;
  // A driver asked for by name opens the sound device even headless.
  EXPECT_NE(log.find("info: Audio: playing through SDL_mixer (driver dummy)"), std::string::npos) << log;

  // --verbose puts the whole log on the terminal as well.
  ASSERT_EQ(RunProgram({GameBinary().string(), "--headless", "--frames", "30", "--verbose", "--data-dir", dataDir.string()},
                       output),
            0);
  // The earlier run's output was shown to hold no record, so a match here can only come from the
  // --verbose run.
  EXPECT_NE(ReadFileText(output).find("{\"Inventory\""), std::string::npos);
}

TEST(FirstRunCli, EachStartDrawsAFreshSeedUnlessOneIsGiven) {
  const test_support::TempDir dataDir("ht-cli-data");
  const test_support::TempDir logDir("ht-cli-log");
  const auto logFile = dataDir.path() / "hero-trainer.log";
  auto seedOfRun = [&](std::vector<std::string> extra) {
    // The seed is found by its first mention in the log, so the log of the run before has to go.
    // Removing a file that is not there is no error.
    std::filesystem::remove(logFile);
    std::vector<std::string> args{GameBinary().string(), "--headless", "--frames", "2", "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    // EXPECT rather than ASSERT, because this lambda returns a string and a failed ASSERT returns
    // nothing.
    EXPECT_EQ(RunProgram(args, logDir.path() / "output.txt"), 0);
    const std::string log = ReadFileText(logFile);
    const auto at = log.find("Random seed ");
    if (at == std::string::npos) return std::string("(no seed logged)");
    // The 12 is the length of the text searched for, and the seed runs to the next space: with the
    // match at 0 in "Random seed 42 ...", the 42 starts at 12, the space is at 14, and 2
    // characters are taken.
    return log.substr(at + 12, log.find(' ', at + 12) - (at + 12));
  };
  // Both runs share one data folder, so the second seed must not be carried over from the first.
  const std::string first = seedOfRun({});
  const std::string second = seedOfRun({});
  EXPECT_NE(first, "(no seed logged)");
  EXPECT_NE(first, second);
  EXPECT_EQ(seedOfRun({"--seed", "42"}), "42");
}

TEST(FirstRunCli, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstDiesEvenByKill) {
  const test_support::TempDir dataDir("ht-cli-data");
  const test_support::TempDir logDir("ht-cli-log");
  // The first copy plays in a window (offscreen) until it is stopped.
  const pid_t first = StartProgram({GameBinary().string(), "--data-dir", dataDir.string()}, logDir.path() / "first.txt");
  ASSERT_GT(first, 0);
  // It holds the folder once its pid is in the lock file.
  const std::string pidText = std::to_string(first) + "\n";
  // Polls every 10 ms, for about 10 seconds at most. Comparing with the newline included means a
  // half-written pid does not match.
  for (int i = 0; i < 1000 && ReadFileText(dataDir.path() / "hero-trainer.lock") != pidText; ++i) usleep(10000);
  ASSERT_EQ(ReadFileText(dataDir.path() / "hero-trainer.lock"), pidText) << ReadFileText(logDir.path() / "first.txt");

  const auto output = logDir.path() / "second.txt";
  // The same command runs twice, so only the first copy's death can turn the refusal into a
  // success.
  const std::vector<std::string> second{GameBinary().string(), "--headless", "--frames", "2", "--data-dir", dataDir.string()};
  EXPECT_EQ(RunProgram(second, output), 1);
  EXPECT_NE(ReadFileText(output).find("already running on the data folder " + dataDir.string() + " (process " +
                                  std::to_string(first) + ")"),
            std::string::npos)
      << ReadFileText(output);

  // SIGKILL cannot be caught, so the first copy gets no chance to give up the folder itself.
  ASSERT_EQ(kill(first, SIGKILL), 0);
  // Waiting here makes sure the first process is gone before the folder is tried again.
  EXPECT_EQ(WaitForExit(first), -1);  // killed, not exited
  EXPECT_EQ(RunProgram(second, output), 0) << ReadFileText(output);
}

}  // namespace
