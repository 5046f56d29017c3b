/*
 * Checks a key-value store that keeps strings and integers in memory and writes them to prefs.json
 * on Save. Saving goes through a temporary file and a rename, and the hook that runs just before
 * the rename lets the tests count writes, kill the process or slip in a second writer at that
 * moment. Opening a store reads the file, moves an unusable one aside and clears leftovers of dead
 * writers. The fixture gives each test its own folder and a fixed clock, so the names of files
 * moved aside are known beforehand.
 */
#include "engine/storage/prefs_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A missing file also gives an empty string, so comparisons with expected text fail cleanly
// instead of throwing.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Directory iteration has no defined order, so the names are sorted to make them comparable.
std::vector<std::string> DirEntries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  fs::path PrefsPath() const { return dir_.path() / "prefs.json"; }
  PrefsStore Open() const { return PrefsStore(dir_.string(), clock_); }

  test_support::TempDir dir_{"hero-prefs"};
  // This time appears in the names of files moved aside: 06:50:22 on 30 December 2026 becomes
  // 20261230T065022Z.
  ManualClock clock_{DateTime(2026, 12, 30, 6, 50, 22, DateTimeKind::Utc)};
};

TEST_F(PrefsStoreTest, ValuesSurviveAReopen) {
  {
    PrefsStore store = Open();
    EXPECT_FALSE(store.HasKey("USER_DATA"));
    EXPECT_EQ(store.GetString("USER_DATA", "none"), "none");
    // The value is itself JSON and already contains backslashes, so saving has to escape it a
    // second time: the inner \" is stored as \\\" in the file.
    store.SetString("USER_DATA", R"({"userName":"Guest 1","q":"\"\n"})");
    store.SetInt("volume", -7);
    store.SetInt("max", INT32_MAX);
    store.SetString("gone", "x");
    store.DeleteKey("gone");
    EXPECT_FALSE(fs::exists(PrefsPath()));  // nothing reaches disk before Save
    ASSERT_TRUE(store.Save());
  }
  // Keys come out in byte order, capitals first, not in the order they were set: "max" precedes
  // "volume" although it was set later.
  EXPECT_EQ(ReadFile(PrefsPath()), R"({"USER_DATA":"{\"userName\":\"Guest 1\",\"q\":\"\\\"\\n\"}","max":2147483647,"volume":-7})");
  PrefsStore reopened = Open();
  EXPECT_EQ(reopened.GetString("USER_DATA"), R"({"userName":"Guest 1","q":"\"\n"})");
  EXPECT_EQ(reopened.GetInt("volume"), -7);
  EXPECT_EQ(reopened.GetInt("max"), INT32_MAX);
  EXPECT_FALSE(reopened.HasKey("gone"));
  // Each key keeps its kind: the other getter gives its default.
  EXPECT_EQ(reopened.GetInt("USER_DATA", 5), 5);
  EXPECT_EQ(reopened.GetString("volume", "d"), "d");

  reopened.SetString("volume", "loud");  // a key can change kind
  reopened.DeleteAll();
  reopened.SetInt("only", 1);
  ASSERT_TRUE(reopened.Save());
  EXPECT_EQ(ReadFile(PrefsPath()), R"({"only":1})");
  // The temporary files of both saves must be gone after their renames.
  EXPECT_EQ(DirEntries(dir_.path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsStoreTest, SaveWritesOnlyWhenSomethingChanged) {
  PrefsStore store = Open();
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Save());
  int writes = 0;
  // The hook goes in after the first save, so the counter sees only later writes. It is reached
  // only when a file is really being written.
  store.SetBeforeRenameHook([&] { ++writes; });
  EXPECT_TRUE(store.Save());
  store.SetInt("a", 1);  // same value
  // Deleting a key that does not exist changes nothing and must not mark the store as changed.
  store.DeleteKey("missing");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(writes, 0);
  store.SetInt("a", 2);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(writes, 1);
}

