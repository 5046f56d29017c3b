/*
 * Checks a JSON text strictly and turns it into a flat table of values that can be walked without
 * parsing again. Document::Parse runs a recursive-descent Parser whose cursor moves forward
 * through the text while it fills the document's values_ and decoded_. Containers record a child
 * count, siblings are linked by index, and FirstChild gives the entry point into a container.
 * Numbers stay as source text, and strings without escapes are views into the input, so that text
 * must outlive the document. The first error ends the parse and leaves the document empty.
 */
#include "foundation/data/user_data_json_document.h"

#include <cstddef>
#include <cstdio>

namespace user_data_json {

// One pass over the text. Values are appended in document order, so a container's first child
// directly follows it.
class Parser {
 public:
  Parser(Document& doc, std::string_view text)
      : doc_(doc), begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

  // Resets the document first, so one Document can be parsed into repeatedly; pointers and views
  // taken from the earlier parse are then dead. `error` may be null, and is cleared on success.
  bool ParseDocument(std::string* error) {
    doc_.values_.clear();
    doc_.decoded_.clear();
    // A starting guess of one value per 16 bytes: 1600 bytes reserve 108 entries. A denser text
    // still makes the vector grow and move its values.
    doc_.values_.reserve(static_cast<size_t>(end_ - begin_) / 16 + 8);
    // A byte-order mark is not part of the text.
    if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF && static_cast<unsigned char>(p_[1]) == 0xBB &&
        static_cast<unsigned char>(p_[2]) == 0xBF)
      p_ += 3;
    // The root always gets index 0, so no child can have it; ParseContainer relies on this.
    uint32_t root = 0;
    bool ok = ParseValue({}, root);
    if (ok) {
      SkipSpace();
      if (p_ != end_) ok = Fail("unexpected text after the value");
    }
    if (!ok) {
      doc_.values_.clear();
      doc_.decoded_.clear();
      if (error) *error = error_;
    } else if (error) {
      error->clear();
    }
    return ok;
  }

 private:
  bool Fail(const std::string& what) {
    // The offset counts from the start of the text as passed in, including a skipped byte-order
    // mark.
    error_ = what + " at byte " + std::to_string(p_ - begin_);
    return false;
  }
  bool FailUnexpected(const char* wanted) {
    if (p_ == end_) return Fail(std::string("unexpected end of text, expected ") + wanted);
    const unsigned char c = static_cast<unsigned char>(*p_);
    char found[16];
    // Only printable ASCII is quoted as it stands; control bytes and parts of multi-byte
    // characters appear in hex, which keeps the message readable.
    if (c >= 0x20 && c < 0x7F)
      std::snprintf(found, sizeof found, "'%c'", c);
    else
      std::snprintf(found, sizeof found, "byte 0x%02X", c);
    return Fail(std::string("expected ") + wanted + ", found " + found);
  }

  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool ParseValue(std::string_view key, uint32_t& index) {
    SkipSpace();
    // The slot is claimed before any child is parsed, which puts a container ahead of its
    // contents. Callers keep the index and not a reference, because parsing children can
    // reallocate values_.
    index = static_cast<uint32_t>(doc_.values_.size());
    doc_.values_.emplace_back();
    doc_.values_[index].key = key;
    if (p_ == end_) return FailUnexpected("a value");
    const char* start = p_;
    switch (*p_) {
      case '{': return ParseContainer(index, ValueKind::Object, '}');
      case '[': return ParseContainer(index, ValueKind::Array, ']');
      case '"': {
        std::string_view content;
        if (!ParseString(content)) return false;
        Value& v = doc_.values_[index];
        v.kind = ValueKind::String;
        v.string = content;
        // `source` keeps the raw spelling with quotes and escapes, while `string` holds the
        // decoded content.
        v.source = std::string_view(start, static_cast<size_t>(p_ - start));
        return true;
      }
      case 't': return ParseLiteral(index, "true", ValueKind::True);
      case 'f': return ParseLiteral(index, "false", ValueKind::False);
      case 'n': return ParseLiteral(index, "null", ValueKind::Null);
      default:
        if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return ParseNumber(index);
        return FailUnexpected("a value");
    }
  }

