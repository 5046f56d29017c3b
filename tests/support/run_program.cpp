/*
 * Runs a program as a child process with its output in a log file. StartProgram spawns it and
 * returns at once, WaitForExit collects its exit code, and RunProgram does both. A failed start
 * travels as pid -1, which WaitForExit turns into -1.
 */
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace test_support {

// Found beside the running test binary, whatever the working directory.
std::filesystem::path GameBinary() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hero-trainer";
}

std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

pid_t StartProgram(const std::vector<std::string>& args, const std::filesystem::path& logFile,
                   const std::filesystem::path& workDir) {
  std::vector<char*> argv;
  // These pointers lead into `args`, which needs at least the program's path as its first entry.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // No display or sound device is needed; keep SDL off the real ones when run by hand.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const char* var : {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy"}) {
    // The name keeps its "=", so only that exact variable matches; a value already in the
    // environment wins over the default.
    const std::string name = std::string(var).substr(0, std::string(var).find('=') + 1);
    bool set = false;
    for (const auto& e : env) set = set || e.rfind(name, 0) == 0;
    if (!set) env.emplace_back(var);
  }
  // Pointers are taken only once `env` is complete, since adding to it may move its strings.
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Actions run in the order added: the log opens before the directory change, so a relative log
  // path is the caller's, and stderr then joins stdout in it.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// Gives -1 also when a signal ended the program, so a crash is not mistaken for an exit code.
int WaitForExit(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& logFile,
               const std::filesystem::path& workDir) {
  return WaitForExit(StartProgram(args, logFile, workDir));
}

}  // namespace test_support
