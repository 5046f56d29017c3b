/*
 * Keeps string, integer and unhandled JSON values in a sorted map and saves them as one JSON
 * object. Construction clears leftover temporary files and then loads prefs.json; content that
 * cannot be used is renamed aside. Setters and deletions change memory only and set dirty_ when
 * something really changed. Save checks that flag, serializes the whole map and replaces the file
 * through a temporary one. An empty path_ marks a store without a file.
 */
#include "engine/storage/prefs_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/log/log.h"
#include "engine/json/json_reader.h"
#include "engine/json/json_writer.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
// Each save writes "prefs.json.tmp-<pid>-<random>" first; earlier builds used this one name.
constexpr std::string_view kTempPrefix = "prefs.json.tmp";
// A preference file this big is not one we wrote; refuse to read it into memory.
constexpr off_t kMaxFileBytes = 64 * 1024 * 1024;

// Takes the number instead of reading errno, so callers can save errno before their cleanup
// changes it.
std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// lstat does not follow links, so a link that points nowhere still counts as a taken name.
bool PathExists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// Midnight on 1 January 2026 gives "20260101T000000Z": no colons in the file name, and names sort
// by time.
std::string CompactUtcStamp(const Clock& clock) {
  const DateTime now = clock.UtcNow();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  return buf;
}

// Owns one descriptor, so each early return closes it. A negative value from a failed open may be
// held too; the destructor then does nothing.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now and reports the result: close can be where a delayed write error shows.
  int Close() {
    const int result = ::close(fd_);
    // Cleared whatever close returned: the number may already belong to another open file, which
    // the destructor would otherwise close.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Missing leaves nothing to preserve, while Failed makes Load move aside whatever stands at the
// path.
enum class ReadStatus { Ok, Missing, Failed };

// The problem text is worded to follow "is" in the log line of MoveAside, as in "is not a regular
// file".
struct ReadResult {
  ReadStatus status;
  std::string text;
  std::string problem;
};

ReadResult ReadWholeFile(const std::string& path) {
  // Look before opening: opening a named pipe waits for a writer that never comes.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // A missing directory is no file either; Save will report that it cannot write there.
    if (errno == ENOENT || errno == ENOTDIR) return {ReadStatus::Missing, {}, {}};
    return {ReadStatus::Failed, {}, "unreadable (" + ErrnoText(errno) + ")"};
  }
  if (!S_ISREG(info.st_mode)) return {ReadStatus::Failed, {}, "not a regular file"};
  // Non-blocking too, in case something else was put there since.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.Get() < 0) return {ReadStatus::Failed, {}, "unreadable (" + ErrnoText(errno) + ")"};
  // Asked of the open descriptor, because the path may by now name something other than what stat
  // saw.
  if (fstat(file.Get(), &info) != 0) return {ReadStatus::Failed, {}, "unreadable (" + ErrnoText(errno) + ")"};
  if (!S_ISREG(info.st_mode)) return {ReadStatus::Failed, {}, "not a regular file"};
  if (info.st_size > kMaxFileBytes) return {ReadStatus::Failed, {}, "larger than 64 MiB"};
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {ReadStatus::Failed, {}, "unreadable (" + ErrnoText(errno) + ")"};
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    // Checked again while reading, since the file can grow after its size was taken.
    if (text.size() > static_cast<size_t>(kMaxFileBytes)) return {ReadStatus::Failed, {}, "larger than 64 MiB"};
  }
  return {ReadStatus::Ok, std::move(text), {}};
}

// The writer of a temporary file named "prefs.json.tmp-<pid>-...": 0 when the name has none.
pid_t WriterOf(std::string_view name) {
  // "prefs.json.tmp-4711-Ab3dEf" has its dash at index 14 and digits from 15 on, which gives 4711.
  // Without the second dash, as in "prefs.json.tmp-4711", the answer is 0.
  if (name.size() <= kTempPrefix.size() + 1 || name[kTempPrefix.size()] != '-') return 0;
  const char* first = name.data() + kTempPrefix.size() + 1;
  const char* last = name.data() + name.size();
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(first, last, pid);
  // Zero and negative numbers are refused because kill takes them to mean groups of processes.
  if (ec != std::errc() || end == last || *end != '-' || pid <= 0) return 0;
  return pid;
}

// One write may take fewer bytes than asked: if 60000 of 100000 go out, the next call starts at
// 60000 with 40000 left. On false, errno still tells why.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// path_ is built from dir_, since the parameter has been moved from by then; this relies on dir_
// being declared before path_.
PrefsStore::PrefsStore(std::string dir, const Clock& clock) : dir_(std::move(dir)), path_(dir_ + "/" + kFileName) {
  Load(clock);
}

