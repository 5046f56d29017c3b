/*
 * Turns the command line into Options, or into one message that says why it cannot. ParseOptions
 * walks the arguments once, checks each value as it meets it and stops at the first error;
 * CheckCombination then judges the set as a whole. The result carries options only when the line
 * is good or asks for help, so a caller tests options first and help second.
 */
#include "app/options.h"

#include <cctype>
#include <charconv>

namespace app {
namespace {
// The whole text must be the number: "12x" reads as 12 but stops at the x and is refused, as are
// an empty text, a leading space or plus sign, and a value too large for T. A minus sign is
// refused when T is unsigned.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Any case of the extension will do, so "a.PNG" passes, but a bare ".png" has no name before it
// and fails. The cast to unsigned char is needed because tolower is undefined for negative values.
bool EndsWithPng(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png";
}

// Options that are fine one by one but not together; empty when the set can run.
std::string CheckCombination(const Options& o) {
  // A script's quit can end the run too; main checks that the script has one once it is read.
  if (o.headless && o.frames == 0 && !o.script)
    return "--headless needs --frames N: without a window nothing would ever end the run";
  return {};
}
}  // namespace

const char* UsageText() {
  return "usage: hero-trainer [--headless] [--frames N] [--data-dir DIR] [--seed N] [--screenshot FILE.png]\n"
         "                    [--script FILE] [--scene NAME] [--verbose] [--help]\n"
         "  --headless         run without a window (needs --frames, or a script that quits)\n"
         "  --frames N         run N frames (N > 0), then quit as if the window were closed\n"
         "  --data-dir DIR     where the save and the log live (default: $HERO_TRAINER_DATA_DIR,\n"
         "                     $XDG_DATA_HOME/hero-trainer or ~/.local/share/hero-trainer)\n"
         "  --seed N           seed of the random source (default: a new one each start, logged)\n"
         "  --screenshot FILE  write the last frame as PNG (also with --headless)\n"
         "  --script FILE      replay the taps, drags, keys, text, pictures and quit of FILE\n"
         "  --scene NAME       run a demonstration scene instead of the game; it neither reads nor\n"
         "                     writes the save (an unknown name lists the scenes)\n"
         "  --verbose          print the whole log, not only warnings and errors\n"
         "  --help             show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value, whatever it looks like, and steps i past it so that
    // the loop does not read it as an option.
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
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--help" || a == "-h") {
      result.help = true;
      result.options = o;
      return result;
    } else if (a == "--frames") {
      if (!value(v)) return result;
      // 0 is refused because in Options it stands for a run without a limit.
      if (!ParseNumber(v, o.frames) || o.frames <= 0) {
        result.error = "--frames needs a whole number of frames above 0, got '" + v + "'";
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
      // A seed of 0 is kept as a given seed; only an empty optional makes the run draw its own.
      o.seed = seed;
    } else if (a == "--screenshot") {
      if (!value(v)) return result;
      if (!EndsWithPng(v)) {
        result.error = "--screenshot writes a PNG: the file name must end in .png, got '" + v + "'";
        return result;
      }
      o.screenshot = v;
    } else if (a == "--script") {
      if (!value(v)) return result;
      if (v.empty()) {
        result.error = "--script needs a file name";
        return result;
      }
      o.script = v;
    } else if (a == "--scene") {
      if (!value(v)) return result;
      if (v.empty()) {
        result.error = "--scene needs the name of a scene";
        return result;
      }
      o.scene = v;
    } else {
      result.error = "unknown option '" + a + "'";
      return result;
    }
  }
  result.error = CheckCombination(o);
  if (result.error.empty()) result.options = o;
  return result;
}

}  // namespace app
