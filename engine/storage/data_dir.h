#pragma once
// Where the game keeps its files.
#include <optional>
#include <string>

namespace engine {

// The first that is set and not empty: the --data-dir value, $HERO_TRAINER_DATA_DIR,
// $XDG_DATA_HOME/hero-trainer (absolute paths only, as the XDG rules say),
// $HOME/.local/share/hero-trainer. Without HOME the account's home directory stands in for it;
// without either, "hero-trainer-data" in the working directory, with an error log.
std::string ResolveDataDir(const std::optional<std::string>& cliDataDir);

// Creates the directory and its parents when missing. false, with an error log naming the path
// and the reason, when it cannot be made or something else stands there.
bool EnsureDirectory(const std::string& path);

}  // namespace engine
