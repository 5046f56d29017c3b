// The reward kill tool: every path that pays, played on the real game headless in a child process
// that is killed with SIGKILL (as a phone kills an app) exactly before and after each save of the
// path and at random moments around those saves; the store it leaves is then read as the next
// start reads it. Each kill leaves the reward whole or not at all, and a one-time claim played
// again after the kill never pays twice. One line per path:
//
//   path  kills  before  after  torn  half  double
//
// before: nothing of the reward paid yet; after: paid whole (for a run of hits, a whole number of
// hits); torn: the store does not read; half: part of a reward, or its guard without it (or the
// reverse); double: paid twice.
//
//   reward_kill [--kills N] [--seed N] [--only NAME]
//
// --kills: random kills per path (default 20), beside the two exact ones per save. The exit code
// is 1 when any kill left a torn file, half a reward or a double payment.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/json_reader.h"
#include "engine/storage/prefs_store.h"
#include "foundation/data/user_data_json.h"
#include "foundation/data/user_data_manager.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/run_program.h"
#include "tools/reward_kill_tool/reward_paths.h"

namespace {

namespace fs = std::filesystem;
using reward_kill::RewardPath;
using Clock = std::chrono::steady_clock;

struct Kill {
  enum class Kind { None, BeforeSave, AfterSave, AtTime } kind = Kind::None;
  int save = 0;        // the save's number in the run, from 1
  double millis = 0;   // after the child starts
};

struct ChildRun {
  bool killed = false;
  bool played = false;
  std::string prefs;              // prefs.json as the child left it ("" when there is none)
  std::vector<double> saveTimes;  // milliseconds after the start, one per save that reached the disk
};

void Say(int fd, const std::string& line) {
  const std::string text = line + "\n";
  if (::write(fd, text.data(), text.size()) < 0) _exit(3);
}

// The child's side: the game on `startPrefs`, the path played, killed as `kill` says; otherwise it
// quits as a player closing the game does (the record is saved) and exits.
[[noreturn]] void Child(const RewardPath& path, const std::string& startPrefs, const Kill& kill, int out, bool prepare) {
  const int quiet = ::open("/dev/null", O_WRONLY);
  if (quiet >= 0 && !std::getenv("REWARD_KILL_VERBOSE")) {
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
  }
  test_support::GameDriver::Options options;
  options.seed = 7;
  options.prefsFile = startPrefs;
  test_support::GameDriver driver(options);
  Say(out, "dir " + driver.dataDir());
  const auto start = Clock::now();
  const auto millis = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
  engine::PrefsStore& prefs = driver.engine().prefs();
  int before = 0, after = 0;
  prefs.SetBeforeRenameHook([&] {
    if (kill.kind == Kill::Kind::BeforeSave && ++before == kill.save) ::kill(::getpid(), SIGKILL);
  });
  prefs.SetAfterSaveHook([&] {
    Say(out, "save " + std::to_string(millis()));
    if (kill.kind == Kill::Kind::AfterSave && ++after == kill.save) ::kill(::getpid(), SIGKILL);
  });
  if (kill.kind == Kill::Kind::AtTime)
    std::thread([at = kill.millis] {
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(at));
      ::kill(::getpid(), SIGKILL);
    }).detach();
  if (!test_support::BootGame(driver)) _exit(4);
  driver.Step(2);
  bool played = true;
  if (prepare) {
    UserDataManager& manager = Singleton<UserDataManager>::Instance();
    path.prepare(driver, manager.GetUserData());
    manager.SaveData();
  } else {
    played = path.play(driver);
  }
  // A moment on the screen the path ends on, as a player stays: a kill due just after the last
  // save still lands on a running game.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  driver.engine().NotifyQuit();
  Say(out, played ? "played 1" : "played 0");
  _exit(0);
}

