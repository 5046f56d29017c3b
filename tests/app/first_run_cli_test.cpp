// The game binary on an empty data directory: a headless run of 120 frames exits cleanly and
// leaves the default record, in the save format, stored under "USER_DATA" (stamped by the first
// daily login).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/json_reader.h"
#include "tests/foundation/foundation_test_support.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts the program with its output in `logFile`; its pid, or -1 when it did not start.
pid_t StartProgram(const std::vector<std::string>& args, const std::filesystem::path& logFile) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // No display or sound device is needed; keep SDL off the real ones when run by hand.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const char* var : {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"}) {
    const std::string name = std::string(var).substr(0, std::string(var).find('=') + 1);
    bool set = false;
    for (const auto& e : env) set = set || e.rfind(name, 0) == 0;
    if (!set) env.emplace_back(var);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// The exit status, or -1 when it did not exit by itself.
int WaitForExit(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& logFile) {
  return WaitForExit(StartProgram(args, logFile));
}

// hero-trainer is built beside the test binary.
std::filesystem::path GameBinary() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hero-trainer";
}

TEST(FirstRunCli, AHeadlessRunOnAnEmptyDataDirectoryStoresTheDefaultRecord) {
  const std::filesystem::path game = GameBinary();
  ASSERT_TRUE(std::filesystem::exists(game)) << game << " is not built";
  const test_support::TempDir dataDir("ht-cli-data");
  const test_support::TempDir logDir("ht-cli-log");
  const std::filesystem::path& data = dataDir.path();
  const std::filesystem::path& logs = logDir.path();

  const int status =
      RunProgram({game.string(), "--headless", "--frames", "120", "--data-dir", data.string()}, logs / "output.txt");
  EXPECT_EQ(status, 0) << ReadFile(logs / "output.txt");

  auto prefs = engine::ParseJson(ReadFile(data / "prefs.json"));
  ASSERT_TRUE(prefs && prefs->is_object() && prefs->contains("USER_DATA")) << ReadFile(data / "prefs.json");
  // The first run is also the first daily login: the home screen stamps the login time, refills
  // the daily gifts and marks the shown stat. Everything else is the default record, byte for byte.
  std::string expected = ShippedFile("config/default_user_data.json");
  while (!expected.empty() && (expected.back() == '\n' || expected.back() == ' ')) expected.pop_back();
  const std::string stored = engine::ReadString((*prefs)["USER_DATA"]).value_or("");
  auto record = engine::ParseJson(stored);
  ASSERT_TRUE(record && record->is_object()) << stored;
  ASSERT_TRUE((*record)["timeLogin"].is_string()) << stored;
  const std::string loginText = "\"timeLogin\":\"" + (*record)["timeLogin"].get<std::string>() + "\"";
  const std::string giftText = "\"npcRewardReceived\":" + (*record)["npcRewardReceived"].dump();
  const std::string statText = "\"statSelect\":" + (*record)["statSelect"].dump();
  EXPECT_GT((*record)["npcRewardReceived"].get<int>(), 0);
  EXPECT_EQ(statText, "\"statSelect\":{\"atributeID\":10,\"value\":1.5}");
  for (auto [from, to] : {std::pair{std::string("\"timeLogin\":null"), loginText},
                          std::pair{std::string("\"npcRewardReceived\":0"), giftText},
                          std::pair{std::string("\"statSelect\":null"), statText}}) {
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
      << ReadFile(output);
  const std::string terminal = ReadFile(output);
  EXPECT_EQ(terminal.find("[error]"), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("\"Inventory\""), std::string::npos) << "the record belongs in the log file:\n" << terminal;
  const std::string log = ReadFile(dataDir.path() / "hero-trainer.log");
  EXPECT_NE(log.find("info: {\"Inventory\""), std::string::npos) << log;
  EXPECT_NE(log.find("info: Random seed "), std::string::npos) << log;
  // A driver asked for by name opens the sound device even headless.
  EXPECT_NE(log.find("info: Audio: playing through SDL_mixer (driver dummy)"), std::string::npos) << log;

  // --verbose puts the whole log on the terminal as well.
  ASSERT_EQ(RunProgram({GameBinary().string(), "--headless", "--frames", "30", "--verbose", "--data-dir", dataDir.string()},
                       output),
            0);
  EXPECT_NE(ReadFile(output).find("{\"Inventory\""), std::string::npos);
}

TEST(FirstRunCli, EachStartDrawsAFreshSeedUnlessOneIsGiven) {
  const test_support::TempDir dataDir("ht-cli-data");
  const test_support::TempDir logDir("ht-cli-log");
  const auto logFile = dataDir.path() / "hero-trainer.log";
  auto seedOfRun = [&](std::vector<std::string> extra) {
    std::filesystem::remove(logFile);
    std::vector<std::string> args{GameBinary().string(), "--headless", "--frames", "2", "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(RunProgram(args, logDir.path() / "output.txt"), 0);
    const std::string log = ReadFile(logFile);
    const auto at = log.find("Random seed ");
    if (at == std::string::npos) return std::string("(no seed logged)");
    return log.substr(at + 12, log.find(' ', at + 12) - (at + 12));
  };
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
  for (int i = 0; i < 1000 && ReadFile(dataDir.path() / "hero-trainer.lock") != pidText; ++i) usleep(10000);
  ASSERT_EQ(ReadFile(dataDir.path() / "hero-trainer.lock"), pidText) << ReadFile(logDir.path() / "first.txt");

  const auto output = logDir.path() / "second.txt";
  const std::vector<std::string> second{GameBinary().string(), "--headless", "--frames", "2", "--data-dir", dataDir.string()};
  EXPECT_EQ(RunProgram(second, output), 1);
  EXPECT_NE(ReadFile(output).find("already running on the data folder " + dataDir.string() + " (process " +
                                  std::to_string(first) + ")"),
            std::string::npos)
      << ReadFile(output);

  ASSERT_EQ(kill(first, SIGKILL), 0);
  EXPECT_EQ(WaitForExit(first), -1);  // killed, not exited
  EXPECT_EQ(RunProgram(second, output), 0) << ReadFile(output);
}

}  // namespace
