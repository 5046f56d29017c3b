/*
 * Drives the input service through a headless host and checks what game code would see frame by
 * frame. Injected pointer, key and text input is queued, and host.Step() runs the frame whose
 * input phase applies it, so the tests inject first, step, then query. Down and up flags, events
 * and typing last for one frame, while held state carries over until the release. The later tests
 * cover how a second finger is treated with multi-touch off and on.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/headless_host.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Vector2;

class InputTest : public ::testing::Test {
 protected:
  // Declaration order matters: members are initialised top to bottom, and both the host and the
  // Input reference are built from the engine.
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  Input& input = engine.Get<Input>();
};

TEST_F(InputTest, PointerInjectionsApplyInTheNextInputPhaseAndLastOneFrameEach) {
  input.InjectPointerDown(0, {10, 20});
  EXPECT_FALSE(input.GetMouseButtonDown()) << "nothing changes before the frame's input phase";
  host.Step();
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButton());
  EXPECT_EQ(input.mousePosition(), (Vector2{10, 20}));

  input.InjectPointerMove(0, {15, 28});
  host.Step();
  EXPECT_FALSE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButton());
  // The delta is the move since the last frame, (15-10, 28-20) = (5, 8). The axes carry a tenth of
  // it, with y negated: 0.5 and -0.8.
  EXPECT_EQ(input.GetPointer(0)->delta, (Vector2{5, 8}));
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.5f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -0.8f) << "the axis has y up";

  input.InjectPointerUp(0, {15, 28});
  host.Step();
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_FALSE(input.GetMouseButton());
  host.Step();
  EXPECT_FALSE(input.GetMouseButtonUp());
  EXPECT_EQ(input.pointerCount(), 0) << "a lifted pointer is gone the frame after";
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillShowBothAndKeepTheirOrder) {
  input.InjectPointerDown(0, {1, 1});
  input.InjectPointerUp(0, {1, 1});
  host.Step();
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButtonUp());
  // The lifted pointer can still be looked up in the frame of its release, which is what lets a
  // tap shorter than a frame be noticed.
  EXPECT_FALSE(input.GetPointer(0)->pressed);
  ASSERT_EQ(input.pointerEventsThisFrame().size(), 2u);
  EXPECT_EQ(input.pointerEventsThisFrame()[0].type, Input::Event::Down);
  EXPECT_EQ(input.pointerEventsThisFrame()[1].type, Input::Event::Up);
}

TEST_F(InputTest, HoveringMovesOnlyTheMousePositionAndStrayUpsAreDropped) {
  input.InjectPointerMove(0, {30, 40});
  // Pointer 3 never went down, so its release yields neither a pointer nor an event.
  input.InjectPointerUp(3, {1, 1});
  host.Step();
  EXPECT_EQ(input.mousePosition(), (Vector2{30, 40}));
  EXPECT_EQ(input.pointerCount(), 0);
  EXPECT_TRUE(input.pointerEventsThisFrame().empty());
}

TEST_F(InputTest, KeysAndTextLastOneFrame) {
  input.InjectKeyDown(Key::W);
  input.InjectText("ab");
  input.InjectText("c");
  host.Step();
  EXPECT_TRUE(input.GetKeyDown(Key::W));
  EXPECT_TRUE(input.GetKey(Key::W));
  EXPECT_EQ(input.textThisFrame(), "abc");
  input.InjectKeyDown(Key::W);  // a repeat while held is not a new press
  host.Step();
  EXPECT_FALSE(input.GetKeyDown(Key::W));
  EXPECT_TRUE(input.GetKey(Key::W));
  EXPECT_EQ(input.textThisFrame(), "");
  input.InjectKeyUp(Key::W);
  host.Step();
  EXPECT_TRUE(input.GetKeyUp(Key::W));
  EXPECT_FALSE(input.GetKey(Key::W));
}

TEST_F(InputTest, TypingKeepsTextAndEveryPressAndRepeatInTheOrderTheyCame) {
  input.InjectText("ab");
  input.InjectKeyDown(Key::Backspace);
  input.InjectText("c");
  input.InjectKeyDown(Key::Backspace);  // the keyboard repeating the held key
  host.Step();
  const auto& typed = input.typingThisFrame();
  // Two texts and two presses make four entries. The repeat counts here although GetKeyDown would
  // not see it as a new press, and text entries carry Key::None to tell them from keys.
  ASSERT_EQ(typed.size(), 4u);
  EXPECT_EQ(typed[0].text, "ab");
  EXPECT_EQ(typed[1].key, Key::Backspace);
  EXPECT_EQ(typed[2].text, "c");
  EXPECT_EQ(typed[3].key, Key::Backspace);
  EXPECT_EQ(typed[0].key, Key::None);
  EXPECT_TRUE(input.GetKeyDown(Key::Backspace));
  host.Step();
  EXPECT_TRUE(input.typingThisFrame().empty()) << "typing lasts one frame";
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
  input.SetMultiTouchEnabled(false);
  input.InjectPointerDown(0, {10, 10});
  host.Step();
  // Finger 1 lands while finger 0 is held, so it stays ignored through its moves, even after
  // finger 0 lifts. Its own release ends that, and the next down with the same id is accepted.
  input.InjectPointerDown(1, {50, 50});
  input.InjectPointerMove(1, {60, 60});
  host.Step();
  EXPECT_EQ(input.pointerCount(), 1);
  EXPECT_EQ(input.GetPointer(1), nullptr);
  EXPECT_TRUE(input.pointerEventsThisFrame().empty());

  input.InjectPointerUp(0, {10, 10});
  host.Step();
  input.InjectPointerMove(1, {70, 70});  // still the ignored finger, though the first has gone
  input.InjectPointerUp(1, {70, 70});
  host.Step();
  EXPECT_TRUE(input.pointerEventsThisFrame().empty());

  input.InjectPointerDown(1, {5, 5});  // a fresh touch is the first finger now
  host.Step();
  ASSERT_NE(input.GetPointer(1), nullptr);
  EXPECT_TRUE(input.GetPointer(1)->downThisFrame);
}

TEST_F(InputTest, WithMultiTouchOnFingersAreTrackedApart) {
  input.InjectPointerDown(0, {10, 10});
  input.InjectPointerDown(1, {50, 50});
  host.Step();
  EXPECT_EQ(input.pointerCount(), 2);
  EXPECT_EQ(input.GetPointer(1)->pressPosition, (Vector2{50, 50}));
}

}  // namespace
