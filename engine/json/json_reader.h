#pragma once
// Reading the save format: parse to a JSON value that keeps document order, and typed reads
// that refuse what does not fit instead of wrapping or guessing. Nothing here throws.
// Pulls in nlohmann_json: include it only where a document is read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/time/date_time.h"

namespace engine {

using JsonValue = nlohmann::ordered_json;

// Containers nested deeper than this are refused before parsing: copying, comparing or writing a
// value recurses once per level, and a hostile file could use up the stack.
inline constexpr int kMaxJsonDepth = 256;

// nullopt on malformed text, on nesting past kMaxJsonDepth and on a number past the double range,
// with *error saying what and where (byte offset). Never throws.
std::optional<JsonValue> ParseJson(std::string_view text, std::string* error = nullptr);

// The byte offset of the first bracket that opens a container deeper than `maxDepth`, or nullopt.
// Brackets inside strings do not count; the text need not be valid JSON.
std::optional<size_t> FindNestingPast(std::string_view text, int maxDepth = kMaxJsonDepth);

// Each reader returns nullopt for a value of the wrong kind or out of range, and then sets
// *error (when given) to a short description such as "expected a 32-bit integer, got 3.5";
// otherwise *error is cleared.

// JSON integers only (3.0 is refused), within int32.
std::optional<int32_t> ReadInt32(const JsonValue& value, std::string* error = nullptr);
// JSON integers only, within int64.
std::optional<int64_t> ReadInt64(const JsonValue& value, std::string* error = nullptr);
// Any JSON number within float range, rounded to the nearest float. Text written as the
// shortest form of a float reads back as exactly that float.
std::optional<float> ReadFloat(const JsonValue& value, std::string* error = nullptr);
std::optional<bool> ReadBool(const JsonValue& value, std::string* error = nullptr);
// null is an absent string: nullopt with *error empty.
std::optional<std::string> ReadString(const JsonValue& value, std::string* error = nullptr);
// A string in the round-trip form (DateTime::ParseRoundTrip).
std::optional<DateTime> ReadDateTime(const JsonValue& value, std::string* error = nullptr);

// Short text of a value for messages, cut to a readable length.
std::string DescribeJson(const JsonValue& value);

}  // namespace engine