  // Matches only the prefix: in "truex" the literal is accepted here, and the caller then rejects
  // the "x" as neither a separator nor the end.
  bool ParseLiteral(uint32_t index, std::string_view word, ValueKind kind) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
      return FailUnexpected("a value");
    Value& v = doc_.values_[index];
    v.kind = kind;
    v.source = std::string_view(p_, word.size());
    p_ += word.size();
    return true;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  bool ParseNumber(uint32_t index) {
    const char* start = p_;
    if (*p_ == '-') ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return FailUnexpected("a digit");
    // A leading zero stands alone. For "012" the number ends after "0", and the caller fails on
    // the "1".
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    bool integer = true;
    if (p_ != end_ && *p_ == '.') {
      integer = false;
      ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return FailUnexpected("a digit after the point");
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      integer = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return FailUnexpected("a digit in the exponent");
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    Value& v = doc_.values_[index];
    // The kind follows the spelling, not the value: "10" is Integer, "10.0" and "1e1" are Number.
    // Nothing is converted or range-checked here, so large integers lose no digits.
    v.kind = integer ? ValueKind::Integer : ValueKind::Number;
    v.source = std::string_view(start, static_cast<size_t>(p_ - start));
    return true;
  }

  bool ParseContainer(uint32_t index, ValueKind kind, char close) {
    const char* start = p_;
    // Bounds the recursion so that deeply nested input cannot exhaust the stack. The outermost
    // container counts as level 1, and exactly kMaxDepth levels are accepted. Error returns skip
    // the matching decrement, which is harmless because the parse ends there.
    if (++depth_ > Document::kMaxDepth)
      return Fail("nested deeper than " + std::to_string(Document::kMaxDepth) + " levels");
    ++p_;
    uint32_t count = 0;
    uint32_t previous = 0;
    SkipSpace();
    if (p_ != end_ && *p_ == close) {
      ++p_;
    } else {
      for (;;) {
        std::string_view key;
        if (kind == ValueKind::Object) {
          SkipSpace();
          if (p_ == end_ || *p_ != '"') return FailUnexpected("a member name");
          if (!ParseString(key)) return false;
          SkipSpace();
          if (p_ == end_ || *p_ != ':') return FailUnexpected("':'");
          ++p_;
        }
        uint32_t child = 0;
        if (!ParseValue(key, child)) return false;
        // Zero means no child yet. In [1,[2,3],4] the values take indices 0 to 5; the link from 1
        // goes to 2, and from 2 to 5, stepping over the inner array's elements 3 and 4. Duplicate
        // keys are all kept, in order.
        if (previous) doc_.values_[previous].next = child;
        previous = child;
        ++count;
        SkipSpace();
        if (p_ != end_ && *p_ == ',') {
          ++p_;
          // The loop restarts by demanding another member or value, so a trailing comma as in
          // "[1,]" is an error.
          continue;
        }
        if (p_ != end_ && *p_ == close) {
          ++p_;
          break;
        }
        return FailUnexpected(kind == ValueKind::Object ? "',' or '}'" : "',' or ']'");
      }
    }
    --depth_;
    // Looked up again by index, since the children may have moved the vector's storage.
    Value& v = doc_.values_[index];
    v.kind = kind;
    v.count = count;
    v.source = std::string_view(start, static_cast<size_t>(p_ - start));
    return true;
  }

  // The length of the valid UTF-8 sequence at p_, or 0.
  size_t Utf8Length() const {
    // Needs at least one byte left at p_. The narrowed second-byte ranges below reject overlong
    // forms (after E0 and F0) and code points above U+10FFFF (after F4); C0 and C1 fall through to
    // 0.
    const auto at = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
    const std::ptrdiff_t left = end_ - p_;
    const unsigned char c = at(0);
    auto continuation = [&](std::ptrdiff_t i) { return i < left && (at(i) & 0xC0) == 0x80; };
    auto within = [&](std::ptrdiff_t i, unsigned char lo, unsigned char hi) {
      return i < left && at(i) >= lo && at(i) <= hi;
    };
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return continuation(1) ? 2 : 0;
    if (c == 0xE0) return within(1, 0xA0, 0xBF) && continuation(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return continuation(1) && continuation(2) ? 3 : 0;
    if (c == 0xED) return within(1, 0x80, 0x9F) && continuation(2) ? 3 : 0;  // no surrogates
    if (c == 0xF0) return within(1, 0x90, 0xBF) && continuation(2) && continuation(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    if (c == 0xF4) return within(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
  }

  // Expects a code point that is not a surrogate. U+20AC takes the three-byte branch and gives E2
  // 82 AC.
  static void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // p_ moves only once all four digits are good, so an error is reported at the first digit's
  // position.
  bool ParseHex4(uint32_t& out) {
    if (end_ - p_ < 4) return Fail("a \\u escape needs four hex digits");
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = p_[i];
      out <<= 4;
      if (c >= '0' && c <= '9')
        out |= static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        out |= static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        out |= static_cast<uint32_t>(c - 'A' + 10);
      else
        return Fail("a \\u escape needs four hex digits");
    }
    p_ += 4;
    return true;
  }

  // At the opening quote; leaves p_ after the closing one.
  bool ParseString(std::string_view& out) {
    ++p_;
    const char* content = p_;
    std::string* decoded = nullptr;
    for (;;) {
      if (p_ == end_) return Fail("unexpected end of text inside a string");
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c < 0x20) return Fail("a control character must be escaped in a string");
      if (c == '\\') {
        // The first escape copies what was read so far into a string owned by the document; from
        // then on every character is appended there. Values keep views of these strings, so they
        // must not move when more are added.
        if (!decoded) decoded = &doc_.decoded_.emplace_back(content, static_cast<size_t>(p_ - content));
        if (!ParseEscape(*decoded)) return false;
        continue;
      }
      const size_t length = Utf8Length();
      if (length == 0) return Fail("invalid UTF-8 in a string");
      if (decoded) decoded->append(p_, length);
      p_ += length;
    }
    out = decoded ? std::string_view(*decoded) : std::string_view(content, static_cast<size_t>(p_ - content));
    ++p_;
    return true;
  }

  // At the backslash.
  bool ParseEscape(std::string& out) {
    ++p_;
    if (p_ == end_) return Fail("unexpected end of text inside a string");
    const char c = *p_++;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': {
        uint32_t cp = 0;
        if (!ParseHex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("a low surrogate without its high one");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          uint32_t low = 0;
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return Fail("a high surrogate without its low one");
          p_ += 2;
          if (!ParseHex4(low)) return false;
          if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate without its low one");
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, cp);
        return true;
      }
      // Steps back so that the reported offset is that of the unknown character.
      default: --p_; return Fail("an unknown escape in a string");
    }
  }

