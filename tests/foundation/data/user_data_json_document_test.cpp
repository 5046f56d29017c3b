// The save text's own JSON reading: it accepts and refuses exactly what the general JSON library
// does, decodes strings, and hands numbers over as written so that they are read exactly.
#include "foundation/data/user_data_json_document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/json/json_reader.h"
#include "foundation/data/user_data_json.h"

namespace {

using user_data_json::Document;
using user_data_json::ValueKind;

// The general library is the yardstick: no text carries an expected verdict of its own, so the
// test asks only that both readers agree on it.
TEST(UserDataJsonDocument, AcceptsAndRefusesWhatTheJsonLibraryDoes) {
  // A doubled backslash reaches the parser as a JSON escape, while \xC3\xA9 and the like are raw
  // UTF-8 bytes. The refused bytes include an overlong form (C0 AF), an encoded surrogate (ED A0
  // 80) and a code point past U+10FFFF (F4 90 80 80).
  const std::string texts[] = {
      "{}",
      "[]",
      " {\"a\" : [1, -0, 2.5e-3, 1E+20, true, false, null, \"x\"]}\n",
      "\xEF\xBB\xBF{}",
      "\"\\u00e9\\ud83d\\ude00\\/\\b\\f\\n\\r\\t\\\"\\\\\"",
      "{\"a\":{\"b\":{\"c\":[[],{}]}}}",
      "-0.0",
      "0",
      "12",
      "\"caf\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80\"",
      "{\"a\":1,\"a\":2}",
      // refused
      "",
      " ",
      "{",
      "}",
      "{\"a\":1,}",
      "[1,]",
      "[1 2]",
      "01",
      "+1",
      "1.",
      ".5",
      "1e",
      "1e+",
      "-",
      "tru",
      "nul",
      "{\"a\" 1}",
      "{a:1}",
      "{\"a\":}",
      "\"abc",
      "\"a\\qb\"",
      "\"\\ud800\"",
      "\"\\udc00\"",
      "\"\\ud800\\u0041\"",
      "\"\\u12\"",
      "\"tab\there\"",
      "\"\xFF\"",
      "\"\xC0\xAF\"",
      "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\xE2\x9C\"",
      "{} {}",
      "NaN",
      "Infinity",
      "'a'",
      "[1]]",
      "{\"a\":1}}",
  };
  for (const std::string& text : texts) {
    Document document;
    std::string error;
    const bool ours = document.Parse(text, &error);
    const bool library = engine::ParseJson(text).has_value();
    EXPECT_EQ(ours, library) << "'" << text << "': " << error;
    // A refusal must also name the byte where reading stopped, whatever the rest of its message
    // says.
    if (!ours) {
      EXPECT_NE(error.find(" at byte "), std::string::npos) << error;
    }
  }
}

TEST(UserDataJsonDocument, RefusesNestingDeeperThanItsLimit) {
  // One level too many: `deep` opens kMaxDepth + 1 arrays and is refused, `fits` opens exactly
  // kMaxDepth and is read. Both go through one Document, so a refusal must leave it usable.
  const int depth = Document::kMaxDepth + 1;
  const std::string deep = std::string(depth, '[') + std::string(depth, ']');
  const std::string fits = std::string(depth - 1, '[') + std::string(depth - 1, ']');
  Document document;
  std::string error;
  EXPECT_FALSE(document.Parse(deep, &error));
  EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
  EXPECT_TRUE(document.Parse(fits, &error)) << error;
}

TEST(UserDataJsonDocument, KeepsDocumentOrderDecodedStringsAndNumbersAsWritten) {
  Document document;
  std::string error;
  // A leading zero is refused even inside a member, and the failed parse must leave nothing behind
  // for the good one that follows.
  EXPECT_FALSE(document.Parse(R"({"i": 007})", &error));
  ASSERT_TRUE(document.Parse(R"({"b\u0061d": "x\"y\u00e9", "n": -12.50e1, "list": [1, {"k": null}], "i": 7})", &error))
      << error;
  const auto& root = document.Root();
  ASSERT_EQ(root.kind, ValueKind::Object);
  EXPECT_EQ(root.count, 4u);
  const auto* m = document.FirstChild(root);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->key, "bad");
  EXPECT_EQ(m->string, "x\"y\xC3\xA9");
  // `string` is the decoded value, `source` the same value as written, quotes and escapes
  // included.
  EXPECT_EQ(m->source, R"("x\"y\u00e9")");
  m = document.Next(*m);
  EXPECT_EQ(m->key, "n");
  // A fraction or exponent makes the kind Number; the plain 1 in the list below is an Integer.
  EXPECT_EQ(m->kind, ValueKind::Number);
  EXPECT_EQ(m->source, "-12.50e1");
  m = document.Next(*m);
  EXPECT_EQ(m->key, "list");
  EXPECT_EQ(m->count, 2u);
  const auto* element = document.FirstChild(*m);
  EXPECT_EQ(element->kind, ValueKind::Integer);
  element = document.Next(*element);
  EXPECT_EQ(element->kind, ValueKind::Object);
  EXPECT_EQ(document.FirstChild(*element)->kind, ValueKind::Null);
  // Next stays among siblings and gives null after the last one. `m` still stands on "list", so
  // its own Next skips the whole subtree and lands on "i".
  EXPECT_EQ(document.Next(*element), nullptr);
  m = document.Next(*m);
  EXPECT_EQ(m->key, "i");
  EXPECT_EQ(m->source, "7");
  EXPECT_EQ(document.Next(*m), nullptr);
}

