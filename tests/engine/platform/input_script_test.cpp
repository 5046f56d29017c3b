/*
 * Feeds script text to the input script reader and checks both outcomes, a list of steps or one
 * error message. Scripts that ought to parse go through a helper that records a failure and hands
 * back an empty script. Scripts that ought to fail go straight to the reader, and their message is
 * judged by its start, which carries the file name and line, and by a phrase somewhere inside it.
 * Looking up a key by name and reading a script from disk are checked apart from that.
 */
#include "engine/platform/input_script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::InputScript;
using engine::Key;
using engine::ParseInputScript;
using engine::ScriptStep;
using engine::Vector2;
using Kind = ScriptStep::Kind;

// A parse error is recorded here but does not stop the caller, because gtest's ASSERT macros
// cannot be used in a function that returns a value. A test that indexes the steps therefore has
// to check their count first.
InputScript Parse(const std::string& text) {
  engine::InputScriptReading reading = ParseInputScript(text, "play.txt");
  EXPECT_TRUE(reading.script.has_value()) << reading.error;
  return reading.script ? *reading.script : InputScript{};
}

TEST(InputScriptReader, ReadsEveryStepWithItsFrameAndLine) {
  const InputScript script = Parse(
      "# the home, then a fight\r\n"
      "\n"
      "  at 0 tap 270 480.5\r\n"
      "at 2 key Escape\n"
      "at 2 tap 0 0\n"  // the first tap lets go on frame 1; a key press beside a tap is fine
      "at 4\tdrag 10 900 539 0 3\n"
      "at 4 key 7\n"
      "at 9 text \"Hero \\\"1\\\" \\\\ #2\"\n"
      "at 9 shot pictures/home.png\n"
      "at 9 quit");  // no newline at the end
  // Stops the test on a wrong count, since the checks below index up to s[7].
  ASSERT_EQ(script.steps.size(), 8u);
  const std::vector<ScriptStep>& s = script.steps;

  EXPECT_EQ(s[0].kind, Kind::Tap);
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[0].frame, 0);
  EXPECT_EQ(s[0].from, (Vector2{270.0f, 480.5f}));
  EXPECT_EQ(s[1].kind, Kind::Key);
  EXPECT_EQ(s[1].key, Key::Escape) << "key names read in any case";
  EXPECT_EQ(s[2].from, (Vector2{0.0f, 0.0f}));
  EXPECT_EQ(s[3].kind, Kind::Drag);
  EXPECT_EQ(s[3].from, (Vector2{10.0f, 900.0f}));
  EXPECT_EQ(s[3].to, (Vector2{539.0f, 0.0f}));
  EXPECT_EQ(s[3].moves, 3);
  EXPECT_EQ(s[3].lastFrame(), 8) << "press on 4, moves on 5..7, release on 8";
  EXPECT_EQ(s[4].key, Key::Alpha7);
  EXPECT_EQ(s[5].kind, Kind::Text);
  // The reader undoes the script's own escapes: backslash and quote become a quote, a doubled
  // backslash becomes one. The # inside the quotes stays text and starts no comment.
  EXPECT_EQ(s[5].text, "Hero \"1\" \\ #2");
  EXPECT_EQ(s[6].kind, Kind::Shot);
  EXPECT_EQ(s[6].text, "pictures/home.png");
  EXPECT_EQ(s[7].kind, Kind::Quit);
  EXPECT_EQ(s[7].line, 10);
  EXPECT_EQ(script.quitFrame, 9);
  // The drag lets go on frame 8, so the steps on frame 9 set the last frame.
  EXPECT_EQ(script.lastFrame, 9);
}

TEST(InputScriptReader, KeyNamesCoverLettersDigitsAndTheEditingKeys) {
  struct Case {
    const char* name;
    Key key;
  };
  // Key::None is the answer for a name that is not known, the empty one included. The first entry
  // spells out Case so that the bare braces after it take the same type.
  for (Case c : {Case{"escape", Key::Escape}, {"return", Key::Return}, {"a", Key::A}, {"Z", Key::Z}, {"0", Key::Alpha0},
                 {"9", Key::Alpha9}, {"space", Key::Space}, {"backspace", Key::Backspace}, {"tab", Key::Tab},
                 {"left", Key::Left}, {"end", Key::End}, {"f1", Key::None}, {"ab", Key::None}, {"", Key::None}})
    EXPECT_EQ(engine::ScriptKeyByName(c.name), c.key) << c.name;
}