TEST_F(PrefsStoreTest, AKilledSaveLeavesTheOldFile) {
  {
    PrefsStore store = Open();
    store.SetString("USER_DATA", "old");
    store.SetInt("level", 3);
    ASSERT_TRUE(store.Save());
  }
  const std::string oldText = ReadFile(PrefsPath());

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child dies between writing the temporary file and the rename, as a crash would.
    PrefsStore store = Open();
    store.SetString("USER_DATA", "new");
    store.SetInt("level", 4);
    // `_exit` ends the child at once, without destructors or exit handlers, so the fixture it
    // shares with the parent is not torn down from the child.
    store.SetBeforeRenameHook([] { _exit(42); });
    store.Save();
    // A code other than 42 lets the parent tell a save that never reached the hook from the
    // intended death.
    _exit(1);  // the hook was not reached
  }
  int status = 0;
  // Waiting also reaps the child, so its process id no longer belongs to a process when the store
  // is reopened below.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 42);

  EXPECT_EQ(ReadFile(PrefsPath()), oldText);
  // The dead writer's leftover, named for it.
  const std::vector<std::string> left = DirEntries(dir_.path());
  ASSERT_EQ(left.size(), 2u);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  // Sorting puts the leftover second, because "prefs.json" is a prefix of its name.
  EXPECT_EQ(left[1].rfind("prefs.json.tmp-" + std::to_string(child) + "-", 0), 0u) << left[1];

  LogCapture log;
  // Opening must both read the old values and remove the dead writer's file, which the directory
  // listing below confirms.
  PrefsStore reopened = Open();
  EXPECT_EQ(reopened.GetString("USER_DATA"), "old");
  EXPECT_EQ(reopened.GetInt("level"), 3);
  EXPECT_FALSE(log.ContainsError(""));  // no error of any kind
  EXPECT_EQ(DirEntries(dir_.path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // Two kinds of damage: text that does not parse, including an empty file, and valid JSON whose
  // top level is not an object. The log names them differently.
  const Case cases[] = {{"{\"USER_DATA\":\"abc", "not JSON"},
                        {"", "not JSON"},
                        {"[1,2,3]", "not a JSON object"},
                        {"\"text\"", "not a JSON object"}};
  for (const Case& c : cases) {
    // The folder is emptied for each case. The clock stands still, so a copy left from the
    // previous case would already occupy the expected name.
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    WriteFile(PrefsPath(), c.text);
    LogCapture log;
    PrefsStore store = Open();
    const fs::path aside = dir_.path() / "prefs.json.corrupt-20261230T065022Z";
    EXPECT_TRUE(log.ContainsError(c.problem)) << c.text;
    EXPECT_TRUE(log.ContainsError(PrefsPath().string())) << c.text;
    EXPECT_TRUE(log.ContainsError(aside.string())) << c.text;
    EXPECT_FALSE(store.HasKey("USER_DATA"));
    EXPECT_FALSE(fs::exists(PrefsPath()));
    EXPECT_EQ(ReadFile(aside), c.text);  // kept byte for byte

    // A second bad file in the same second does not replace the first copy.
    WriteFile(PrefsPath(), "garbage");
    // The clock has not moved, so this copy wants the same name as the first. It gets the suffix
    // -2 instead of overwriting it.
    PrefsStore again = Open();
    EXPECT_EQ(ReadFile(aside), c.text);
    EXPECT_EQ(ReadFile(dir_.path() / "prefs.json.corrupt-20261230T065022Z-2"), "garbage");
  }
}

TEST_F(PrefsStoreTest, ValuesOfOtherKindsAreKeptAsTheyStandAndReadAsMissing) {
  // 4294967296 is 2^32, too large for a 32-bit integer. It has to be kept as a foreign value,
  // since cutting it to 32 bits would give 0.
  WriteFile(PrefsPath(), R"({"name":"Ann","n":5,"f":1.5,"big":4294967296,"b":true,"o":{"x":[1,"y"]},"nil":null,"last":-1})");
  LogCapture log;
  PrefsStore store = Open();
  EXPECT_EQ(store.GetString("name"), "Ann");
  EXPECT_EQ(store.GetInt("n"), 5);
  EXPECT_EQ(store.GetInt("last"), -1);
  const std::pair<const char*, const char*> kept[] = {
      {"f", "1.5"}, {"big", "4294967296"}, {"b", "true"}, {"o", R"({"x":[1,"y"]})"}, {"nil", "null"}};
  for (const auto& [key, json] : kept) {
    // The key counts as present although both getters return their defaults. HasKey alone
    // therefore does not promise a readable value; HoldsString and JsonText show what is there.
    EXPECT_TRUE(store.HasKey(key)) << key;
    EXPECT_FALSE(store.HoldsString(key)) << key;
    EXPECT_EQ(store.GetString(key, "none"), "none") << key;
    EXPECT_EQ(store.GetInt(key, -9), -9) << key;
    EXPECT_EQ(store.JsonText(key), json) << key;
    EXPECT_TRUE(log.ContainsError(std::string("key \"") + key + "\"")) << key;
  }
  EXPECT_EQ(store.JsonText("name"), "\"Ann\"");
  EXPECT_EQ(store.JsonText("missing"), "");
  // Values of unknown kinds do not make the file corrupt, so nothing may be moved aside.
  EXPECT_FALSE(fs::exists(dir_.path() / "prefs.json.corrupt-20261230T065022Z"));

  // A save for another key writes them back unchanged.
  store.SetInt("n", 6);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadFile(PrefsPath()),
            R"({"b":true,"big":4294967296,"f":1.5,"last":-1,"n":6,"name":"Ann","nil":null,"o":{"x":[1,"y"]}})");
}

