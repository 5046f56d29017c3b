#include "app/options.h"

#include <charconv>

namespace app {
namespace {
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

const char* UsageText() {
  return "usage: hero-trainer [--headless] [--frames N] [--data-dir DIR] [--seed N] [--screenshot FILE]\n"
         "  --headless         run without a window\n"
         "  --frames N         run N frames, then quit as if the window were closed\n"
         "  --data-dir DIR     where the save lives (default: $HERO_TRAINER_DATA_DIR,\n"
         "                     $XDG_DATA_HOME/hero-trainer or ~/.local/share/hero-trainer)\n"
         "  --seed N           seed of the random source\n"
         "  --screenshot FILE  write the last frame as PNG (also with --headless)\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = "missing value for " + a;
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      result.help = true;
      result.options = o;
      return result;
    } else if (a == "--frames") {
      if (!value(v)) return result;
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        result.error = "--frames needs a whole number of frames, got '" + v + "'";
        return result;
      }
    } else if (a == "--data-dir") {
      if (!value(v)) return result;
      if (v.empty()) {
        result.error = "--data-dir needs a directory";
        return result;
      }
      o.dataDir = v;
    } else if (a == "--seed") {
      if (!value(v)) return result;
      uint64_t seed = 0;
      if (!ParseNumber(v, seed)) {
        result.error = "--seed needs a whole number, got '" + v + "'";
        return result;
      }
      o.seed = seed;
    } else if (a == "--screenshot") {
      if (!value(v)) return result;
      if (v.empty()) {
        result.error = "--screenshot needs a file name";
        return result;
      }
      o.screenshot = v;
    } else {
      result.error = "unknown option '" + a + "'";
      return result;
    }
  }
  result.options = o;
  return result;
}

}  // namespace app
