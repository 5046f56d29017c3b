// The command line: what runs, and what is refused before anything starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

TEST(CommandLine, RefusesRunsThatCannotEndOrFilesItCannotWrite) {
  struct Case {
    std::vector<std::string> args;
    const char* errorMentions;  // null: accepted
  };
  // Where two rules could apply, the text fixes which one answers: --headless with --frames 0 is
  // told about the number, not about a missing --frames. A file name needs something before .png,
  // and shot.PNG shows that case is ignored.
  const Case cases[] = {
      {{"--headless", "--frames", "60"}, nullptr},
      {{"--frames", "1", "--screenshot", "shot.PNG", "--verbose"}, nullptr},
      {{}, nullptr},  // a window, until the player closes it
      {{"--headless"}, "--headless needs --frames"},
      {{"--headless", "--frames", "0"}, "above 0"},
      {{"--frames", "0"}, "above 0"},
      {{"--frames", "-3"}, "above 0"},
      {{"--frames", "ten"}, "above 0"},
      {{"--screenshot", "shot.jpg"}, "must end in .png"},
      {{"--screenshot", ".png"}, "must end in .png"},
      {{"--screenshot", ""}, "must end in .png"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--fast"}, "unknown option '--fast'"},
      {{"--scene", "gallery"}, nullptr},
      {{"--scene", "no such scene"}, nullptr},  // the parser knows no scenes; main checks the name
      {{"--scene", ""}, "--scene needs the name of a scene"},
      {{"--headless", "--scene", "gallery"}, "--headless needs --frames"},
  };
  for (const Case& c : cases) {
    // The joined arguments only label a failure, so the row at fault can be told.
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    const app::ParseResult parsed = app::ParseOptions(c.args);
    if (!c.errorMentions) {
      EXPECT_TRUE(parsed.options) << line << ": " << parsed.error;
      // A row with null has no text to search for, and must not reach the find below.
      continue;
    }
    EXPECT_FALSE(parsed.options) << line;
    // Only a fragment is compared, so the wording around it may change.
    EXPECT_NE(parsed.error.find(c.errorMentions), std::string::npos) << line << ": " << parsed.error;
  }
}

TEST(CommandLine, VerboseAndHelpAreInTheUsage) {
  auto parsed = app::ParseOptions({"--verbose", "--headless", "--frames", "5"});
  ASSERT_TRUE(parsed.options);
  EXPECT_TRUE(parsed.options->verbose);
  // A separate parse without the flag shows that verbose is off unless asked for.
  EXPECT_FALSE(app::ParseOptions({"--headless", "--frames", "5"}).options->verbose);
  EXPECT_TRUE(app::ParseOptions({"--help"}).help);
  EXPECT_EQ(app::ParseOptions({"--scene", "gallery"}).options->scene, "gallery");
  const std::string usage = app::UsageText();
  // Each name must appear somewhere in the usage text; a new option has to be added to this list
  // to be covered.
  for (const char* option : {"--verbose", "--help", "--headless", "--frames", "--data-dir", "--seed", "--screenshot", "--scene"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
