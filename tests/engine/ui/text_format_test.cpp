/*
 * Checks how single values are turned into text by a format code, and how patterns with numbered
 * items are filled from their arguments. The first test feeds a table of values and codes to the
 * number formatter. The second goes through whole patterns, whose items pass a code after the
 * colon. The last covers items that cannot be filled: they stay in the output as typed and an
 * error is logged, so a bad pattern remains visible on screen.
 */
#include "engine/ui/text_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/log/log.h"

namespace {

using engine::ui::Format;
using engine::ui::FormatArg;
using engine::ui::FormatNumber;

// The argument's own type is part of the case: one third prints seven digits as a float but
// fifteen as a double, so changing a literal's suffix changes what a row tests.
struct NumberCase {
  FormatArg value;
  const char* code;
  const char* expected;
};

TEST(TextFormat, NumberFormatCodesTable) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers must not pass through
  // one. The float 2.675f is stored slightly below 2.675, yet gives 2.68, because rounding starts
  // from its shortest decimal form. A negative value that rounds to zero loses its sign.
  const NumberCase cases[] = {
      // plain integers, int64 extremes
      {42, "", "42"},
      {-7, "", "-7"},
      {int64_t{9007199254740993}, "", "9007199254740993"},
      {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
      {uint64_t{18446744073709551615u}, "", "18446744073709551615"},
      // D: zero padding, sign first
      {5, "D2", "05"},
      {-5, "D2", "-05"},
      {123, "D2", "123"},
      {0, "D2", "00"},
      {7, "d3", "007"},
      // custom zero patterns
      {5, "00", "05"},
      {59, "00", "59"},
      {3.5f, "00", "04"},
      {2.5f, "0.00", "2.50"},
      {1.005f, "0.##", "1.01"},
      {1.1f, "0.##", "1.1"},
      {0, "#", ""},
      // F: fixed decimals, halves away from zero on the shortest decimal form
      {2.5f, "F0", "3"},
      {3.5f, "F0", "4"},
      {-2.5f, "F0", "-3"},
      {0.125f, "F2", "0.13"},
      {2.675f, "F2", "2.68"},
      {1.005, "F2", "1.01"},
      {1234.5678f, "F2", "1234.57"},
      {0.004f, "F2", "0.00"},
      {-0.004f, "F2", "0.00"},
      {99.995f, "F2", "100.00"},
      {1.0f, "F2", "1.00"},
      {12, "F2", "12.00"},
      {int64_t{-3}, "F0", "-3"},
      {1.25f, "F", "1.25"},
      // general: 7 significant digits for float, 15 for double, exponent form far out
      {0.1f, "", "0.1"},
      {7.0000005f, "", "7.000001"},
      {1.0f / 3.0f, "", "0.3333333"},
      {1.0 / 3.0, "", "0.333333333333333"},
      {100.0f, "", "100"},
      {1e7f, "", "1E+07"},
      {1.5e-5f, "", "1.5E-05"},
      {0.0001f, "", "0.0001"},
      {-0.0f, "", "0"},
      {true, "", "True"},
      {"text", "F2", "text"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(FormatNumber(c.value, c.code), c.expected) << "code " << c.code;
}

// Items may repeat or come out of order, and markup passes through untouched. Doubled braces yield
// literal ones, so "{{0}}" prints "{0}" and takes no argument.
TEST(TextFormat, CompositePatterns) {
  EXPECT_EQ(Format("{0} / {1}", 120, 300), "120 / 300");
  EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 26, 5, 9), "26:05:09");
  EXPECT_EQ(Format("Refresh: {0:00}:{1:00}", 4, 7), "Refresh: 04:07");
  EXPECT_EQ(Format("A.SPEED: {0:F2}", 1.5f), "A.SPEED: 1.50");
  EXPECT_EQ(Format("{1}{0}{1}", "a", std::string("b")), "bab");
  EXPECT_EQ(Format("<color=#FF0000>{0}</color>/<color=#FFFFFF>{1}</color>", 3, 10),
            "<color=#FF0000>3</color>/<color=#FFFFFF>10</color>");
  EXPECT_EQ(Format("{{0}} is {0}", 1), "{0} is 1");
}

TEST(TextFormat, BadItemsAreLoggedAndLeftAsTyped) {
  engine::LogCapture log;
  EXPECT_EQ(Format("{0} and {1}", 5), "5 and {1}");
  EXPECT_TRUE(log.ContainsError("{1}"));
  // Clearing the log makes the next check depend on the new message instead of one left from the
  // pattern before.
  log.Clear();
  EXPECT_EQ(Format("{0:D2}", 2.5f), "{0:D2}") << "D takes integers only";
  EXPECT_TRUE(log.ContainsError("{0:D2}"));
  log.Clear();
  EXPECT_EQ(Format("{0:Q}", 1), "{0:Q}");
  EXPECT_EQ(Format("open {0", 1), "open {0");
  EXPECT_TRUE(log.ContainsError("unclosed"));
}

}  // namespace