ChildRun Run(const RewardPath& path, const std::string& startPrefs, const Kill& kill, bool prepare = false) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) {
    std::perror("reward_kill: pipe");
    std::exit(2);
  }
  std::fflush(stdout);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    Child(path, startPrefs, kill, pipeFds[1], prepare);
  }
  ::close(pipeFds[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);

  ChildRun run;
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  std::istringstream lines(said);
  std::string dir;
  for (std::string word; lines >> word;) {
    if (word == "dir") lines >> dir;
    else if (word == "save") {
      double at = 0;
      lines >> at;
      run.saveTimes.push_back(at);
    } else if (word == "played") {
      int played = 0;
      lines >> played;
      run.played = played == 1;
    }
  }
  if (!dir.empty()) {
    run.prefs = test_support::ReadFileText(fs::path(dir) / "prefs.json");
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  return run;
}

// The record the next start would read from the store's text; none when the file is torn.
std::optional<UserData> StoredRecord(const std::string& prefs) {
  auto document = engine::ParseJson(prefs);
  if (!document || !document->is_object() || !document->contains(UserDataManager::USER_DATA)) return std::nullopt;
  auto text = engine::ReadString((*document)[UserDataManager::USER_DATA]);
  if (!text) return std::nullopt;
  UserDataReading reading = UserDataFromJson(*text);
  if (!reading.record || !reading.problems.empty()) return std::nullopt;
  return reading.record;
}

struct Tally {
  int kills = 0, before = 0, after = 0, torn = 0, half = 0, twice = 0;
};

enum class Outcome { Before, After, Torn, Half, Twice };

// `units`: the path pays in that many equal whole parts; any whole number of them is whole.
Outcome Classify(const std::vector<int64_t>& held, const std::vector<int64_t>& before, const std::vector<int64_t>& after,
                 int units = 1) {
  if (held == before) return Outcome::Before;
  if (held == after) return Outcome::After;
  for (int part = 1; part < units; ++part) {
    bool whole = true;
    for (size_t i = 0; i < held.size() && whole; ++i) {
      const int64_t change = after[i] - before[i];
      whole = change % units == 0 && held[i] == before[i] + change / units * part;
    }
    if (whole) return Outcome::After;
  }
  // The wallet's change twice over (the first six values), the guard whatever it is.
  bool twice = true, changed = false;
  for (size_t k = 0; k < 6 && k < held.size(); ++k) {
    const int64_t paid = after[k] - before[k];
    changed = changed || paid != 0;
    twice = twice && held[k] - before[k] == 2 * paid;
  }
  return twice && changed ? Outcome::Twice : Outcome::Half;
}

void Count(Tally& tally, Outcome outcome) {
  switch (outcome) {
    case Outcome::Before: ++tally.before; break;
    case Outcome::After: ++tally.after; break;
    case Outcome::Torn: ++tally.torn; break;
    case Outcome::Half: ++tally.half; break;
    case Outcome::Twice: ++tally.twice; break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int randomKills = 20;
  uint64_t seed = 1;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--kills" && i + 1 < argc) randomKills = std::atoi(argv[++i]);
    else if (arg == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--only" && i + 1 < argc) only = argv[++i];
    else {
      std::fprintf(stderr, "usage: reward_kill [--kills N] [--seed N] [--only NAME]\n");
      return 2;
    }
  }
  std::mt19937_64 random(seed);
  bool clean = true;
  std::printf("%-28s %6s %7s %6s %5s %5s %7s\n", "path", "kills", "before", "after", "torn", "half", "double");
  for (const RewardPath& path : reward_kill::RewardPaths()) {
    if (!only.empty() && path.name != only) continue;
    const ChildRun prepared = Run(path, "", Kill{}, /*prepare=*/true);
    const std::optional<UserData> start = StoredRecord(prepared.prefs);
    const ChildRun reference = Run(path, prepared.prefs, Kill{});
    const std::optional<UserData> end = StoredRecord(reference.prefs);
    if (!start || !end || !reference.played) {
      std::printf("%-28s not played: %s\n", path.name.c_str(),
                  !start ? "the prepared record does not read" : !end ? "the played record does not read" : "the reward was not there");
      clean = false;
      continue;
    }
    const std::vector<int64_t> before = path.watched(*start);
    const std::vector<int64_t> after = path.watched(*end);
    if (before == after) {
      std::printf("%-28s not played: the path paid nothing\n", path.name.c_str());
      clean = false;
      continue;
    }
    std::vector<Kill> kills;
    const int saves = static_cast<int>(reference.saveTimes.size());
    for (int s = 1; s <= saves; ++s) {
      kills.push_back({Kill::Kind::BeforeSave, s, 0});
      kills.push_back({Kill::Kind::AfterSave, s, 0});
    }
    // Around a save of the path: within 40 ms either side of when it reached the disk.
    std::uniform_int_distribution<int> whichSave(0, saves - 1);
    std::uniform_real_distribution<double> jitter(-40.0, 40.0);
    for (int k = 0; k < randomKills && saves > 0; ++k)
      kills.push_back({Kill::Kind::AtTime, 0, std::max(0.0, reference.saveTimes[static_cast<size_t>(whichSave(random))] + jitter(random))});

    Tally tally;
    for (const Kill& kill : kills) {
      const ChildRun run = Run(path, prepared.prefs, kill);
      if (!run.killed) continue;  // it ended before the moment came
      ++tally.kills;
      const std::optional<UserData> held = StoredRecord(run.prefs);
      if (!held) {
        Count(tally, Outcome::Torn);
        continue;
      }
      Outcome outcome = Classify(path.watched(*held), before, after, path.units);
      if (outcome == Outcome::Half && std::getenv("REWARD_KILL_EXPLAIN")) {
        const auto show = [](const char* what, const std::vector<int64_t>& values) {
          std::fprintf(stderr, "  %s", what);
          for (int64_t v : values) std::fprintf(stderr, " %lld", static_cast<long long>(v));
          std::fprintf(stderr, "\n");
        };
        std::fprintf(stderr, "%s: half after kill %d/%d/%.0f\n", path.name.c_str(), static_cast<int>(kill.kind), kill.save,
                     kill.millis);
        show("before", before);
        show("held  ", path.watched(*held));
        show("after ", after);
      }
      if (path.oneTime && (outcome == Outcome::Before || outcome == Outcome::After)) {
        // The game started again on what the kill left, and the claim tried once more.
        const ChildRun again = Run(path, run.prefs, Kill{});
        const std::optional<UserData> replayed = StoredRecord(again.prefs);
        if (!replayed) outcome = Outcome::Torn;
        else if (const Outcome second = Classify(path.watched(*replayed), before, after); second != Outcome::After)
          outcome = second == Outcome::Before ? Outcome::Half : second;
      }
      Count(tally, outcome);
    }
    clean = clean && tally.torn == 0 && tally.half == 0 && tally.twice == 0;
    std::printf("%-28s %6d %7d %6d %5d %5d %7d\n", path.name.c_str(), tally.kills, tally.before, tally.after, tally.torn,
                tally.half, tally.twice);
    std::fflush(stdout);
  }
  return clean ? 0 : 1;
}