void PrefsStore::RemoveLeftoverTemporaries() {
  DIR* folder = ::opendir(dir_.c_str());
  if (!folder) return;  // a missing folder holds nothing; Save reports what it cannot write
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, kTempPrefix.size()) != kTempPrefix) continue;
    // What a killed writer left behind never became the real file; a live writer's file is its own.
    const pid_t writer = WriterOf(name);
    // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH proves the
    // writer gone; a refusal for lack of permission means it is alive. Files with our own pid
    // stay, as another store in this process may be writing one, and so do names whose pid cannot
    // be read.
    const bool stale = name == kTempPrefix || (writer != 0 && writer != ::getpid() && ::kill(writer, 0) != 0 &&
                                               errno == ESRCH);
    if (!stale) continue;
    const std::string path = dir_ + "/" + std::string(name);
    if (::unlink(path.c_str()) == 0)
      LogWarning("PrefsStore: removed the unfinished " + path + " of an earlier run");
    else if (errno != ENOENT)
      LogWarning("PrefsStore: cannot remove the leftover " + path + ": " + ErrnoText(errno));
  }
  ::closedir(folder);
}

// Fills values_ directly and not through Set, so dirty_ stays false and a Save right after loading
// writes nothing.
void PrefsStore::Load(const Clock& clock) {
  RemoveLeftoverTemporaries();

  ReadResult file = ReadWholeFile(path_);
  if (file.status == ReadStatus::Missing) return;
  if (file.status == ReadStatus::Failed) {
    // Keep it out of the way of the next save, which would otherwise replace it.
    MoveAside(clock, file.problem);
    return;
  }
  std::string parseError;
  std::optional<JsonValue> document = ParseJson(file.text, &parseError);
  if (!document) {
    MoveAside(clock, "not JSON (" + parseError + ")");
    return;
  }
  if (!document->is_object()) {
    MoveAside(clock, "not a JSON object but " + DescribeJson(*document));
    return;
  }
  for (const auto& [key, value] : document->items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (auto number = ReadInt32(value)) {
      values_[key] = *number;
    } else {
      // Kept as it stands: whoever owns the key decides what to do with it, and a save must not
      // drop it.
      LogError("PrefsStore: key \"" + key + "\" in " + path_ + " holds " + DescribeJson(value) +
               ", neither a string nor a 32-bit integer; kept as it is and read as missing");
      // Indent -1 gives compact text on one line, and the replace handler substitutes invalid
      // UTF-8 where the default would throw.
      values_[key] = Unhandled{value.dump(-1, ' ', false, JsonValue::error_handler_t::replace)};
    }
  }
}

// Of two copies set aside in the same second, the later gets "-2" after its stamp.
void PrefsStore::MoveAside(const Clock& clock, const std::string& reason) {
  const std::string base = path_ + ".corrupt-" + CompactUtcStamp(clock);
  std::string target = base;
  // Never replace an earlier corrupt copy made in the same second.
  for (int n = 2; PathExists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
  // The target is in the same folder, so this is a plain rename that copies no data and works for
  // a directory as well.
  if (::rename(path_.c_str(), target.c_str()) != 0) {
    LogError("PrefsStore: " + path_ + " is " + reason + ", and moving it to " + target + " failed: " + ErrnoText(errno) +
             "; starting empty");
    return;
  }
  LogError("PrefsStore: " + path_ + " is " + reason + "; moved it to " + target + " and started empty");
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it != values_.end())
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::string(defaultValue);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it != values_.end())
    if (const auto* number = std::get_if<int32_t>(&it->second)) return *number;
  return defaultValue;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// The braces refuse a narrowing conversion, so this would not compile where int is wider than
// int32_t.
void PrefsStore::SetInt(std::string_view key, int value) { Set(key, int32_t{value}); }

// With 5 stored as an integer, setting the integer 5 changes nothing, while setting the string "5"
// replaces it and marks the store dirty. The lookup takes the string_view as it is; a key string
// is built only for a new entry.
void PrefsStore::Set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return;  // same kind and same value: nothing to save
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  dirty_ = true;
}

// Also true for a value of an unhandled kind, for which GetString and GetInt return their
// defaults.
bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool PrefsStore::HoldsString(std::string_view key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<std::string>(it->second);
}

