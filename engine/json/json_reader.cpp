#include "engine/json/json_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

void ClearError(std::string* error) {
  if (error) error->clear();
}

template <typename Int>
std::optional<Int> ReadInteger(const JsonValue& value, const char* expected, std::string* error) {
  ClearError(error);
  if (value.is_number_unsigned()) {
    const uint64_t v = value.get<uint64_t>();
    if (v <= static_cast<uint64_t>(std::numeric_limits<Int>::max())) return static_cast<Int>(v);
  } else if (value.is_number_integer()) {
    const int64_t v = value.get<int64_t>();
    if (v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max()) return static_cast<Int>(v);
  }
  SetError(error, std::string("expected ") + expected + ", got " + DescribeJson(value));
  return std::nullopt;
}

// The double that the shortest text of f parses to.
double ShortestTextAsDouble(float f) {
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0.0;
  std::from_chars(buf, written.ptr, d);
  return d;
}

// A parsed number is a double, and a few float texts (7.038531e-26 among them) land on a
// midpoint between two floats once they are a double, so converting would pick the wrong
// neighbour. The float whose own shortest text gives this very double is the one written.
float NearestFloatRecoveringText(double d) {
  const float nearest = static_cast<float>(d);
  if (ShortestTextAsDouble(nearest) == d) return nearest;
  for (const float candidate : {std::nextafter(nearest, -std::numeric_limits<float>::infinity()),
                                std::nextafter(nearest, std::numeric_limits<float>::infinity())}) {
    if (std::isfinite(candidate) && ShortestTextAsDouble(candidate) == d) return candidate;
  }
  return nearest;  // not a float's shortest text: plain rounding
}

}  // namespace

std::string DescribeJson(const JsonValue& value) {
  // Containers by kind only: their text can be long, and dumping a deep one recurses.
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  if (value.is_discarded()) return "nothing";
  std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  constexpr size_t kMaxLength = 60;
  if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
  return text;
}

std::optional<size_t> FindNestingPast(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;  // the escaped character, a quote among them
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

std::optional<JsonValue> ParseJson(std::string_view text, std::string* error) {
  ClearError(error);
  if (auto at = FindNestingPast(text)) {
    SetError(error, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at byte " + std::to_string(*at));
    return std::nullopt;
  }
  try {
    return JsonValue::parse(text.begin(), text.end());
  } catch (const nlohmann::ordered_json::parse_error& e) {
    // Where and what, never the text read: a cut record would otherwise be printed whole.
    std::string what = e.what();
    if (const size_t cut = what.find("; last read:"); cut != std::string::npos) what.resize(cut);
    SetError(error, what);
  } catch (const std::exception& e) {
    // out_of_range for a number such as 1e999.
    SetError(error, e.what());
  } catch (...) {
    SetError(error, "the JSON reader failed");
  }
  return std::nullopt;
}

std::optional<int32_t> ReadInt32(const JsonValue& value, std::string* error) {
  return ReadInteger<int32_t>(value, "a 32-bit integer", error);
}

std::optional<int64_t> ReadInt64(const JsonValue& value, std::string* error) {
  return ReadInteger<int64_t>(value, "a 64-bit integer", error);
}

std::optional<float> ReadFloat(const JsonValue& value, std::string* error) {
  ClearError(error);
  if (value.is_number_unsigned()) return static_cast<float>(value.get<uint64_t>());
  if (value.is_number_integer()) return static_cast<float>(value.get<int64_t>());
  if (!value.is_number_float()) {
    SetError(error, "expected a number, got " + DescribeJson(value));
    return std::nullopt;
  }
  const double d = value.get<double>();
  // Beyond FLT_MAX plus half its step a double rounds to infinity (converting it is undefined).
  const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
  if (!std::isfinite(d) || !(std::fabs(d) < limit)) {
    SetError(error, "number " + DescribeJson(value) + " is outside the float range");
    return std::nullopt;
  }
  return NearestFloatRecoveringText(d);
}

std::optional<bool> ReadBool(const JsonValue& value, std::string* error) {
  ClearError(error);
  if (value.is_boolean()) return value.get<bool>();
  SetError(error, "expected true or false, got " + DescribeJson(value));
  return std::nullopt;
}

std::optional<std::string> ReadString(const JsonValue& value, std::string* error) {
  ClearError(error);
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_null()) SetError(error, "expected a string, got " + DescribeJson(value));
  return std::nullopt;
}

std::optional<DateTime> ReadDateTime(const JsonValue& value, std::string* error) {
  ClearError(error);
  if (!value.is_string()) {
    SetError(error, "expected a date-time string, got " + DescribeJson(value));
    return std::nullopt;
  }
  const std::string& text = value.get_ref<const std::string&>();
  if (auto parsed = DateTime::ParseRoundTrip(text)) return parsed;
  SetError(error, "not a round-trip date-time: " + DescribeJson(value));
  return std::nullopt;
}

}  // namespace engine
