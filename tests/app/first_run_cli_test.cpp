// The game binary on an empty data directory: a headless run of 120 frames exits cleanly and
// leaves the default record, in the save format, stored under "USER_DATA" (stamped by the first
// daily login).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Runs the program with its output in `logFile`; the exit status, or -1 when it did not exit.
int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& logFile) {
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
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(FirstRunCli, AHeadlessRunOnAnEmptyDataDirectoryStoresTheDefaultRecord) {
  // hero-trainer is built beside the test binary.
  const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hero-trainer";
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

}  // namespace
