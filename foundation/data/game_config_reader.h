#pragma once
// Reading the configuration file (data/config/game_config.json) and checking it. The file is a
// JSON object whose keys are the records' field names; enums take numbers or names.
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/game_config.h"

struct GameConfigProblems {
  std::vector<std::string> errors;    // each "where: what"; any error refuses the file
  std::vector<std::string> warnings;  // unknown keys and the like
};

// The configuration, or null when the text cannot be read or breaks a rule the consumers rely
// on (CheckGameConfig). Nothing is logged here.
std::shared_ptr<GameConfig> ReadGameConfig(const std::string& text, GameConfigProblems& problems);

// What the screens index and divide by without checks of their own: a weight for each of the
// nineteen attribute kinds, gear generation lists that are not empty, tier weights on every
// dummy level, chapters of ten stages in order from stage 1, rank bands without gaps from rank 1,
// and no negative price, reward or time. Each problem is "where: what".
std::vector<std::string> CheckGameConfig(const GameConfig& config);

// The asset decoder: reads, checks, logs each problem with the file's path, and throws
// std::runtime_error naming the count when the file is refused.
std::shared_ptr<GameConfig> DecodeGameConfig(const std::string& text, const std::string& path);
