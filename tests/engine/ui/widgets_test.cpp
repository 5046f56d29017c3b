// Widgets operated through the driver, as a player would: slider, drop-down, input field, toggle,
// joystick, and button handlers added and removed by identity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_builders.h"
#include "tests/support/game_driver.h"

namespace {

using namespace ui_test;

// Gives each test its own driver, scene and canvas. The order of the members matters: the scene
// reference comes from the driver, and the canvas is created in that scene.
class WidgetsTest : public ::testing::Test {
 protected:
  test_support::GameDriver driver;
  Scene& scene = driver.scene();
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  // Converts canvas units, with the origin at the centre and y up, into screen pixels with y down.
  // For example (40, 0) becomes (310, 480) and (0, 300) becomes (270, 180).
  static Vector2 Screen(Vector2 canvasPoint) { return {270.0f + canvasPoint.x, 480.0f - canvasPoint.y}; }

  // The object must have a RectTransform, as those from the builders do; the result is
  // dereferenced without a check.
  ui::RectTransform& Rect(GameObject& go) { return *go.GetComponent<ui::RectTransform>(); }

  // A 200 x 20 slider: a fill stretched over the fill area, a 20-wide handle on the slide area.
  ui::Slider& MakeSlider(float min, float max, bool whole) {
    GameObject& go = MakeImage(scene, canvas, "Slider", {0, 0}, {200, 20});
    auto& slider = go.AddComponent<ui::Slider>();
    GameObject& fillArea = MakeRect(scene, go, "Fill Area", {0, 0}, {0, 0});
    Rect(fillArea).StretchToParent();
    GameObject& fill = MakeImage(scene, fillArea, "Fill", {0, 0}, {0, 0});
    Rect(fill).StretchToParent();
    GameObject& handleArea = MakeRect(scene, go, "Handle Slide Area", {0, 0}, {0, 0});
    Rect(handleArea).StretchToParent();
    GameObject& handle = MakeImage(scene, handleArea, "Handle", {0, 0}, {20, 0});
    // Both anchors have x = 0 and y runs from 0 to 1, so the handle is as tall as its area while
    // its width stays the 20 given in the size. The slider then moves it by changing the x
    // anchors.
    Rect(handle).SetAnchors({0, 0}, {0, 1});
    // The slider drives these two rects through their anchors, which is what the tests read back
    // to see the value displayed.
    slider.SetFillRect(&Rect(fill));
    slider.SetHandleRect(&Rect(handle));
    slider.SetWholeNumbers(whole);
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    return slider;
  }
};

// Follows the value through clamping, rounding and changes of range, and records each notification
// to show that a call raises one only if the stored value ends up different.
TEST_F(WidgetsTest, SliderClampsRoundsAndNotifiesOnlyRealChanges) {
  ui::Slider& slider = MakeSlider(0, 10, false);
  std::vector<float> seen;
  slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
  struct Step {
    float set;
    bool notify;
    float expected;
  };
  // Traced from 0: 5 notifies, 5 again does not, 15 clamps to 10 and notifies, 12 clamps to the
  // same 10 and stays silent, -3 clamps to 0 and notifies. The 7 is set silently, and 7.5
  // notifies.
  const Step steps[] = {{5, true, 5}, {5, true, 5}, {15, true, 10}, {12, true, 10}, {-3, true, 0},
                        {7, false, 7}, {7.5f, true, 7.5f}};
  for (const Step& s : steps) {
    if (s.notify) slider.SetValue(s.set); else slider.SetValueWithoutNotify(s.set);
    EXPECT_FLOAT_EQ(slider.value(), s.expected) << "set " << s.set;
  }
  EXPECT_EQ(seen, (std::vector<float>{5, 10, 0, 7.5f})) << "repeats, clamped repeats and silent sets raise nothing";

  seen.clear();
  // Switching to whole numbers rounds the current value at once and notifies, which is the 8 in
  // the list below.
  slider.SetWholeNumbers(true);
  EXPECT_FLOAT_EQ(slider.value(), 8) << "7.5 rounds to the even neighbour";
  // 8.4 rounds to 8, already the value, so nothing is raised. Lowering the maximum then forces 5
  // and raises the second entry.
  slider.SetValue(8.4f);
  slider.SetMaxValue(5);
  EXPECT_FLOAT_EQ(slider.value(), 5) << "a smaller range re-clamps the value";
  EXPECT_EQ(seen, (std::vector<float>{8, 5}));
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
  EXPECT_EQ(slider.fillRect()->anchorMax().x, 1.0f);
  // With a range of 0 to 5, the value 1 is a fifth of the way, so the fill's right anchor and the
  // handle's anchor both go to 0.2.
  slider.SetValue(1);
  EXPECT_FLOAT_EQ(slider.fillRect()->anchorMax().x, 0.2f) << "the fill shows the value";
  EXPECT_FLOAT_EQ(slider.handleRect()->anchorMin().x, 0.2f);
}

TEST_F(WidgetsTest, SliderFollowsThePointerWhenInteractableAndIsABarWhenNot) {
  ui::Slider& slider = MakeSlider(0, 10, true);
  int notifications = 0;
  slider.onValueChanged.Subscribe([&](float) { ++notifications; });
  // The driver returns the value the slider ends with, which need not be the one asked for.
  // Reaching 7 raises a single notification.
  EXPECT_FLOAT_EQ(driver.SetSlider("Canvas/Slider", 7), 7);
  EXPECT_EQ(notifications, 1);
  // The slide area is 200 wide and starts at -100, so 7 of 10 puts the handle at -100 + 140 = 40.
  EXPECT_NEAR(driver.ScreenCenter("Canvas/Slider/Handle Slide Area/Handle").x, Screen({40, 0}).x, 0.01f);

  // The point -80 is 20 units into the 200-wide track, a tenth of the range, which gives the value
  // 1.
  driver.ClickAt(Screen({-80, 0}));  // a tap on the track jumps there
  EXPECT_FLOAT_EQ(slider.value(), 1);

  slider.SetInteractable(false);
  slider.transition = ui::Selectable::Transition::None;
  // The value of 1 left by the tap comes back unchanged, although 9 was requested.
  EXPECT_FLOAT_EQ(driver.SetSlider("Canvas/Slider", 9), 1) << "a read-only bar ignores the pointer";
  slider.SetValue(4);
  EXPECT_FLOAT_EQ(slider.value(), 4) << "but still shows what the game sets";
}

// Covers the ways a choice can be set: silently, by code, and through the opened list.
// Notifications are collected throughout, so the single entry expected at the end also proves that
// the other paths raised none.
TEST_F(WidgetsTest, DropdownSetsWithoutNotifyingAndIsChosenThroughItsList) {
  GameObject& go = MakeImage(scene, canvas, "Rarity", {0, 200}, {200, 40});
  auto& dropdown = go.AddComponent<ui::Dropdown>();
  // The caption is a child named "Label". Asking the driver for the text of the drop-down itself
  // finds the same caption.
  dropdown.SetCaptionText(&MakeLabel(scene, go, "Label", ""));
  dropdown.AddOptions({"Common", "Rare", "Epic"});
  std::vector<int> seen;
  dropdown.onValueChanged.Subscribe([&](int v) { seen.push_back(v); });

  EXPECT_EQ(driver.LabelText("Canvas/Rarity"), "Common");
  dropdown.SetValueWithoutNotify(2);
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(driver.LabelText("Canvas/Rarity/Label"), "Epic") << "the caption follows a silent set";
  dropdown.SetValue(2);
  dropdown.SetValue(9);  // clamps to the last option, which it already shows
  EXPECT_TRUE(seen.empty());

  driver.ChooseDropdownOption("Canvas/Rarity", 1);
  EXPECT_EQ(dropdown.value(), 1);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(driver.LabelText("Canvas/Rarity"), "Rare");

  driver.Click("Canvas/Rarity");
  ASSERT_TRUE(dropdown.IsExpanded());
  // The opened list hangs under the canvas and not under the drop-down, and its rows are named by
  // index and option text.
  EXPECT_NE(driver.Find("Canvas/Dropdown List/Item 2: Epic"), nullptr);
  // A press outside closes the list without choosing, so the number of notifications stays at one.
  driver.ClickAt(Screen({0, -400}));  // beside the list
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(seen.size(), 1u);

  dropdown.SetInteractable(false);
  driver.Click("Canvas/Rarity");
  EXPECT_FALSE(dropdown.IsExpanded());
}

TEST_F(WidgetsTest, InputFieldTakesTypingWithItsContentTypeLimitAndEndEvents) {
  GameObject& go = MakeImage(scene, canvas, "Count", {0, 0}, {200, 40});
  auto& field = go.AddComponent<ui::InputField>();
  field.SetTextComponent(&MakeLabel(scene, go, "Text", ""));
  ui::Text& placeholder = MakeLabel(scene, go, "Placeholder", "Enter a number");
  field.SetPlaceholder(&placeholder);
  field.SetContentType(ui::InputField::ContentType::IntegerNumber);
  field.SetCharacterLimit(4);
  std::vector<std::string> changes, ends;
  field.onValueChanged.Subscribe([&](const std::string& s) { changes.push_back(s); });
  field.onEndEdit.Subscribe([&](const std::string& s) { ends.push_back(s); });
  EXPECT_TRUE(placeholder.enabled());

  // Of "-1a2.34567" the letter and the point are dropped, and the limit stops input after "-123".
  // The driver focuses the field, types and ends the edit, so one change and one end event arrive
  // and focus is gone.
  driver.Type("Canvas/Count", "-1a2.34567");
  EXPECT_EQ(field.text(), "-123") << "digits and a leading minus only, four characters at most";
  EXPECT_EQ(driver.LabelText("Canvas/Count/Text"), "-123");
  EXPECT_FALSE(placeholder.enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"-123"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"-123"}));
  EXPECT_FALSE(field.isFocused());

  // A click focuses the field again and leaves the text alone, so two backspaces shorten "-123" to
  // "-1".
  driver.Click("Canvas/Count");
  driver.PressKey(engine::Key::Backspace);
  driver.PressKey(engine::Key::Backspace);
  EXPECT_EQ(field.text(), "-1");
  driver.ClickAt(Screen({0, 300}));  // a press elsewhere ends the edit
  EXPECT_EQ(ends.back(), "-1");
  EXPECT_EQ(ends.size(), 2u);

  field.SetContentType(ui::InputField::ContentType::Standard);
  // A limit of 0 means no limit: the ten characters typed below all fit.
  field.SetCharacterLimit(0);
  field.SetText("");
  driver.Type("Canvas/Count", "<b>Zed</b>");
  EXPECT_EQ(driver.LabelText("Canvas/Count/Text"), "<b>Zed</b>") << "typed markup is shown as typed";

  // A field that is not interactable ignores the typing, and its text stays as it was.
  field.SetInteractable(false);
  driver.Type("Canvas/Count", "x");
  EXPECT_EQ(field.text(), "<b>Zed</b>");
}

