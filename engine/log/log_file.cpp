/*
 * Keeps a size-bounded log on disk, fed by a sink on Log or directly through AppendLine. Open has
 * to succeed before lines are kept; until then AppendLine returns false. Open and AppendLine both
 * call Rotate when the bound is reached, and mutex_ guards the file and its running size.
 */
#include "engine/log/log_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/storage/data_dir.h"

namespace engine {
namespace {
const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "error";
    case LogLevel::Warning: return "warn";
    default: return "info";
  }
}
}  // namespace

LogFile::LogFile(std::string path, std::uintmax_t maxBytes, std::function<std::string()> stamp)
    : path_(std::move(path)), maxBytes_(maxBytes > 0 ? maxBytes : kDefaultMaxBytes), stamp_(std::move(stamp)) {}

LogFile::~LogFile() {
  if (attachedTo_) attachedTo_->RemoveSink(sinkToken_);
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
}

bool LogFile::Open(std::string* error) {
  std::lock_guard lock(mutex_);
  if (file_) return true;
  std::error_code ec;
  const std::uintmax_t existing = std::filesystem::file_size(path_, ec);
  // A file that does not exist yet sets ec and counts as empty.
  size_ = ec ? 0 : existing;
  // A file left full by an earlier run is rotated before the first line. Rotate opens the new file
  // itself, so the open below is skipped then.
  if (size_ >= maxBytes_ && !Rotate()) {
    if (error) *error = "cannot start a new " + path_ + ": " + std::strerror(errno);
    return false;
  }
  if (!file_) file_ = OpenPrivateFile(path_);
  if (!file_) {
    if (error) *error = "cannot write " + path_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// Called with the mutex held.
bool LogFile::Rotate() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  // Should the rename fail, start over in place rather than grow without bound.
  file_ = OpenPrivateFile(path_, /*truncate=*/static_cast<bool>(ec));
  size_ = 0;
  return file_ != nullptr;
}

void LogFile::Write(const LogRecord& record) {
  std::string line;
  if (stamp_) line = stamp_() + " ";
  line += LevelTag(record.level);
  line += ": ";
  line += record.message;
  AppendLine(line);
}

bool LogFile::AppendLine(std::string_view text) {
  std::string line(text);
  line += '\n';
  std::lock_guard lock(mutex_);
  if (!file_) return false;
  // With a bound of 100 and 90 bytes written, a 10-byte line still fits and an 11-byte one
  // rotates. An empty file takes even an oversized line, as rotating would gain nothing.
  if (size_ > 0 && size_ + line.size() > maxBytes_ && !Rotate()) return false;
  const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size();
  if (written) size_ += line.size();
  // On the disk at once: a crash must not take the lines that led to it.
  return std::fflush(file_) == 0 && written;
}

void LogFile::Attach(Log& log) {
  // There is one token to remember, so a second Attach does nothing.
  if (attachedTo_) return;
  attachedTo_ = &log;
  sinkToken_ = log.AddSink([this](const LogRecord& record) { Write(record); });
}

}  // namespace engine
