#include "engine/platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/data_files.h"

namespace engine {
namespace {

// About three weeks of frames at 60 a second: far beyond any session, and far from overflow.
constexpr int64_t kMaxFrame = 100'000'000;
constexpr int kMaxDragMoves = 100'000;
constexpr std::uintmax_t kMaxScriptBytes = 4u * 1024u * 1024u;

struct NamedKey {
  const char* name;
  engine::Key key;
};
constexpr NamedKey kNamedKeys[] = {
    {"escape", Key::Escape}, {"return", Key::Return}, {"space", Key::Space}, {"backspace", Key::Backspace},
    {"delete", Key::Delete}, {"tab", Key::Tab},       {"left", Key::Left},   {"right", Key::Right},
    {"up", Key::Up},         {"down", Key::Down},     {"home", Key::Home},   {"end", Key::End},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Cuts the next blank-separated word off the front of `rest`.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  rest = Trim(rest);
  return word;
}

std::vector<std::string_view> Words(std::string_view rest) {
  std::vector<std::string_view> words;
  while (!Trim(rest).empty()) words.push_back(NextWord(rest));
  return words;
}

// 'word', built by appending: g++ 12 warns falsely on "'" + std::string(...).
std::string Quoted(std::string_view word) {
  std::string out;
  out.reserve(word.size() + 2);
  out += '\'';
  out.append(word);
  out += '\'';
  return out;
}

std::string FormatNumber(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
  return buffer;
}

// One line's reading; throws nothing, reports through `error`.
class LineReader {
 public:
  explicit LineReader(std::string* error) : error_(error) {}

  bool Fail(std::string message) {
    *error_ = std::move(message);
    return false;
  }

  bool WholeNumber(std::string_view word, int64_t max, const char* what, int64_t& out) {
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || ptr != word.data() + word.size() || v < 0)
      return Fail(Quoted(word) + " is not " + what);
    if (v > max) return Fail(std::string(what) + " " + std::string(word) + " is too large (at most " + std::to_string(max) + ")");
    out = v;
    return true;
  }

  bool Coordinate(std::string_view word, float& out) {
    float v = 0.0f;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || ptr != word.data() + word.size() || !std::isfinite(v))
      return Fail(Quoted(word) + " is not a canvas coordinate");
    out = v;
    return true;
  }

  bool Point(std::string_view xWord, std::string_view yWord, Vector2& out) {
    if (!Coordinate(xWord, out.x) || !Coordinate(yWord, out.y)) return false;
    if (out.x < 0.0f || out.y < 0.0f || out.x >= kScriptCanvasSize.x || out.y >= kScriptCanvasSize.y)
      return Fail("the point (" + FormatNumber(out.x) + ", " + FormatNumber(out.y) + ") is outside the 540 x 960 canvas");
    return true;
  }

  // `rest` is what follows the word "text": one double-quoted text, \" and \\ inside it.
  bool QuotedText(std::string_view rest, std::string& out) {
    rest = Trim(rest);
    if (rest.empty() || rest.front() != '"') return Fail("text needs its text in double quotes: text \"...\"");
    out.clear();
    for (size_t i = 1; i < rest.size(); ++i) {
      const char c = rest[i];
      if (c == '"') {
        if (!Trim(rest.substr(i + 1)).empty())
          return Fail("unexpected " + Quoted(Trim(rest.substr(i + 1))) + " after the text");
        return true;
      }
      if (c == '\\') {
        if (i + 1 >= rest.size() || (rest[i + 1] != '"' && rest[i + 1] != '\\'))
          return Fail("a backslash in a text escapes only \\\" or \\\\");
        out += rest[++i];
        continue;
      }
      out += c;
    }
    return Fail("the text has no closing quote");
  }