// Typing faster than the frames come: what one frame holds is taken in its order.
TEST_F(WidgetsTest, InputFieldTakesOneFramesTypingInOrderAndAHeldBackspaceDeletesOn) {
  GameObject& go = MakeImage(scene, canvas, "Name", {0, 0}, {200, 40});
  auto& field = go.AddComponent<ui::InputField>();
  field.SetTextComponent(&MakeLabel(scene, go, "Text", ""));
  // The text is set before the listeners subscribe, so their lists hold only what comes from
  // typing.
  field.SetText("Rowan");
  std::vector<std::string> changes, ends;
  field.onValueChanged.Subscribe([&](const std::string& s) { changes.push_back(s); });
  field.onEndEdit.Subscribe([&](const std::string& s) { ends.push_back(s); });
  driver.Click("Canvas/Name");
  engine::Input& input = driver.engine().Get<engine::Input>();

  // Both presses are injected with no Step between them, so they reach the field within a single
  // frame.
  input.InjectKeyDown(engine::Key::Backspace);
  input.InjectKeyUp(engine::Key::Backspace);
  input.InjectKeyDown(engine::Key::Backspace);
  input.InjectKeyUp(engine::Key::Backspace);
  driver.Step();
  EXPECT_EQ(field.text(), "Row") << "two presses in one frame delete two characters";

  // Taken in order, "Row" becomes "Rowab", the backspace leaves "Rowa", and "c" makes "Rowac".
  // Handling the text and the keys separately would give a different result.
  input.InjectText("ab");
  input.InjectKeyDown(engine::Key::Backspace);
  input.InjectText("c");
  driver.Step();
  EXPECT_EQ(field.text(), "Rowac");
  EXPECT_EQ(changes, (std::vector<std::string>{"Row", "Rowac"})) << "listeners hear once a frame";

  // Every key-down deletes a character even with no key-up in between: "Rowac" goes to "Rowa",
  // "Row" and "Ro".
  for (int i = 0; i < 3; ++i) {  // held: the first press, then the keyboard's repeats
    input.InjectKeyDown(engine::Key::Backspace);
    driver.Step();
  }
  input.InjectKeyUp(engine::Key::Backspace);
  driver.Step();
  EXPECT_EQ(field.text(), "Ro");

  // Return ends the edit in the middle of the frame, so "x" is kept and "y" dropped, and a single
  // end event carries "Rox".
  input.InjectText("x");
  input.InjectKeyDown(engine::Key::Return);
  input.InjectText("y");
  driver.Step();
  EXPECT_EQ(field.text(), "Rox") << "what comes after Return is not typed into the field";
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Rox"}));
}