std::string PrefsStore::JsonText(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "";
  if (const auto* kept = std::get_if<Unhandled>(&it->second)) return kept->json;
  JsonWriter writer;
  if (const auto* text = std::get_if<std::string>(&it->second))
    writer.String(*text);
  else
    writer.Int(std::get<int32_t>(it->second));
  return writer.Text();
}

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // Removing a missing key leaves dirty_ alone, so it causes no write.
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PrefsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

std::optional<std::string> PrefsStore::MoveValueAside(std::string_view key, const Clock& clock) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (dir_.empty()) {
    LogError("PrefsStore: the value of \"" + std::string(key) + "\" cannot be set aside: the store is in memory");
    return std::nullopt;
  }
  const auto* text = std::get_if<std::string>(&it->second);
  const std::string content = text ? *text : JsonText(key);
  const std::string base = path_ + "." + std::string(key) + "-" + CompactUtcStamp(clock);
  std::string target = base;
  for (int n = 2; PathExists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
  // O_EXCL: never into a file that stands there already.
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  // If the open failed, a file at that name belongs to someone else and must not be unlinked
  // below.
  const bool opened = file.Get() >= 0;
  // The chain stops at the first failure, so errno belongs to that step.
  if (!opened || !WriteAll(file.Get(), content) || ::fsync(file.Get()) != 0 || file.Close() != 0) {
    const int error = errno;
    if (opened) ::unlink(target.c_str());
    LogError("PrefsStore: cannot set the value of \"" + std::string(key) + "\" aside in " + target + ": " +
             ErrnoText(error) + "; it stays in the store");
    return std::nullopt;
  }
  values_.erase(it);
  dirty_ = true;
  return target;
}

// The map is ordered by key, so equal contents always give the same text.
std::string PrefsStore::Serialize() const {
  JsonWriter writer;
  writer.BeginObject();
  for (const auto& [key, value] : values_) {
    writer.Key(key);
    if (const auto* text = std::get_if<std::string>(&value)) {
      writer.String(*text);
    } else if (const auto* kept = std::get_if<Unhandled>(&value)) {
      // Already JSON, so it goes in unquoted; String would turn it into a string value.
      writer.Raw(kept->json);
    } else {
      writer.Int(std::get<int32_t>(value));
    }
  }
  writer.EndObject();
  return writer.Text();
}

bool PrefsStore::Save() {
  // Returning true here cannot hide an earlier failure: a failed save leaves dirty_ set, and the
  // two flags are cleared together.
  if (!dirty_) return true;
  // The empty path is tested first, so an in-memory store never reaches WriteFile.
  if (path_.empty() || WriteFile(Serialize())) {
    dirty_ = false;
    lastSaveFailed_ = false;
    return true;
  }
  lastSaveFailed_ = true;
  return false;
}

// The order matters: write, flush and close the temporary file, rename it over the old one, then
// flush the directory. Up to the rename, a failure leaves the old prefs.json untouched.
bool PrefsStore::WriteFile(const std::string& text) {
  const auto fail = [&](const std::string& what, const std::string& path, int error) {
    LogError("PrefsStore: cannot " + what + " " + path + ": " + ErrnoText(error) + "; the values stay in memory");
    return false;
  };
  // A name no other writer can have, so a failed save removes only its own file.
  std::string tempPath = path_ + ".tmp-" + std::to_string(::getpid()) + "-XXXXXX";
  {
    // mkostemp replaces the X's inside tempPath itself, so the later rename and unlink use the
    // real name. It creates the file with mode 0600.
    FileDescriptor temp(::mkostemp(tempPath.data(), O_CLOEXEC));
    if (temp.Get() < 0) return fail("create", tempPath, errno);
    // Without the flush before the rename, a power loss could leave the new name pointing at
    // incomplete data.
    if (!WriteAll(temp.Get(), text) || ::fsync(temp.Get()) != 0 || temp.Close() != 0) {
      const int error = errno;
      ::unlink(tempPath.c_str());
      return fail("write", tempPath, error);
    }
  }
  if (beforeRename_) beforeRename_();
  if (::rename(tempPath.c_str(), path_.c_str()) != 0) {
    const int error = errno;
    ::unlink(tempPath.c_str());
    return fail("replace", path_, error);
  }
  // The rename itself is only durable once the directory is flushed.
  FileDescriptor dir(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The new file is already in place at this point, but false keeps dirty_ set, so the next Save
  // writes everything again.
  if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) return fail("flush the directory of", path_, errno);
  if (afterSave_) afterSave_();
  return true;
}

}  // namespace engine