  bool Step(std::string_view line, ScriptStep& step) {
    std::string_view rest = line;
    if (NextWord(rest) != "at") return Fail("expected 'at FRAME STEP', got " + Quoted(line));
    const std::string_view frameWord = NextWord(rest);
    if (frameWord.empty()) return Fail("'at' needs a frame number");
    if (!WholeNumber(frameWord, kMaxFrame, "a frame number", step.frame)) return false;
    const std::string_view verb = NextWord(rest);
    if (verb == "text") {
      step.kind = ScriptStep::Kind::Text;
      return QuotedText(rest, step.text);
    }
    const std::vector<std::string_view> args = Words(rest);
    auto count = [&](size_t n, const char* form) {
      return args.size() == n ? true : Fail(std::string(verb) + " needs " + form);
    };
    if (verb == "tap") {
      step.kind = ScriptStep::Kind::Tap;
      return count(2, "X Y") && Point(args[0], args[1], step.from);
    }
    if (verb == "drag") {
      step.kind = ScriptStep::Kind::Drag;
      int64_t moves = 0;
      if (!count(5, "X1 Y1 X2 Y2 N") || !Point(args[0], args[1], step.from) || !Point(args[2], args[3], step.to) ||
          !WholeNumber(args[4], kMaxDragMoves, "a number of frames", moves))
        return false;
      if (moves < 1) return Fail("a drag moves in at least 1 frame");
      step.moves = static_cast<int>(moves);
      return true;
    }
    if (verb == "key") {
      step.kind = ScriptStep::Kind::Key;
      if (!count(1, "a key name")) return false;
      step.key = ScriptKeyByName(args[0]);
      if (step.key == Key::None)
        return Fail("unknown key " + Quoted(args[0]) +
                    " (keys: a-z, 0-9, escape, return, space, backspace, delete, tab, left, right, up, down, home, end)");
      return true;
    }
    if (verb == "shot") {
      step.kind = ScriptStep::Kind::Shot;
      if (!count(1, "a file name ending in .png")) return false;
      const std::string_view file = args[0];
      std::string extension(file.size() > 4 ? file.substr(file.size() - 4) : std::string_view{});
      for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (extension != ".png") return Fail("shot needs a file name ending in .png");
      step.text = std::string(file);
      return true;
    }
    if (verb == "quit") {
      step.kind = ScriptStep::Kind::Quit;
      return count(0, "nothing after it");
    }
    if (verb.empty()) return Fail(Quoted("at " + std::string(frameWord)) + " needs a step: tap, drag, key, text, shot or quit");
    return Fail("unknown step " + Quoted(verb) + " (steps: tap, drag, key, text, shot, quit)");
  }

 private:
  std::string* error_;
};

const char* GestureName(const ScriptStep& s) {
  switch (s.kind) {
    case ScriptStep::Kind::Tap: return "tap";
    case ScriptStep::Kind::Drag: return "drag";
    case ScriptStep::Kind::Key: return "key press";
    default: return "step";
  }
}

}  // namespace

int64_t ScriptStep::lastFrame() const {
  switch (kind) {
    case Kind::Tap:
    case Kind::Key: return frame + 1;
    case Kind::Drag: return frame + moves + 1;
    default: return frame;
  }
}

engine::Key ScriptKeyByName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower.size() == 1) {
    const char c = lower[0];
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0'));
  }
  for (const NamedKey& k : kNamedKeys)
    if (lower == k.name) return k.key;
  return Key::None;
}

InputScriptReading ParseInputScript(std::string_view text, const std::string& fileName) {
  InputScriptReading reading;
  InputScript script;
  // Indices into script.steps: the gesture that held the pointer last, the last key press, the quit.
  std::optional<size_t> lastPointer, lastKey, quit;

  int lineNumber = 0;
  auto fail = [&](const std::string& what) {
    reading.error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
    return reading;
  };
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;

    ScriptStep step;
    step.line = lineNumber;
    std::string error;
    LineReader reader(&error);
    if (!reader.Step(line, step)) return fail(error);

    if (quit) return fail("a step after the quit on line " + std::to_string(script.steps[*quit].line));
    if (!script.steps.empty() && step.frame < script.steps.back().frame)
      return fail("frame " + std::to_string(step.frame) + " comes before frame " + std::to_string(script.steps.back().frame) +
                  " of line " + std::to_string(script.steps.back().line) + ": steps go in frame order");
    const bool pointer = step.kind == ScriptStep::Kind::Tap || step.kind == ScriptStep::Kind::Drag;
    const bool key = step.kind == ScriptStep::Kind::Key;
    const std::optional<size_t> holder = pointer ? lastPointer : key ? lastKey : std::nullopt;
    if (holder && step.frame <= script.steps[*holder].lastFrame()) {
      const ScriptStep& held = script.steps[*holder];
      return fail(std::string("the ") + GestureName(step) + " on frame " + std::to_string(step.frame) + " overlaps the " +
                  GestureName(held) + " of line " + std::to_string(held.line) + ", which lets go on frame " +
                  std::to_string(held.lastFrame()));
    }
    if (step.kind == ScriptStep::Kind::Quit) {
      for (const std::optional<size_t>& open : {lastPointer, lastKey}) {
        if (!open || script.steps[*open].lastFrame() <= step.frame) continue;
        const ScriptStep& held = script.steps[*open];
        return fail("the game quits on frame " + std::to_string(step.frame) + ", before the " + GestureName(held) +
                    " of line " + std::to_string(held.line) + " lets go on frame " + std::to_string(held.lastFrame()));
      }
      script.quitFrame = step.frame;
      quit = script.steps.size();
    }
    if (pointer) lastPointer = script.steps.size();
    if (key) lastKey = script.steps.size();
    script.lastFrame = std::max(script.lastFrame, step.lastFrame());
    script.steps.push_back(std::move(step));
  }
  reading.script = std::move(script);
  return reading;
}

InputScriptReading ReadInputScript(const std::string& path) {
  DataFileText file = ReadDataFile(path, kMaxScriptBytes);
  if (!file.error.empty()) {
    InputScriptReading reading;
    reading.error = path + ": " + file.error;
    return reading;
  }
  return ParseInputScript(file.text, path);
}

}  // namespace engine
