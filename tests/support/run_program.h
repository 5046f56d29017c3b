#pragma once
// Runs the game binary as a player or a tool would: a child process, its output in a file, SDL kept
// off the real display and sound device (unless the caller's environment names drivers).
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// hero-trainer, built beside the test binary.
std::filesystem::path GameBinary();

// Starts the program with its output in `logFile`, in `workDir` when one is given (where relative
// paths it writes then land); its pid, or -1 when it did not start.
pid_t StartProgram(const std::vector<std::string>& args, const std::filesystem::path& logFile,
                   const std::filesystem::path& workDir = {});
// The exit status, or -1 when it did not exit by itself.
int WaitForExit(pid_t pid);
// Both of the above.
int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& logFile,
               const std::filesystem::path& workDir = {});

// The whole file, or "" when it cannot be read.
std::string ReadFileText(const std::filesystem::path& path);

}  // namespace test_support