TEST(InputScriptReader, AnEmptyOrCommentOnlyScriptHasNoStepsAndNoQuit) {
  for (const char* text : {"", "\n\n", "# nothing yet\n   # still nothing"}) {
    const InputScript script = Parse(text);
    EXPECT_TRUE(script.steps.empty()) << text;
    EXPECT_FALSE(script.quitFrame) << text;
  }
}

TEST(InputScriptReader, ABadLineNamesTheFileItsLineAndWhatIsWrong) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  // Only a phrase of each message is given, so the wording around it may change. The canvas limits
  // are exclusive: x 540 and y 960 are refused, while 539 and 0 pass in the first test. A tap on
  // frame 10 holds the pointer through 11, and a drag from 10 with 3 moves holds it through 14, so
  // a tap on 14 overlaps the drag although the key on 12 does not.
  const Case cases[] = {
      // Lines that cannot be read.
      {"tap 10 10", 1, "expected 'at FRAME STEP'"},
      {"# start\n\nat ten tap 1 1", 3, "'ten' is not a frame number"},
      {"at -1 tap 1 1", 1, "'-1' is not a frame number"},
      {"at 5000000000 quit", 1, "too large"},
      {"at 3", 1, "needs a step"},
      {"at 3 jump 1 1", 1, "unknown step 'jump'"},
      {"at 3 tap 1", 1, "tap needs X Y"},
      {"at 3 tap 1 2 3", 1, "tap needs X Y"},
      {"at 3 tap 1 y", 1, "'y' is not a canvas coordinate"},
      {"at 3 tap nan 1", 1, "'nan' is not a canvas coordinate"},
      {"at 3 drag 1 1 2 2", 1, "drag needs X1 Y1 X2 Y2 N"},
      {"at 3 drag 1 1 2 2 0", 1, "at least 1 frame"},
      {"at 3 drag 1 1 2 2 1.5", 1, "'1.5' is not a number of frames"},
      {"at 3 key f1", 1, "unknown key 'f1'"},
      {"at 3 key", 1, "key needs a key name"},
      {"at 3 text hello", 1, "in double quotes"},
      {"at 3 text \"hello", 1, "no closing quote"},
      {"at 3 text \"a\" b", 1, "unexpected 'b' after the text"},
      {"at 3 text \"a\\n\"", 1, "a backslash"},
      {"at 3 shot out.jpg", 1, "ending in .png"},
      {"at 3 shot a b.png", 1, "ending in .png"},
      {"at 3 quit now", 1, "quit needs nothing after it"},
      // Points outside the canvas.
      {"at 3 tap 540 10", 1, "the point (540, 10) is outside the 540 x 960 canvas"},
      {"at 3 tap 10 960", 1, "outside the 540 x 960 canvas"},
      {"at 3 tap -0.5 10", 1, "outside"},
      {"at 3 drag 10 10 10 1e9 4", 1, "outside"},
      // Steps out of order, overlapping or after the quit.
      {"at 10 tap 1 1\nat 5 tap 1 1", 2, "frame 5 comes before frame 10 of line 1"},
      {"at 10 tap 1 1\nat 11 tap 2 2", 2, "the tap on frame 11 overlaps the tap of line 1, which lets go on frame 11"},
      {"at 10 drag 1 1 5 5 3\nat 12 key a\nat 14 tap 1 1", 3, "overlaps the drag of line 1"},
      {"at 3 key a\nat 4 key b", 2, "overlaps the key press of line 1"},
      {"at 10 quit\nat 10 shot a.png", 2, "a step after the quit on line 1"},
      {"at 10 drag 1 1 5 5 3\nat 13 quit", 2, "the game quits on frame 13, before the drag of line 1 lets go on frame 14"},
      {"at 10 key a\nat 10 quit", 2, "before the key press of line 1"},
  };
  for (const Case& c : cases) {
    const engine::InputScriptReading reading = ParseInputScript(c.text, "play.txt");
    // One bad line costs the whole script, even when the lines before it were good.
    EXPECT_FALSE(reading.script) << c.text;
    const std::string where = "play.txt:" + std::to_string(c.line) + ": ";
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(reading.error.rfind(where, 0), 0u) << c.text << "\n -> " << reading.error;
    EXPECT_NE(reading.error.find(c.says), std::string::npos) << c.text << "\n -> " << reading.error;
  }
}

TEST(InputScriptReader, AFileThatCannotBeReadIsNamed) {
  const engine::InputScriptReading reading = engine::ReadInputScript("/nonexistent/play.txt");
  EXPECT_FALSE(reading.script);
  // No line number follows the name, as no line was reached.
  EXPECT_EQ(reading.error.rfind("/nonexistent/play.txt: cannot be read", 0), 0u) << reading.error;
}

}  // namespace
