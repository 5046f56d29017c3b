#pragma once
// A parsed save text: strict JSON (RFC 8259) read in one pass into a flat list of values that
// point into the text, in document order. The record is read on every start-up and a general
// document tree costs several times the whole read, so the save text gets this light one.
//
// Numbers keep their source text, so that integers are read exactly at any width and floats are
// rounded once, from the decimal text to single precision. Strings without escapes point into the
// text; the others are decoded into the document's own storage.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace user_data_json {

enum class ValueKind : uint8_t { Null, False, True, Integer, Number, String, Array, Object };

struct Value {
  ValueKind kind = ValueKind::Null;
  uint32_t next = 0;        // index of the next member or element; 0 after the last one
  uint32_t count = 0;       // members of an object, elements of an array
  std::string_view key;     // the member's name, decoded; empty outside an object
  std::string_view source;  // the value's text as written (a string with its quotes)
  std::string_view string;  // a string's content, decoded

  bool IsContainer() const { return kind == ValueKind::Array || kind == ValueKind::Object; }
};

class Document {
 public:
  // Containers nested deeper than this are refused: reading them would only use up the stack.
  static constexpr int kMaxDepth = 256;

  // False for text that is not one JSON value, with *error saying what and at which byte.
  bool Parse(std::string_view text, std::string* error);

  const Value& Root() const { return values_.front(); }
  // The first member or element of a container; null when it has none.
  const Value* FirstChild(const Value& container) const;
  const Value* Next(const Value& value) const { return value.next ? &values_[value.next] : nullptr; }

 private:
  friend class Parser;
  std::vector<Value> values_;
  std::deque<std::string> decoded_;  // stable storage for strings with escapes
};

// A value for messages: "an object", "an array", or its text, cut to a readable length.
std::string Describe(const Value& value);

}  // namespace user_data_json