  Document& doc_;
  const char* begin_;
  const char* p_;
  const char* end_;
  int depth_ = 0;
  std::string error_;
};

// A new Parser for each call starts with depth zero and no error text.
bool Document::Parse(std::string_view text, std::string* error) { return Parser(*this, text).ParseDocument(error); }

// `container` must be the element inside this document's values_, not a copy, because its index
// comes from its address. Gives null for scalars and empty containers; the pointer lasts until the
// next Parse.
const Value* Document::FirstChild(const Value& container) const {
  if (!container.IsContainer() || container.count == 0) return nullptr;
  const size_t index = static_cast<size_t>(&container - values_.data());
  return &values_[index + 1];
}

// Short text for messages. Containers are only named, so a large object is never quoted; strings
// show their quotes and escapes as stored.
std::string Describe(const Value& value) {
  if (value.kind == ValueKind::Object) return "an object";
  if (value.kind == ValueKind::Array) return "an array";
  constexpr size_t kMaxLength = 60;
  if (value.source.size() <= kMaxLength) return std::string(value.source);
  // If byte 60 is in the middle of a character, the cut moves back to that character's first byte:
  // one occupying bytes 59 to 61 is dropped whole, leaving 59 bytes before the dots.
  size_t cut = kMaxLength;
  while (cut > 0 && (static_cast<unsigned char>(value.source[cut]) & 0xC0) == 0x80) --cut;  // whole characters
  return std::string(value.source.substr(0, cut)) + "...";
}

}  // namespace user_data_json
