/*
 * Picks the data folder from the command line, the environment or the account, creates it, and
 * opens files in it for the owner only. ResolveDataDir only builds a path and touches no disk;
 * EnsureDirectory has to run on that path before files can be opened there. Both open functions go
 * through OpenPrivateDescriptor, which sets the permissions.
 */
#include "engine/storage/data_dir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log/log.h"

namespace engine {
namespace {

// A variable set to an empty string counts as unset, so callers fall through to their next choice.
std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<std::string> AccountHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || *found->pw_dir == '\0')
    return std::nullopt;
  // pw_dir points into the local buffer, so the text is copied out before the buffer goes.
  return std::string(found->pw_dir);
}

// A folder that holds a save (an earlier build made it readable to others) is made private: its
// files hold the record. Only this account's, and never a folder that holds no save yet.
void MakeOurFolderPrivate(const std::string& path) {
  struct stat info {};
  // 077 masks the group and other bits: 0755 leaves 055 and goes on, 0700 leaves 0 and returns.
  if (::stat(path.c_str(), &info) != 0 || (info.st_mode & 077) == 0 || info.st_uid != ::geteuid()) return;
  struct stat save {};
  if (::lstat((path + "/prefs.json").c_str(), &save) != 0) return;
  if (::chmod(path.c_str(), 0700) == 0)
    LogInfo("Data folder " + path + " was readable to others; made private (0700)");
  else
    LogWarning("Data folder " + path + " is readable to others and cannot be made private: " + std::strerror(errno));
}

}  // namespace

std::string ResolveDataDir(const std::optional<std::string>& cliDataDir) {
  if (cliDataDir && !cliDataDir->empty()) return *cliDataDir;
  if (auto dir = Env("HERO_TRAINER_DATA_DIR")) return *dir;
  if (auto xdg = Env("XDG_DATA_HOME")) {
    // "/data" gives "/data/hero-trainer"; a relative "data" is logged and the search goes on to
    // HOME.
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
  const std::filesystem::path folder = std::filesystem::path(path).lexically_normal();
  // After normalising, "a/b/" has no filename and its parent_path is "a/b", so a second step is
  // needed to reach "a". Otherwise create_directories would make the last folder itself, without
  // the 0700 that mkdir gives it below.
  const std::filesystem::path parent = folder.has_filename() ? folder.parent_path() : folder.parent_path().parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) {
    LogError("Cannot create directory " + parent.string() + ": " + ec.message());
    return false;
  }
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    LogError("Cannot create directory " + path + ": " + std::strerror(errno));
    return false;
  }
  // EEXIST above also covers a plain file of that name, which is caught here.
  if (!std::filesystem::is_directory(path, ec)) {
    LogError("Cannot use " + path + " as a directory: " + (ec ? ec.message() : std::string("it is not a directory")));
    return false;
  }
  MakeOurFolderPrivate(path);
  return true;
}

std::FILE* OpenPrivateFile(const std::string& path, bool truncate) {
  const int fd = OpenPrivateDescriptor(path, truncate ? O_WRONLY | O_TRUNC : O_WRONLY | O_APPEND);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, truncate ? "wb" : "ab");
  if (!file) {
    const int error = errno;
    ::close(fd);
    // close may overwrite errno, and the caller is promised the reason fdopen failed.
    errno = error;
  }
  return file;
}

int OpenPrivateDescriptor(const std::string& path, int flags) {
  // The access mode is a field, not single flags, so it is cleared before O_RDWR goes in; O_WRONLY
  // combined with O_RDWR would be no valid mode.
  const int fd = ::open(path.c_str(), (flags & ~O_ACCMODE) | O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat info {};
  // The 0600 given to open counts only for a file it creates; an existing regular file is
  // tightened here.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0) ::fchmod(fd, 0600);
  return fd;
}

}  // namespace engine
