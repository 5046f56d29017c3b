/*
 * Checks the JSON writer and reader against each other and against fixed texts. Floats go out
 * through JsonWriter and come back through ParseJson and ReadFloat, compared by bits, so a loss on
 * either side shows up. Structure tests pin the exact bytes written, then parse them again. The
 * rest covers refusal: writer misuse and unwritable values are logged and caught by LogCapture,
 * while the reader returns an empty result and fills the caller's error string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/log/log.h"
#include "engine/json/json_reader.h"
#include "engine/json/json_writer.h"

namespace engine {
namespace {

// Compares bytes because == treats 0.0f and -0.0f as equal, and the sign of zero has to survive
// the round trip.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string FloatText(float value) {
  JsonWriter writer;
  writer.Float(value);
  return writer.Text();
}

// Failures are recorded with EXPECT because ASSERT macros cannot be used in a function that
// returns a value. A refused read yields -1.
float ReadBackFloat(const std::string& text) {
  std::string error;
  const auto document = ParseJson(text, &error);
  EXPECT_TRUE(document) << error;
  const auto value = ReadFloat(*document, &error);
  EXPECT_TRUE(value) << error;
  return value.value_or(-1.0f);
}

TEST(JsonWriterFloat, WritesTheShortestDecimalFormWithADigitAfterThePoint) {
  struct Case {
    float value;
    const char* text;
  };
  // The texts hold just enough digits to identify the float and never use an exponent, however
  // long that gets. A whole number still gets ".0", so 2 becomes "2.0".
  const Case cases[] = {{2.0f, "2.0"},
                        {0.1f, "0.1"},
                        {1.5f, "1.5"},
                        {-0.0f, "-0.0"},
                        {0.0f, "0.0"},
                        {100000.0f, "100000.0"},
                        {0.0001f, "0.0001"},
                        {16777216.0f, "16777216.0"},
                        {3.4028235e38f, "340282350000000000000000000000000000000.0"},
                        {1e20f, "100000000000000000000.0"},
                        {1e-7f, "0.0000001"},
                        {-2.5e-10f, "-0.00000000025"},
                        {1.17549435e-38f, "0.000000000000000000000000000000000000011754944"},
                        {1.4e-45f, "0.000000000000000000000000000000000000000000001"},
                        {123456.79f, "123456.79"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FloatText(c.value), c.text);
    EXPECT_TRUE(SameBits(ReadBackFloat(c.text), c.value)) << c.text;
  }
  // 1e300 is a 1 followed by 300 zeros, which gives 301 digits, and ".0" brings it to 303
  // characters. The smallest double, 5e-324, has its digit in the 324th decimal place, after 323
  // zeros.
  EXPECT_EQ(JsonWriter().Double(1e300).Text().size(), 303u);  // 301 digits and ".0"
  EXPECT_EQ(JsonWriter().Double(5e-324).Text(), "0." + std::string(323, '0') + "5");
}

TEST(JsonReaderFloat, TheExponentFormOfEarlierSavesStillReadsBackExactly) {
  struct Case {
    const char* text;
    float value;
  };
  // Inputs may have an upper or lower case E, a signed exponent and leading zeros in it. "1e-45"
  // is not the exact value either: it must round to the smallest positive float.
  const Case cases[] = {{"1E+05", 100000.0f},        {"1E-04", 0.0001f},         {"3.4028235E+38", 3.4028235e38f},
                        {"1e-45", 1.4e-45f},         {"-2.5E-10", -2.5e-10f},    {"1.1754944E-38", 1.17549435e-38f},
                        {"7.038531E-26", 7.038531e-26f}};
  for (const Case& c : cases) EXPECT_TRUE(SameBits(ReadBackFloat(c.text), c.value)) << c.text;
}

TEST(JsonWriterFloat, FloatsRoundTripBitForBit) {
  // 7.038531e-26 is one of the few float texts that, parsed as a double, lands exactly halfway
  // between two floats; plain rounding would read back the neighbour.
  const float values[] = {0.1f,    2.0f,     1.5f,   16777216.0f, 3.4028235e38f, -3.4028235e38f, 1e-7f,
                          -0.0f,   7.038531e-26f, -7.038531e-26f, 1.4e-45f, 0.3f, 1.0f / 3.0f, 16777215.0f};
  for (float v : values) EXPECT_TRUE(SameBits(ReadBackFloat(FloatText(v)), v)) << FloatText(v);

  // A sweep across the exponent range, through every float text the writer makes.
  for (uint32_t bits = 0; bits < 0x7F800000u; bits += 0x000F4243u) {
    // The step is 1,000,003, so about 2,140 bit patterns are tried, from zero through the
    // subnormals upwards. The loop stops below 0x7F800000, the pattern of infinity, which keeps
    // the values finite; negative ones are covered by the list above.
    float v;
    std::memcpy(&v, &bits, sizeof v);
    ASSERT_TRUE(SameBits(ReadBackFloat(FloatText(v)), v)) << FloatText(v);
  }
}

TEST(JsonWriterFloat, NonFiniteValuesBecomeZeroWithAnError) {
  LogCapture log;
  JsonWriter writer;
  writer.BeginObject()
      .Key("nan").Float(std::numeric_limits<float>::quiet_NaN())
      .Key("inf").Double(-std::numeric_limits<double>::infinity())
      .EndObject();
  // A zero takes the place of the bad number, so the key keeps a value and the text stays valid
  // JSON. The log names the key so the source can be found.
  EXPECT_EQ(writer.Text(), R"({"nan":0.0,"inf":0.0})");
  EXPECT_TRUE(log.ContainsError("float NaN has no JSON form"));
  EXPECT_TRUE(log.ContainsError("infinity"));
  EXPECT_TRUE(log.ContainsError("\"inf\""));
}

TEST(JsonWriterStructure, WritesCompactOrderedTextThatParsesBack) {
  // The fraction is in 100-nanosecond ticks: 1,230,000 of them are 0.123 s, written as ".123". The
  // local time's offset is in minutes, so -150 becomes "-02:30".
  const DateTime utc(2026, 12, 30, 6, 50, 22, int64_t{1'230'000}, DateTimeKind::Utc);
  const DateTime local(2026, 12, 30, 6, 50, 22, DateTimeKind::Local, -150);
  const DateTime unset;
  JsonWriter writer;
  writer.BeginObject()
      .Key("zeta").Int(std::numeric_limits<int64_t>::min())
      .Key("alpha").Int(std::numeric_limits<int64_t>::max())
      .Key("u").UInt(std::numeric_limits<uint64_t>::max())
      .Key("list").BeginArray().Int(1).Bool(true).Null().BeginObject().EndObject().BeginArray().EndArray().Double(0.1).EndArray()
      .Key("text").String("quote\" back\\ nl\n tab\t bell\x07 \x1f caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80")
      .Key("utc").DateTime(utc)
      .Key("local").DateTime(local)
      .Key("unset").DateTime(unset)
      .Key("f").Float(2.0f)
      .EndObject();
  ASSERT_TRUE(writer.IsComplete());
  const std::string text = writer.Text();
  EXPECT_EQ(text,
            "{\"zeta\":-9223372036854775808,\"alpha\":9223372036854775807,\"u\":18446744073709551615,"
            "\"list\":[1,true,null,{},[],0.1],"
            "\"text\":\"quote\\\" back\\\\ nl\\u000A tab\\u0009 bell\\u0007 \\u001F caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\","
            "\"utc\":\"2026-12-30T06:50:22.123Z\",\"local\":\"2026-12-30T06:50:22-02:30\","
            "\"unset\":\"0001-01-01T00:00:00\",\"f\":2.0}");

  std::string error;
  const auto document = ParseJson(text, &error);
  ASSERT_TRUE(document) << error;
  // Document order is kept.
  std::vector<std::string> keys;
  for (const auto& [key, value] : document->items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "u", "list", "text", "utc", "local", "unset", "f"}));
  EXPECT_EQ(ReadInt64((*document)["zeta"]), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(ReadInt64((*document)["alpha"]), std::numeric_limits<int64_t>::max());
  EXPECT_EQ((*document)["u"].get<uint64_t>(), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(ReadString((*document)["text"]),
            "quote\" back\\ nl\n tab\t bell\x07 \x1f caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80");
  EXPECT_TRUE(ReadDateTime((*document)["utc"])->IdenticalTo(utc));
  EXPECT_TRUE(ReadDateTime((*document)["local"])->IdenticalTo(local));
  EXPECT_TRUE(ReadDateTime((*document)["unset"])->IdenticalTo(unset));
  // nlohmann reads what we wrote as the same structure.
  EXPECT_EQ((*document)["list"], JsonValue::parse(R"([1,true,null,{},[],0.1])"));
}

TEST(JsonWriterStructure, InvalidUtf8IsReplacedSoTheTextStaysReadable) {
  LogCapture log;
  JsonWriter writer;
  // \xC3 starts a two-byte sequence that "(" does not continue, so it becomes one U+FFFD and the
  // bracket survives. The encoded surrogate ED A0 80 gives three more and FF a fourth. The literal
  // is split before "c" because the hex escape would otherwise swallow it.
  writer.BeginObject().Key("name").String("ab\xC3(\xED\xA0\x80\xFF" "c").EndObject();
  const std::string text = writer.Text();
  EXPECT_TRUE(log.ContainsError("invalid UTF-8"));
  const auto document = ParseJson(text);
  ASSERT_TRUE(document) << text;
  EXPECT_EQ(ReadString((*document)["name"]), "ab\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "c");
}

TEST(JsonWriterStructure, MisuseIsLogged) {
  {
    LogCapture log;
    JsonWriter writer;
    writer.BeginObject().Int(3).EndObject();
    EXPECT_TRUE(log.ContainsError("without a Key"));
  }
  {
    LogCapture log;
    JsonWriter writer;
    // The mismatched EndObject does not close the array, so the writer stays incomplete and Text()
    // logs a second error.
    writer.BeginArray().EndObject();
    EXPECT_TRUE(log.ContainsError("EndObject without"));
    EXPECT_FALSE(writer.IsComplete());
    writer.Text();
    EXPECT_TRUE(log.ContainsError("unfinished"));
  }
  {
    LogCapture log;
    JsonWriter writer;
    writer.BeginObject().Key("a").EndObject();
    EXPECT_TRUE(log.ContainsError("\"a\" has no value"));
  }
}

TEST(JsonReader, ParseErrorsAreReportedNotThrown) {
  const char* bad[] = {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1}x", "\"\xFF\"", "{'a':1}"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(ParseJson(text, &error)) << text;
    EXPECT_NE(error.find("parse error"), std::string::npos) << text << ": " << error;
  }
  std::string error = "stale";
  EXPECT_TRUE(ParseJson(" {\"a\" : [1, 2]} ", &error));
  EXPECT_TRUE(error.empty());

  // A cut file says where it broke and what broke, never the text it read (a record, here).
  const std::string secret = "{\"USER_DATA\":\"" + std::string(700, 'r');
  // The input runs past 700 characters, so the 200 limit below would catch an error that quoted
  // it.
  EXPECT_FALSE(ParseJson(secret, &error));
  EXPECT_NE(error.find("column"), std::string::npos) << error;
  EXPECT_EQ(error.find("rrrr"), std::string::npos) << error;
  EXPECT_LT(error.size(), 200u) << error;
}

TEST(JsonReader, DeepNestingAndNumbersPastTheDoubleRangeAreErrorsNotCrashes) {
  const std::string deep(100000, '[');
  const std::string atBound = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  const std::string pastBound = "{\"a\":" + std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']') + "}";
  // Offsets count from zero. In `deep`, brackets 0 to 255 fill the 256 levels and the one at byte
  // 256 is too many. In `pastBound` the brace is level one and the prefix takes five bytes, so
  // brackets at 5 to 259 fill the other 255 levels and byte 260 breaks the bound.
  const std::pair<std::string, const char*> bad[] = {
      {"1e999", "number overflow"},
      {"{\"note\": -1e999}", "number overflow"},
      {deep, "nested deeper than 256 levels at byte 256"},
      {pastBound, "nested deeper than 256 levels at byte 260"},
  };
  for (const auto& [text, why] : bad) {
    std::string error;
    EXPECT_FALSE(ParseJson(text, &error)) << text.substr(0, 40);
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
  EXPECT_TRUE(ParseJson(atBound));
  // Brackets inside strings, escaped quotes included, are text.
  EXPECT_TRUE(ParseJson("[\"" + std::string(1000, '[') + "\\\"{{\"]"));
  // The string, with its escaped quote and two brackets, ends at byte 5. The bracket at 7 reaches
  // level one, and the one at 8 is the first past it.
  EXPECT_EQ(FindNestingPast("\"\\\"[[\" [[", 1), 8u);
}

TEST(JsonReader, TypedReadsRefuseWhatDoesNotFit) {
  const JsonValue doc = JsonValue::parse(
      R"({"i":-2147483648,"imax":2147483647,"big":2147483648,"small":-2147483649,"frac":3.5,"whole":3.0,)"
      R"("u64":18446744073709551615,"i64min":-9223372036854775808,"str":"x","nil":null,"t":true,)"
      R"("huge":1e39,"edge":3.4028235e38,"int":16777217,"date":"2026-12-30 06:50:22","obj":{}})");
  std::string error;
  EXPECT_EQ(ReadInt32(doc["i"], &error), INT32_MIN);
  EXPECT_EQ(ReadInt32(doc["imax"], &error), INT32_MAX);
  EXPECT_TRUE(error.empty());
  // "whole" is refused as well: 3.0 is written as a floating-point number, and having no fraction
  // does not make it an integer.
  for (const char* key : {"big", "small", "frac", "whole", "str", "nil", "t", "obj"}) {
    EXPECT_FALSE(ReadInt32(doc[key], &error)) << key;
    EXPECT_NE(error.find("expected a 32-bit integer"), std::string::npos) << key;
  }
  // The comma operator runs the read first, so the search sees the message it has just written,
  // which quotes the offending value.
  EXPECT_NE((ReadInt32(doc["frac"], &error), error).find("3.5"), std::string::npos);
  EXPECT_EQ(ReadInt64(doc["big"]), 2147483648LL);
  EXPECT_EQ(ReadInt64(doc["i64min"]), INT64_MIN);
  EXPECT_FALSE(ReadInt64(doc["u64"], &error));
  EXPECT_FALSE(ReadInt64(doc["frac"]));

  EXPECT_EQ(ReadFloat(doc["frac"]), 3.5f);
  // 16777217 is 2^24 + 1, halfway between two floats, and the tie goes to the even one, 16777216.
  // Rounding is accepted here; leaving the float range, as 1e39 does, is not.
  EXPECT_EQ(ReadFloat(doc["int"]), 16777216.0f);  // nearest float
  EXPECT_EQ(ReadFloat(doc["edge"]), std::numeric_limits<float>::max());
  EXPECT_FALSE(ReadFloat(doc["huge"], &error));
  EXPECT_NE(error.find("outside the float range"), std::string::npos);
  EXPECT_FALSE(ReadFloat(doc["str"], &error));
  EXPECT_NE(error.find("expected a number"), std::string::npos);

  EXPECT_EQ(ReadBool(doc["t"]), true);
  EXPECT_FALSE(ReadBool(doc["i"], &error));
  EXPECT_FALSE(error.empty());

  EXPECT_EQ(ReadString(doc["str"]), "x");
  error = "stale";
  EXPECT_FALSE(ReadString(doc["nil"], &error));
  EXPECT_TRUE(error.empty());  // null is absent, not wrong
  EXPECT_FALSE(ReadString(doc["i"], &error));
  EXPECT_NE(error.find("expected a string"), std::string::npos);

  // The date has a space where the writer puts a "T", and that alone is enough for refusal.
  EXPECT_FALSE(ReadDateTime(doc["date"], &error));  // lenient forms are not the save format
  EXPECT_NE(error.find("round-trip"), std::string::npos);
  EXPECT_FALSE(ReadDateTime(doc["i"], &error));
}

}  // namespace
}  // namespace engine
