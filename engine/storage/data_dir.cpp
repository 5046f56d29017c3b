#include "engine/storage/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log/log.h"

namespace engine {
namespace {

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<std::string> AccountHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || *found->pw_dir == '\0')
    return std::nullopt;
  return std::string(found->pw_dir);
}

}  // namespace

std::string ResolveDataDir(const std::optional<std::string>& cliDataDir) {
  if (cliDataDir && !cliDataDir->empty()) return *cliDataDir;
  if (auto dir = Env("HERO_TRAINER_DATA_DIR")) return *dir;
  if (auto xdg = Env("XDG_DATA_HOME")) {
    if (xdg->front() == '/') return *xdg + "/hero-trainer";
    LogWarning("XDG_DATA_HOME is not an absolute path (" + *xdg + "); ignored");
  }
  std::optional<std::string> home = Env("HOME");
  if (!home) home = AccountHome();
  if (home) return *home + "/.local/share/hero-trainer";
  LogError("No HOME and no home directory for this account; keeping data in ./hero-trainer-data");
  return "hero-trainer-data";
}

bool EnsureDirectory(const std::string& path) {
  if (path.empty()) {
    LogError("EnsureDirectory: empty path");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    LogError("Cannot create directory " + path + ": " + ec.message());
    return false;
  }
  if (!std::filesystem::is_directory(path, ec)) {
    LogError("Cannot use " + path + " as a directory: " + (ec ? ec.message() : std::string("it is not a directory")));
    return false;
  }
  return true;
}

}  // namespace engine
