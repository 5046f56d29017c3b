/*
 * Checks how the data folder is chosen from a command line value, environment variables and a last
 * fallback, and how it is created. The fixture saves and restores the variables around each test,
 * since the environment is shared by the whole process.
 */
#include "engine/storage/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/log/log.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Saves the variables the resolution reads and puts them back afterwards.
class DataDirTest : public ::testing::Test {
 protected:
  // SetUp, TearDown and `saved_` use positions in this list, so adding a name means changing the
  // loop limits and the array size as well.
  static constexpr const char* kNames[] = {"HERO_TRAINER_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  void SetUp() override {
    for (int i = 0; i < 3; ++i)
      if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
      else unsetenv(kNames[i]);
    }
  }
  // An empty optional means the variable was not set at all, so TearDown removes it instead of
  // leaving it as an empty string.
  std::optional<std::string> saved_[3];
};

TEST_F(DataDirTest, ResolvesInTheDocumentedOrder) {
  setenv("HERO_TRAINER_DATA_DIR", "/env/dir", 1);
  setenv("XDG_DATA_HOME", "/xdg", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(ResolveDataDir(std::string("/cli/dir")), "/cli/dir");
  EXPECT_EQ(ResolveDataDir(std::nullopt), "/env/dir");
  EXPECT_EQ(ResolveDataDir(std::string()), "/env/dir");  // an empty option counts as unset
  // Set but empty must behave like unset, so the choice moves on to the next variable; the unset
  // case follows for comparison.
  setenv("HERO_TRAINER_DATA_DIR", "", 1);
  EXPECT_EQ(ResolveDataDir(std::nullopt), "/xdg/hero-trainer");
  unsetenv("HERO_TRAINER_DATA_DIR");
  EXPECT_EQ(ResolveDataDir(std::nullopt), "/xdg/hero-trainer");
  setenv("XDG_DATA_HOME", "relative/xdg", 1);  // not absolute: ignored
  EXPECT_EQ(ResolveDataDir(std::nullopt), "/home/player/.local/share/hero-trainer");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(ResolveDataDir(std::nullopt), "/home/player/.local/share/hero-trainer");
  unsetenv("HOME");
  // With no variable left, the exact path is not fixed here, only that it is not empty and carries
  // the program's folder name.
  const std::string fallback = ResolveDataDir(std::nullopt);
  EXPECT_FALSE(fallback.empty());
  EXPECT_NE(fallback.find("hero-trainer"), std::string::npos);
}

TEST_F(DataDirTest, EnsureDirectoryCreatesParentsAndRefusesFiles) {
  const test_support::TempDir temp("hero-datadir");
  const fs::path root = temp.path() / "root";  // not there yet: EnsureDirectory makes every level
  const fs::path nested = root / "a" / "b" / "c";
  EXPECT_TRUE(EnsureDirectory(nested.string()));
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(EnsureDirectory(nested.string()));  // already there

  std::ofstream(root / "file") << "x";
  LogCapture log;
  EXPECT_FALSE(EnsureDirectory((root / "file").string()));
  // A plain file in the middle of the path blocks creation just as one at its end does.
  EXPECT_FALSE(EnsureDirectory((root / "file" / "sub").string()));
  EXPECT_TRUE(log.ContainsError((root / "file").string()));
  EXPECT_FALSE(EnsureDirectory(""));
}

}  // namespace
}  // namespace engine