TEST(UserDataJsonDocument, NumbersAreReadFromTheirTextExactly) {
  // Floats round once, from the decimal text (7.038531e-26 lands between two floats as a double);
  // integers keep every digit.
  UserDataReading reading = UserDataFromJson(
      R"({"Inventory":{"items":[{"key":0,"amount":9223372036854775807},{"key":1,"amount":-9007199254740993}]},)"
      R"("Character":{"viewAtrribute":{"data":[{"atributeID":0,"value":0.10000000149011612},)"
      R"({"atributeID":1,"value":7.038531e-26},{"atributeID":2,"value":16777217},{"atributeID":3,"value":1E-45}]}},)"
      R"("minigameData":{},"claimProcess":{},"userDataSaveAuto":{},"sound":{},"us\u0065rName":"Esc\u0061ped"})");
  ASSERT_TRUE(reading.record);
  EXPECT_TRUE(reading.problems.empty()) << ::testing::PrintToString(reading.problems);
  const UserData& r = *reading.record;
  EXPECT_EQ(r.Inventory.GetValue(ItemKey::Gold), std::numeric_limits<int64_t>::max());
  // This is -(2^53 + 1). Going through a double would give -9007199254740992.
  EXPECT_EQ(r.Inventory.GetValue(ItemKey::Stone), -9007199254740993);
  const auto& data = r.Character.viewAttribute.data;
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(data[0].value, 0.1f);
  EXPECT_EQ(data[1].value, 7.038531e-26f);
  // 16777217 is 2^24 + 1, halfway between two floats, and rounds to the even one.
  EXPECT_EQ(data[2].value, 16777216.0f);
  // 1E-45 is below the smallest denormal, about 1.4e-45, yet nearer to it than to zero.
  EXPECT_EQ(data[3].value, std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(r.userName, "Escaped");  // keys are matched decoded

  // Out of range: reported, not wrapped or turned into infinity.
  reading = UserDataFromJson(R"({"Inventory":{"items":[{"key":4294967296,"amount":9223372036854775808}]},)"
                             R"("Character":{"level":1.0,"viewAtrribute":{"data":[{"atributeID":0,"value":3.5e38}]}},)"
                             R"("minigameData":{},"claimProcess":{},"userDataSaveAuto":{},"sound":{}})");
  ASSERT_TRUE(reading.record);
  // The list is compared whole and in document order. 4294967296 is 2^32 and would wrap to key 0,
  // Gold; 1.0 is refused for an integer field because of its fraction.
  EXPECT_EQ(reading.problems,
            (std::vector<std::string>{
                "Inventory.items[0].key: expected a 32-bit integer, got 4294967296; the item is left out",
                "Inventory.items[0].amount: expected a 64-bit integer, got 9223372036854775808; ignored",
                "Character.level: expected a 32-bit integer, got 1.0; ignored",
                "Character.viewAtrribute.data[0].value: number 3.5e38 is outside the float range; ignored",
            }));
  // A bad key drops its item, while a bad attribute value keeps the entry with 0.
  EXPECT_TRUE(reading.record->Inventory.items.empty());
  EXPECT_EQ(reading.record->Character.viewAttribute.data.at(0).value, 0.0f);
}

}  // namespace
