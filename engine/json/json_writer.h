#pragma once
// Compact JSON built by calls, in the order made, with the save format's exact number and
// date forms. Commas are placed automatically. Misuse (a value without a key inside an object,
// an unbalanced End) is a bug in the caller: it is logged as an error.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/date_time.h"

namespace engine {

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view name);

  JsonWriter& Int(int64_t value);
  JsonWriter& UInt(uint64_t value);
  // Shortest decimal text that reads back as the same float, never in exponent form, with ".0"
  // when it would look like an integer (2 -> 2.0, 1e5 -> 100000.0, 1e-4 -> 0.0001). NaN and
  // infinities have no JSON form: 0.0 is written and an error logged.
  JsonWriter& Float(float value);
  // The same rules for a double.
  JsonWriter& Double(double value);
  JsonWriter& Bool(bool value);
  // Quotes, backslashes and control characters escaped (\uXXXX); valid UTF-8 passes through,
  // invalid bytes become U+FFFD with an error log so the text stays readable.
  JsonWriter& String(std::string_view text);
  JsonWriter& Null();
  // A value already in JSON form (one that a reader kept as it stood), written as it is.
  JsonWriter& Raw(std::string_view json);
  // As a string in the round-trip form (DateTime::ToRoundTripString).
  JsonWriter& DateTime(const ::engine::DateTime& value);

  // True when every Begin has its End and a single top-level value was written.
  bool IsComplete() const { return stack_.empty() && topLevelWritten_; }
  std::string Text() const;

 private:
  enum class Scope { Object, Array };
  struct Frame {
    Scope scope;
    bool hasItems = false;
    bool keyPending = false;
  };
  void BeforeValue(const char* what);
  void WriteEscaped(std::string_view text);
  template <typename F>
  void WriteFloating(F value, const char* typeName);

  std::string out_;
  std::vector<Frame> stack_;
  std::string lastKey_;
  bool topLevelWritten_ = false;
};

}  // namespace engine
