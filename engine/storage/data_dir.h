#pragma once
// Where the game keeps its files.
#include <cstdio>
#include <optional>
#include <string>

namespace engine {

// The first that is set and not empty: the --data-dir value, $HERO_TRAINER_DATA_DIR,
// $XDG_DATA_HOME/hero-trainer (absolute paths only, as the XDG rules say),
// $HOME/.local/share/hero-trainer. Without HOME the account's home directory stands in for it;
// without either, "hero-trainer-data" in the working directory, with an error log.
std::string ResolveDataDir(const std::optional<std::string>& cliDataDir);

// Creates the directory and its parents when missing; the directory itself is made private (0700:
// the log holds the whole record), its parents as the system makes them. A folder readable to
// others that holds a save (prefs.json: an earlier build's) is made private too. false,
// with an error log naming the path and the reason, when it cannot be made or something else
// stands there.
bool EnsureDirectory(const std::string& path);

// Opens a file of the data folder for appending (or, with `truncate`, empty), readable and
// writable by its owner only (0600), also when an earlier build made it readable to others.
// Null with errno set when it cannot be opened.
std::FILE* OpenPrivateFile(const std::string& path, bool truncate = false);
// The same as a descriptor, with extra open flags (O_RDWR and O_CREAT are always given).
int OpenPrivateDescriptor(const std::string& path, int flags);

}  // namespace engine
