#pragma once
// The key-value preference store: string and integer values by key, kept in memory and
// persisted on Save() as one JSON object in <dir>/prefs.json. The file is replaced atomically
// (a temporary file of this writer's own, fsync, rename, fsync of the directory), so a crash at
// any point leaves either the old or the new file, never a torn one, and two writers never touch
// each other's temporary file.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/time/clock.h"

namespace engine {

class PrefsStore {
 public:
  // A store that never touches disk; Save() always succeeds.
  PrefsStore() = default;
  static PrefsStore InMemory() { return PrefsStore(); }
  // Reads <dir>/prefs.json (missing: an empty store). A file that is not a JSON object, or not a
  // regular file at all (a directory, a pipe, a socket, a device: never opened, so never waited
  // on), is moved aside to prefs.json.corrupt-<UTC time from clock> with an error log, and the
  // store starts empty. A key holding neither a string nor a 32-bit integer is kept as it stands
  // (and saved back so) but reads as missing. The directory must exist (see EnsureDirectory).
  PrefsStore(std::string dir, const Clock& clock);

  PrefsStore(PrefsStore&&) = default;
  PrefsStore& operator=(PrefsStore&&) = default;
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A key holding the other kind of value reads as the default.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  bool HasKey(std::string_view key) const;
  // True when the key holds a string (false when missing or of another kind).
  bool HoldsString(std::string_view key) const;
  // The stored value as JSON text (a string with its quotes, an integer, or a kept value of
  // another kind as it stood); "" when the key is missing.
  std::string JsonText(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the key's value (a string as its text, another kind as its JSON) to its own file beside
  // prefs.json, "prefs.json.<key>-<UTC time from clock>" (0600, flushed), and then removes the key;
  // the path written. None, with the key kept and an error log, when the file cannot be written
  // (or the store is in memory).
  std::optional<std::string> MoveValueAside(std::string_view key, const Clock& clock);

  // Writes every value if anything changed since the last successful save. On failure logs the
  // path and the reason, keeps the values in memory and returns false; a later Save retries.
  bool Save();
  // True when the latest Save that had something to write failed (nothing on disk is newer than
  // what is in memory); false again once a save succeeds.
  bool LastSaveFailed() const { return lastSaveFailed_; }

  // "" for an in-memory store.
  const std::string& FilePath() const { return path_; }
  // Test seam: runs after the temporary file is complete and before it replaces prefs.json.
  void SetBeforeRenameHook(std::function<void()> hook) { beforeRename_ = std::move(hook); }
  // Test seam: runs once the new prefs.json is in place and flushed.
  void SetAfterSaveHook(std::function<void()> hook) { afterSave_ = std::move(hook); }

 private:
  // A value of a kind the store does not handle, kept as its JSON text.
  struct Unhandled {
    std::string json;
    bool operator==(const Unhandled&) const = default;
  };
  using Value = std::variant<int32_t, std::string, Unhandled>;

  void RemoveLeftoverTemporaries();

  void Set(std::string_view key, Value value);
  void Load(const Clock& clock);
  void MoveAside(const Clock& clock, const std::string& reason);
  std::string Serialize() const;
  bool WriteFile(const std::string& text);

  std::string dir_;
  std::string path_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  bool lastSaveFailed_ = false;
  std::function<void()> beforeRename_;
  std::function<void()> afterSave_;
};

}  // namespace engine
