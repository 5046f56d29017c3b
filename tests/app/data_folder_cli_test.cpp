// The data folder as the game binary leaves it: a run whose saves cannot reach the disk ends with
// its own exit code and leaves the record before it, and the folder and every file in it are the
// player's alone, on a fresh start, after a save, and when an earlier build left them open.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::GameBinary;
using test_support::ReadFileText;

constexpr const char* kHitTheDummy = "at 60 tap 195 884";

unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Every entry of the folder with a mode other than 0600, and the folder itself unless 0700.
std::vector<std::string> NotPrivate(const fs::path& folder) {
  std::vector<std::string> open;
  if (ModeOf(folder) != 0700) open.push_back(folder.string() + " " + std::to_string(ModeOf(folder)));
  for (const auto& entry : fs::directory_iterator(folder))
    if (ModeOf(entry.path()) != 0600) open.push_back(entry.path().filename().string() + " " + std::to_string(ModeOf(entry.path())));
  return open;
}

class DataFolderCli : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fs::exists(GameBinary())) << "hero-trainer is not built"; }

  int Run(const std::vector<std::string>& steps, const std::string& name) {
    const fs::path script = logs.path() / (name + ".txt");
    {
      std::ofstream out(script);
      for (const std::string& step : steps) out << step << "\n";
    }
    return test_support::RunProgram({GameBinary().string(), "--headless", "--seed", "3", "--data-dir", data.string(),
                                     "--script", script.string()},
                                    logs.path() / (name + ".out"));
  }
  std::string Output(const std::string& name) { return ReadFileText(logs.path() / (name + ".out")); }

  test_support::TempDir root{"ht-folder"};
  fs::path data = root.path() / "hero-trainer";  // made by the game
  test_support::TempDir logs{"ht-folder-log"};
};

TEST_F(DataFolderCli, ARunWhoseSavesCannotBeWrittenExitsWithItsOwnCodeAndLeavesTheOldRecord) {
  ASSERT_EQ(Run({"at 30 quit"}, "first"), 0) << Output("first");
  const std::string before = ReadFileText(data / "prefs.json");
  ASSERT_FALSE(before.empty());

  // No file of the run may grow past 256 bytes, as on a disk with that little room left: the
  // record's temporary file cannot be written whole, so every save fails. (Writes past the limit
  // fail with EFBIG once the signal that would end the process is ignored; both pass to the child.
  // Its terminal output is such a file too, so the message is checked on a real full disk by hand.)
  rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 256;
  const fs::path script = logs.path() / "full.txt";
  std::ofstream(script) << kHitTheDummy << "\nat 300 quit\n";
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const pid_t game = test_support::StartProgram({GameBinary().string(), "--headless", "--seed", "3", "--data-dir",
                                                 data.string(), "--script", script.string()},
                                                logs.path() / "full.out");
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  const int status = test_support::WaitForExit(game);

  EXPECT_EQ(status, app::kExitSaveFailed) << Output("full");
  EXPECT_NE(status, 1);
  EXPECT_EQ(ReadFileText(data / "prefs.json"), before) << "the record before the failed saves";

  // Room again: the same play saves and exits 0.
  EXPECT_EQ(Run({kHitTheDummy, "at 300 quit"}, "again"), 0) << Output("again");
  EXPECT_NE(ReadFileText(data / "prefs.json"), before);
}

TEST_F(DataFolderCli, TheFolderAndEveryFileInItArePrivateAfterAFreshStartAndAfterASave) {
  ASSERT_EQ(Run({"at 30 quit"}, "fresh"), 0) << Output("fresh");
  ASSERT_TRUE(fs::exists(data / "prefs.json"));
  ASSERT_TRUE(fs::exists(data / "hero-trainer.log"));
  EXPECT_EQ(NotPrivate(data), std::vector<std::string>{});

  // A hit spends food: a save, and an analytics line.
  ASSERT_EQ(Run({kHitTheDummy, "at 300 quit"}, "hit"), 0) << Output("hit");
  ASSERT_TRUE(fs::exists(data / "analytics.jsonl"));
  EXPECT_EQ(NotPrivate(data), std::vector<std::string>{});
}

TEST_F(DataFolderCli, AFolderAnEarlierBuildLeftOpenIsMadePrivate) {
  fs::create_directories(data);
  fs::permissions(data, fs::perms(0755));
  for (const char* name : {"prefs.json", "hero-trainer.log", "analytics.jsonl", "hero-trainer.lock"}) {
    std::ofstream(data / name) << (name == std::string("prefs.json") ? "{}" : "");
    fs::permissions(data / name, fs::perms(0644));
  }
  ASSERT_EQ(Run({kHitTheDummy, "at 300 quit"}, "upgrade"), 0) << Output("upgrade");
  EXPECT_EQ(NotPrivate(data), std::vector<std::string>{});

  // A folder of the player's own that holds no save is left as it is.
  const fs::path shared = root.path() / "shared";
  fs::create_directories(shared);
  fs::permissions(shared, fs::perms(0755));
  ASSERT_EQ(test_support::RunProgram({GameBinary().string(), "--headless", "--frames", "5", "--data-dir", shared.string()},
                                     logs.path() / "shared.out"),
            0);
  EXPECT_EQ(ModeOf(shared), 0755u);
  EXPECT_EQ(ModeOf(shared / "prefs.json"), 0600u);
}

}  // namespace