struct Listener {
  int clicks = 0;
  void OnClick() { ++clicks; }
};

TEST_F(WidgetsTest, ButtonHandlersAreRemovedByIdentity) {
  ui::Button& button = MakeButton(scene, canvas, "Attack", {0, 0});
  // Both subscribe the same method, so the object's address is what tells them apart. Removing the
  // first must leave the second subscribed: one click against two.
  Listener first, second;
  button.onClick.Subscribe(&first, &Listener::OnClick);
  button.onClick.Subscribe(&second, &Listener::OnClick);
  driver.Click("Canvas/Attack");
  button.onClick.Unsubscribe(&first, &Listener::OnClick);
  driver.Click("Canvas/Attack");
  EXPECT_EQ(first.clicks, 1);
  EXPECT_EQ(second.clicks, 2);
}

TEST_F(WidgetsTest, ButtonLooksPressedWhileHeldAndDisabledWhenSwitchedOff) {
  ui::Button& button = MakeButton(scene, canvas, "Attack", {0, 0});
  auto& image = *button.GetComponent<ui::Image>();
  // Press and release are separate here so that the held state can be observed between them.
  driver.Press(driver.ScreenCenter("Canvas/Attack"));
  EXPECT_EQ(image.tint(), button.colors.pressed);
  driver.Release(driver.ScreenCenter("Canvas/Attack"));
  EXPECT_EQ(image.tint(), button.colors.normal);
  // The tint is read with no Step in between, so the disabled look has to apply as soon as the
  // switch is made.
  button.SetInteractable(false);
  EXPECT_EQ(image.tint(), button.colors.disabled);
  EXPECT_EQ(image.color(), engine::Color::White()) << "the game's own colour is kept apart";
}

