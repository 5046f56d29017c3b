/*
 * Builds JSON text by appending to one string, out_, while a stack of open containers decides
 * where commas go and which calls fit. Each value, a container included, passes through
 * BeforeValue first, which writes the separator or uses up the key that Key left pending; an End
 * call pops the frame its Begin pushed. Misuse is logged and the writer carries on, so check
 * IsComplete before relying on the text. Keys and strings share WriteEscaped, and both floating
 * types share WriteFloating.
 */
#include "engine/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/log/log.h"

namespace engine {
namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2. A stray
  // continuation byte, 80 to BF, matches no branch and gives 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) lo = 0xA0;  // overlong
    if (lead == 0xED) hi = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) lo = 0x90;  // overlong
    if (lead == 0xF4) hi = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  // The caller keeps i below text.size(), so the subtraction cannot wrap. A sequence cut off by
  // the end of the text counts as invalid.
  if (text.size() - i < length) return 0;
  // Only the second byte has a narrowed range: E0 80 80 fails here because lo is A0, while later
  // bytes may be anything from 80 to BF.
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

}  // namespace

void JsonWriter::BeforeValue(const char* what) {
  if (stack_.empty()) {
    if (topLevelWritten_) LogError(std::string("JsonWriter: a second top-level value (") + what + ")");
    topLevelWritten_ = true;
    return;
  }
  Frame& top = stack_.back();
  // Inside an object Key has already written the comma, so a value only clears keyPending. In an
  // array the comma is written here, before every item but the first.
  if (top.scope == Scope::Object) {
    if (!top.keyPending) LogError(std::string("JsonWriter: ") + what + " inside an object without a Key");
    top.keyPending = false;
    return;
  }
  if (top.hasItems) out_ += ',';
  top.hasItems = true;
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue("an object");
  out_ += '{';
  // Pushed after BeforeValue, which has to see the parent's frame to place the comma or use up the
  // key.
  stack_.push_back({Scope::Object});
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  if (stack_.empty() || stack_.back().scope != Scope::Object) {
    LogError("JsonWriter: EndObject without a matching BeginObject");
    return *this;
  }
  if (stack_.back().keyPending) LogError("JsonWriter: key \"" + lastKey_ + "\" has no value");
  stack_.pop_back();
  out_ += '}';
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue("an array");
  out_ += '[';
  stack_.push_back({Scope::Array});
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  if (stack_.empty() || stack_.back().scope != Scope::Array) {
    LogError("JsonWriter: EndArray without a matching BeginArray");
    return *this;
  }
  stack_.pop_back();
  out_ += ']';
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  if (stack_.empty() || stack_.back().scope != Scope::Object || stack_.back().keyPending) {
    LogError("JsonWriter: Key \"" + std::string(name) + "\" outside an object or right after another key");
    return *this;
  }
  Frame& top = stack_.back();
  if (top.hasItems) out_ += ',';
  top.hasItems = true;
  top.keyPending = true;
  // Kept after the value is written, for error messages only, which is why they say "near".
  // Setting it before WriteEscaped lets bad UTF-8 in the name itself be reported under this key.
  lastKey_ = name;
  WriteEscaped(name);
  out_ += ':';
  return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
  BeforeValue("a number");
  // The longest 64-bit value takes 20 characters, sign included. to_chars adds no terminator, so
  // result.ptr marks the end.
  char buf[24];
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, result.ptr);
  return *this;
}

JsonWriter& JsonWriter::UInt(uint64_t value) {
  BeforeValue("a number");
  char buf[24];
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, result.ptr);
  return *this;
}

template <typename F>
void JsonWriter::WriteFloating(F value, const char* typeName) {
  BeforeValue("a number");
  if (!std::isfinite(value)) {
    LogError(std::string("JsonWriter: ") + typeName + (std::isnan(value) ? " NaN" : " infinity") +
             " has no JSON form; wrote 0.0" + (lastKey_.empty() ? "" : " near key \"" + lastKey_ + "\""));
    out_ += "0.0";
    return;
  }
  // The shortest digits that read back as the same value, then written out in plain decimal:
  // 1e20f is 100000000000000000000.0, not the 100000002004087734272.0 of its exact value.
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string_view text(buf, static_cast<size_t>(result.ptr - buf));  // "-1.25e+20"
  const size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  if (!mantissa.empty() && mantissa.front() == '-') {
    out_ += '-';
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  int exponent = 0;
  // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it to
  // read.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  // 1.25e+01 has digits 125 and exponent 1, so before is 2 and the last branch writes 12.5.
  const int before = exponent + 1;  // digits before the point
  const int count = static_cast<int>(digits.size());
  // 1e-04 gives before = -3: three zeros follow the point, then the digit, making 0.0001.
  if (before <= 0) {
    out_ += "0.";
    out_.append(static_cast<size_t>(-before), '0');
    out_ += digits;
  } else if (before >= count) {
    // 1e+20 gives before = 21 and count = 1, so twenty zeros are added. Zero is 0e+00 and comes
    // out as 0.0 through here too.
    out_ += digits;
    out_.append(static_cast<size_t>(before - count), '0');
    out_ += ".0";
  } else {
    out_.append(digits, 0, static_cast<size_t>(before));
    out_ += '.';
    out_.append(digits, static_cast<size_t>(before), std::string::npos);
  }
}

JsonWriter& JsonWriter::Float(float value) {
  WriteFloating(value, "float");
  return *this;
}

JsonWriter& JsonWriter::Double(double value) {
  WriteFloating(value, "double");
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue("a boolean");
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue("a string");
  WriteEscaped(text);
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue("null");
  out_ += "null";
  return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
  BeforeValue("a value");
  out_ += json;
  return *this;
}

JsonWriter& JsonWriter::DateTime(const ::engine::DateTime& value) { return String(value.ToRoundTripString()); }

void JsonWriter::WriteEscaped(std::string_view text) {
  out_ += '"';
  bool replaced = false;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += static_cast<char>(c);
      ++i;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04X", c);
      out_ += buf;
      ++i;
    } else if (const size_t length = Utf8SequenceLength(text, i); length > 0) {
      out_.append(text.substr(i, length));
      i += length;
    } else {
      // Only one byte is skipped for each replacement, so the scan resumes at the next byte and
      // valid text after a bad one survives. The flag keeps it to one log entry per string.
      out_ += "\xEF\xBF\xBD";
      replaced = true;
      ++i;
    }
  }
  out_ += '"';
  if (replaced)
    LogError("JsonWriter: invalid UTF-8 replaced by U+FFFD" + (lastKey_.empty() ? std::string() : " near key \"" + lastKey_ + "\""));
}

std::string JsonWriter::Text() const {
  if (!IsComplete()) LogError("JsonWriter: text taken from an unfinished document");
  return out_;
}

}  // namespace engine
