#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The exit code of a run whose last save failed (1 is the lock and the window, 2 the usage).
inline constexpr int kExitSaveFailed = 3;

struct Options {
  bool headless = false;
  bool verbose = false;  // the whole log on the terminal too, not only warnings and errors
  int frames = 0;        // 0: run until the window is closed
  std::optional<std::string> dataDir;
  std::optional<uint64_t> seed;
  std::optional<std::string> screenshot;  // PNG of the last frame, written at the end
  std::optional<std::string> script;      // input steps to replay, read before the game starts
  std::optional<std::string> scene;       // a demonstration scene to run instead of the game
};

struct ParseResult {
  std::optional<Options> options;  // nullopt: bad command line
  std::string error;
  bool help = false;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace app
