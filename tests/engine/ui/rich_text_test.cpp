// Label markup and the label's laid-out runs.
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_builders.h"
#include "tests/support/game_driver.h"

namespace {

using engine::Color;
using engine::ui::ParseRichText;
using engine::ui::RichSpan;
using engine::ui::StripRichText;

// Compared against both parsed spans and laid-out runs, so the markup names "red" and "yellow"
// have to resolve to exactly these byte values.
const Color kRed = Color::FromBytes(255, 0, 0);
const Color kYellow = Color::FromBytes(255, 255, 0);

// Builds the expected text span. A missing colour means that no colour tag was open there, which
// is different from a span explicitly coloured white.
RichSpan T(std::string text, std::optional<Color> color = std::nullopt, bool bold = false) {
  return RichSpan{std::move(text), {}, color, bold};
}
// Builds the expected sprite span: the text stays empty and the sprite name takes its place.
// Colour still applies, because a sprite inside a colour tag carries that tag's colour.
RichSpan S(std::string sprite, std::optional<Color> color = std::nullopt) { return RichSpan{{}, std::move(sprite), color, false}; }

struct ParseCase {
  const char* markup;
  std::vector<RichSpan> spans;
};

// Walks the parser through a table in which open tags behave as a stack. In the nested row "a" is
// red, "b" green, "c" red again once the inner tag closes, and "d" has no colour. A tag left open
// runs to the end of the string, and tag and colour names match in either case.
TEST(RichText, ParsesColoursBoldAndSpritesClosedOrLeftOpen) {
  const ParseCase cases[] = {
      {"<color=red>power:</color> 1200", {T("power:", kRed), T(" 1200")}},
      {"<color=#86B0FF>Current Level: 3", {T("Current Level: 3", Color::FromBytes(0x86, 0xB0, 0xFF))}},
      {"<color=#FF000080>half</color>", {T("half", Color::FromBytes(255, 0, 0, 128))}},
      {"Power: <color=yellow>950", {T("Power: "), T("950", kYellow)}},
      {"<color=red>a<color=#00FF00>b</color>c</color>d",
       {T("a", kRed), T("b", Color::FromBytes(0, 255, 0)), T("c", kRed), T("d")}},
      {"<COLOR=\"Red\">x", {T("x", kRed)}},
      {"<b>Lv</b> 5", {T("Lv", std::nullopt, true), T(" 5")}},
      {"Gold <sprite name=\"icon gold\"> x2", {T("Gold "), S("icon gold"), T(" x2")}},
      {"<color=red><sprite name=arrow_up>+5", {S("arrow_up", kRed), T("+5", kRed)}},
      // Not markup: shown as typed.
      {"<i>hi</i>", {T("<i>hi</i>")}},
      {"<color=nosuch>x", {T("<color=nosuch>x")}},
      {"<color=#12345>x", {T("<color=#12345>x")}},
      {"a < b > c", {T("a < b > c")}},
      {"1 <3 <color=red>x", {T("1 <3 "), T("x", kRed)}},
      {"trailing <", {T("trailing <")}},
      // A stray closing tag is dropped.
      {"</color>plain</b>", {T("plain")}},
      {"", {}},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(ParseRichText(c.markup), c.spans) << c.markup;
}

// Stripping drops the tags the parser understands, sprites included, and keeps unknown ones such
// as <u> as literal text, so the result agrees with what the label draws.
TEST(RichText, StripKeepsWhatAReaderSees) {
  EXPECT_EQ(StripRichText("<color=#FF0000>12</color>/<color=#FFFFFF>40</color>"), "12/40");
  EXPECT_EQ(StripRichText("<color=#86B0FF>Current Level: 7"), "Current Level: 7");
  EXPECT_EQ(StripRichText("x<sprite name=\"a\">y"), "xy");
  EXPECT_EQ(StripRichText("<u>x</u>"), "<u>x</u>");
}

// Steps a real scene and inspects what reached the renderer. The driver has to be declared before
// the canvas, since members initialise in declaration order and the canvas is created in the
// driver's scene.
class LabelTest : public ::testing::Test {
 protected:
  test_support::GameDriver driver;
  engine::GameObject& canvas = ui_test::MakeCanvas(driver.scene(), "Canvas");

  // Collects the text items of the last rendered frame. The pointers refer to that frame's items,
  // so the tests call it again after a Step instead of keeping an old result.
  std::vector<const engine::render::DrawItem*> TextItems() {
    std::vector<const engine::render::DrawItem*> out;
    for (const auto& item : driver.engine().Get<engine::render::Renderer>().lastFrame().Items())
      if (item.kind == engine::render::DrawKind::Text) out.push_back(&item);
    return out;
  }
};

TEST_F(LabelTest, WithRichTextOffAPlayerNameWithMarkupIsShownAsTyped) {
  auto& label = ui_test::MakeLabel(driver.scene(), canvas, "Name", "<color=red>Bob</color>");
  // White differs from the red in the markup, so the run's colour tells whether the tag was
  // applied or the label's own colour was used.
  label.SetColor(Color::White());
  label.SetRichText(false);
  driver.Step();
  EXPECT_EQ(driver.LabelText("Canvas/Name"), "<color=red>Bob</color>");
  auto items = TextItems();
  ASSERT_EQ(items.size(), 1u);
  ASSERT_EQ(items[0]->text->runs.size(), 1u);
  EXPECT_EQ(items[0]->text->runs[0].text, "<color=red>Bob</color>");
  EXPECT_EQ(items[0]->text->runs[0].color, Color::White());

  // The same label and string are laid out again. Switching the flag alone has to turn the literal
  // tags into a single red run.
  label.SetRichText(true);
  driver.Step();
  EXPECT_EQ(driver.LabelText("Canvas/Name"), "Bob");
  items = TextItems();
  ASSERT_EQ(items[0]->text->runs.size(), 1u);
  EXPECT_EQ(items[0]->text->runs[0].text, "Bob");
  EXPECT_EQ(items[0]->text->runs[0].color, kRed);
}

TEST_F(LabelTest, InlineSpritesResolveInTheLabelsOwnSet) {
  auto& sprites = driver.engine().Get<engine::render::SpriteLibrary>();
  engine::render::Sprite up;
  up.name = "test_arrow_up";
  up.set = "test_arrows";
  // The returned reference is kept so that the run's sprite can be compared by address: the run
  // has to point at the library's own entry, not at a copy.
  const engine::render::Sprite& added = sprites.Add(up);
  auto& label = ui_test::MakeLabel(driver.scene(), canvas, "Value", "12 <sprite name=\"test_arrow_up\">", {300, 40});
  label.SetFontSize(20);
  label.SetSpriteSet("test_arrows");
  driver.Step();
  auto items = TextItems();
  ASSERT_EQ(items.size(), 1u);
  const auto& runs = items[0]->text->runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "12 ");
  EXPECT_EQ(runs[1].sprite, &added);
  EXPECT_GT(runs[1].offset.x, runs[0].offset.x);
  EXPECT_FLOAT_EQ(runs[1].width, 20.0f) << "an inline sprite is as wide as the font is tall";

  // Capturing starts after the successful lookup, so the error found below comes from the change
  // of set. The sprite is not in "another_set", and its run stays in place with the placeholder.
  engine::LogCapture log;
  label.SetSpriteSet("another_set");
  driver.Step();
  EXPECT_TRUE(log.ContainsError("test_arrow_up"));
  EXPECT_EQ(TextItems()[0]->text->runs[1].sprite, &sprites.Placeholder());
}

// Counts layout builds through a series of changes. The count goes 1, 2, 3, 4 for the first
// layout, new text, new rect and new font size, while idle frames, a new colour and setting equal
// text add nothing.
TEST_F(LabelTest, LayoutIsMeasuredOnlyWhenTextSizeOrRectChange) {
  auto& label = ui_test::MakeLabel(driver.scene(), canvas, "Counter", "Lv. 1");
  driver.Step(3);
  EXPECT_EQ(label.layoutBuilds(), 1);
  label.SetColor(kYellow);
  label.SetText("Lv. 1");
  driver.Step();
  EXPECT_EQ(label.layoutBuilds(), 1) << "a new colour recolours the runs without measuring";
  EXPECT_EQ(TextItems()[0]->text->runs[0].color, kYellow);
  label.SetText("Lv. 2");
  driver.Step();
  EXPECT_EQ(label.layoutBuilds(), 2);
  label.rectTransform().SetSizeDelta({300, 40});
  driver.Step();
  EXPECT_EQ(label.layoutBuilds(), 3);
  label.SetFontSize(30);
  driver.Step(2);
  EXPECT_EQ(label.layoutBuilds(), 4);
}

// One string goes through three layouts: wrapped at 120 wide, cut to the height of the rect, then
// allowed to overflow. Every run shares one style, so here the number of runs equals the number of
// lines.
TEST_F(LabelTest, WrapsAtWordsAlignsAndTruncates) {
  auto& label = ui_test::MakeLabel(driver.scene(), canvas, "Story", "one two three four five six seven eight", {120, 200});
  label.SetFontSize(20);
  label.SetAlignment(engine::ui::TextAnchor::UpperCenter);
  driver.Step();
  const auto* layout = TextItems()[0]->text.get();
  ASSERT_GT(layout->runs.size(), 2u) << "the words wrap onto several lines";
  float lastY = -1.0f;
  for (const auto& run : layout->runs) {
    EXPECT_GT(run.offset.y, lastY) << "one run per line here: all one style";
    lastY = run.offset.y;
    EXPECT_LE(run.width, 120.0f + 0.01f);
    EXPECT_NEAR(run.offset.x, (120.0f - run.width) * 0.5f, 0.01f) << "centred";
  }
  const size_t wrappedLines = layout->runs.size();

  label.rectTransform().SetSizeDelta({120, 30});  // room for one line: the rest is cut
  driver.Step();
  EXPECT_EQ(TextItems()[0]->text->runs.size(), 1u);
  // With vertical overflow the height no longer cuts lines, so the count returns to that of the
  // tall rect. Wrapping at 120 still applies.
  label.SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
  driver.Step();
  EXPECT_EQ(TextItems()[0]->text->runs.size(), wrappedLines);
  // Without wrapping, the whole sentence becomes one run that is wider than its rect.
  label.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
  driver.Step();
  ASSERT_EQ(TextItems()[0]->text->runs.size(), 1u);
  EXPECT_GT(TextItems()[0]->text->runs[0].width, 120.0f);
}

}  // namespace