TEST_F(PrefsStoreTest, APipeSocketOrDirectoryInPlaceOfTheFileIsMovedAsideWithoutWaiting) {
  const fs::path aside = dir_.path() / "prefs.json.corrupt-20261230T065022Z";
  // The entries are made by functions because the folder is wiped before each round, so they have
  // to be created after that.
  const std::pair<const char*, std::function<void()>> kinds[] = {
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(PrefsPath().c_str(), 0644), 0); }},
      {"a directory", [&] { fs::create_directory(PrefsPath()); }},
  };
  for (const auto& [kind, make] : kinds) {
    SCOPED_TRACE(kind);
    fs::remove_all(dir_.path());
    fs::create_directories(dir_.path());
    make();
    LogCapture log;
    PrefsStore store = Open();  // a pipe opened for reading would wait here for ever
    EXPECT_TRUE(log.ContainsError("not a regular file"));
    // `symlink_status` looks at the entry itself and does not open it, so this check cannot block
    // on the pipe.
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
    store.SetString("USER_DATA", "fresh");
    ASSERT_TRUE(store.Save());
    // A second store reads the value back, which shows that the save put a regular file where the
    // pipe or directory had been.
    EXPECT_EQ(Open().GetString("USER_DATA"), "fresh");
  }
}

TEST_F(PrefsStoreTest, WritersUseTheirOwnTemporaryFilesAndLeaveALiveWritersFileAlone) {
  // Another live writer's half-written file (this test's parent process stands in for it).
  const fs::path live = dir_.path() / ("prefs.json.tmp-" + std::to_string(getppid()) + "-abcdef");
  // The parent process is running during the test, so its id in the file name marks the writer as
  // alive.
  WriteFile(live, "{\"half\":");
  PrefsStore first = Open();
  EXPECT_TRUE(fs::exists(live)) << "a live writer's file is not a leftover";

  // Two stores on one folder: a failed rename removes only the failing writer's own file.
  PrefsStore second = Open();
  std::vector<std::string> seenByFirst;
  first.SetString("k", "first");
  // The order is: the first store writes its temporary file, the hook runs, the second store saves
  // completely, then the first one renames. The last rename wins, so the file ends up with
  // "first".
  first.SetBeforeRenameHook([&] {
    seenByFirst = DirEntries(dir_.path());
    second.SetString("k", "second");
    EXPECT_TRUE(second.Save());  // lands in the middle of the first writer's save
  });
  ASSERT_TRUE(first.Save());
  EXPECT_EQ(ReadFile(PrefsPath()), R"({"k":"first"})");
  // There is no prefs.json in this listing yet, because the hook runs before any rename in this
  // folder.
  EXPECT_EQ(seenByFirst.size(), 2u);  // its own temporary file beside the live writer's
  EXPECT_EQ(DirEntries(dir_.path()), (std::vector<std::string>{"prefs.json", live.filename().string()}));
}

TEST_F(PrefsStoreTest, AFailedWriteIsReportedAndKeepsTheValues) {
  // Root may write anywhere, so the directory is made unusable by being a file.
  const fs::path notADir = dir_.path() / "plain-file";
  WriteFile(notADir, "x");
  PrefsStore store(notADir.string(), clock_);
  store.SetString("USER_DATA", "precious");
  LogCapture log;
  EXPECT_FALSE(store.Save());
  // Only the start of the temporary file's name is matched, since the rest varies with the writer.
  EXPECT_TRUE(log.ContainsError((notADir / "prefs.json.tmp").string()));
  EXPECT_TRUE(log.ContainsError("Not a directory"));
  EXPECT_EQ(store.GetString("USER_DATA"), "precious");
  // Still dirty: the next Save tries again.
  log.Clear();
  // The log was cleared, so the error found next must come from this second attempt. A store that
  // had dropped its changed mark would return true without trying.
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.ContainsError("cannot create"));

  // Save does not create the folder. It has to exist beforehand, or the save fails.
  PrefsStore missing((dir_.path() / "no-such-dir").string(), clock_);
  missing.SetInt("a", 1);
  EXPECT_FALSE(missing.Save());
  EXPECT_TRUE(log.ContainsError("No such file or directory"));
}

TEST(PrefsStoreInMemory, NeverTouchesDisk) {
  PrefsStore store = PrefsStore::InMemory();
  EXPECT_EQ(store.FilePath(), "");
  store.SetString("k", "v");
  bool hookRan = false;
  store.SetBeforeRenameHook([&] { hookRan = true; });
  // Save reports success with nothing to write to, so callers need no special case for a store in
  // memory; the hook staying silent shows that no file was written.
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(hookRan);
  EXPECT_EQ(store.GetString("k"), "v");
}

}  // namespace
}  // namespace engine