// The stick is 200 wide, so its radius is 100 units, and its centre lies at (0, -300) on the
// canvas. Readings are the offset from that centre divided by the radius, with the length held to
// 1.
TEST_F(WidgetsTest, JoystickFollowsTheFingerWithinItsRadiusAndResetsOnRelease) {
  GameObject& go = MakeImage(scene, canvas, "Joystick", {0, -300}, {200, 200});
  auto& stick = go.AddComponent<ui::Joystick>();
  GameObject& handle = MakeImage(scene, go, "Handle", {0, 0}, {60, 60});
  stick.SetHandle(&Rect(handle));

  // The finger is 50 units right of the centre: 50 / 100 = 0.5.
  driver.Press(Screen({50, -300}));
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);
  EXPECT_FLOAT_EQ(stick.Vertical(), 0.0f);
  driver.MoveTo(Screen({0, -300 + 300}));  // far above: held at the rim
  EXPECT_NEAR(stick.Vertical(), 1.0f, 1e-5f);
  EXPECT_NEAR(stick.Horizontal(), 0.0f, 1e-5f);
  EXPECT_NEAR(Rect(handle).anchoredPosition().y, 100.0f, 1e-3f);
  // The offset (-300, -300) is far outside the radius. Its direction is kept and its length cut to
  // 1, which gives -0.7071 on both axes.
  driver.MoveTo(Screen({-300, -600}));
  EXPECT_NEAR(stick.Horizontal(), -0.7071f, 1e-3f);
  EXPECT_NEAR(stick.Vertical(), -0.7071f, 1e-3f);
  driver.Release(Screen({-300, -600}));
  EXPECT_EQ(stick.Direction(), (Vector2{0, 0}));
  EXPECT_EQ(Rect(handle).anchoredPosition(), (Vector2{0, 0}));

  // The finger is never lifted in this part, so the reset has to come from deactivating the
  // object.
  driver.Press(Screen({80, -300}));
  go.SetActive(false);  // hidden while held: no stale input
  EXPECT_EQ(stick.Direction(), (Vector2{0, 0}));
}

}  // namespace
