// A script replayed in the headless host: what the engine's input sees on each frame, and the
// pictures and quit after their frames.
#include "engine/platform/script_player.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/headless_host.h"
#include "engine/render/renderer.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Vector2;

// A bad script marks the test as failed and then plays as an empty one.
engine::InputScript Parse(const std::string& text) {
  engine::InputScriptReading reading = engine::ParseInputScript(text, "play.txt");
  if (!reading.script) ADD_FAILURE() << reading.error;
  return reading.script ? *reading.script : engine::InputScript{};
}

// One frame as the game's code sees it once the input phase has run.
struct Seen {
  std::vector<Input::Event> pointer;
  std::vector<Key> keysDown, keysUp;
  std::string text;
};

class ScriptPlayerTest : public ::testing::Test {
 protected:
  // Runs the script to its quit (or `frames` frames), noting each frame's input and pictures.
  int Play(const std::string& text, int frames = 0) {
    // Each call puts a new player in place of the last, so one test can play two scripts on the
    // same engine, while seen and pictures keep growing across calls. The callback stands in for
    // taking a picture: it notes the path with the engine's frame count and turns down full.png,
    // which gives the tests a failure to look for.
    player.emplace(engine, Parse(text), [&](const std::string& path, std::string* error) {
      pictures.push_back(path + "@" + std::to_string(engine.time().frameCount()));
      if (path == "full.png") *error = "disk full";
      return path != "full.png";
    });
    engine::FrameHooks hooks = player->Hooks();
    const auto before = hooks.beforeFrame;
    // The player's own hook is copied into the lambda before the assignment replaces it, so the
    // wrapper calls the player and not itself. Input is noted first, and the player then does its
    // work for the end of the frame.
    hooks.afterFrame = [&, after = hooks.afterFrame](int frame) {
      Seen s{input.pointerEventsThisFrame(), {}, {}, input.textThisFrame()};
      // Only these four keys are watched. A script that presses another needs it added to both
      // lists, or the press will not show up in seen.
      for (Key k : {Key::Escape, Key::Return, Key::A, Key::Alpha3})
        if (input.GetKeyDown(k)) s.keysDown.push_back(k);
      for (Key k : {Key::Escape, Key::Return, Key::A, Key::Alpha3})
        if (input.GetKeyUp(k)) s.keysUp.push_back(k);
      seen.push_back(s);
      after(frame);
    };
    // With frames at 0 the run ends only by a quit, so a script without one has to be given a
    // limit.
    return host.Run(frames, hooks);
  }

  // The host and the input reference are both made from the engine, so it has to be declared
  // before them.
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  Input& input = engine.Get<Input>();
  // Empty until Play has a parsed script to build it from.
  std::optional<engine::ScriptPlayer> player;
  std::vector<Seen> seen;  // by frame, from 0
  std::vector<std::string> pictures;
};

TEST(CanvasPointToScreen, TheCanvasFillsTheScreenAsLargeAsFitsAndCentred) {
  struct Case {
    Vector2 screen, canvas, expected;
  };
  // The scale is the smaller of the two ratios. For 1080 x 2400 these are 2 and 2.5, so the canvas
  // covers 1080 x 1920 and leaves 240 above and below; (100, 200) becomes (200, 400 + 240). For
  // 1620 x 960 the scale is 1 and the bands are (1620 - 540) / 2 = 540 wide.
  for (Case c : {Case{{540, 960}, {100, 200}, {100, 200}},
                 {{1080, 1920}, {539, 959}, {1078, 1918}},
                 {{1080, 2400}, {100, 200}, {200, 640}},     // taller: bands above and below
                 {{1620, 960}, {0, 0}, {540, 0}},            // wider: bands left and right
                 {{270, 480}, {540, 960}, {270, 480}}})
    EXPECT_EQ(engine::CanvasPointToScreen(c.canvas, c.screen), c.expected) << c.screen.x << " x " << c.screen.y;
}

TEST_F(ScriptPlayerTest, EachStepReachesTheInputOnItsFramesInScreenPixels) {
  engine.Get<engine::render::Renderer>().SetHeadlessScreenSize({1080, 2400});  // scale 2, 240 pixels above
  const int ran = Play(
      "at 1 tap 100 200\n"
      "at 3 drag 0 0 30 60 3\n"
      "at 4 key escape\n"
      "at 4 text \"Hero\"\n"
      "at 8 key a\n"
      "at 9 quit\n");
  EXPECT_EQ(ran, 10) << "the quit ends the run after its frame";
  EXPECT_TRUE(engine.quitRequested());
  // Frames count from 0, so a quit on frame 9 gives ten entries, and the checks below may index up
  // to seen[9].
  ASSERT_EQ(seen.size(), 10u);

  using E = Input::Event;
  struct Frame {
    int frame;
    std::vector<E> pointer;
  };
  // The drag covers (30, 60) in three moves, so each adds (10, 20) on the canvas. Doubled and
  // shifted down by 240, the first move lands on (20, 280). The release on frame 7 repeats the
  // place of the last move.
  const Frame pointerFrames[] = {
      {0, {}},
      {1, {{E::Down, 0, {200, 640}}}},
      {2, {{E::Up, 0, {200, 640}}}},
      {3, {{E::Down, 0, {0, 240}}}},
      {4, {{E::Move, 0, {20, 280}}}},
      {5, {{E::Move, 0, {40, 320}}}},
      {6, {{E::Move, 0, {60, 360}}}},
      {7, {{E::Up, 0, {60, 360}}}},
      {8, {}},
  };
  for (const Frame& f : pointerFrames) {
    const std::vector<E>& got = seen[static_cast<size_t>(f.frame)].pointer;
    // The sizes have to agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(got.size(), f.pointer.size()) << "frame " << f.frame;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].type, f.pointer[i].type) << "frame " << f.frame;
      EXPECT_EQ(got[i].id, 0) << "frame " << f.frame;
      EXPECT_EQ(got[i].position, f.pointer[i].position) << "frame " << f.frame;
    }
  }
  // Escape goes down and up while the drag is still moving: keys and pointer do not wait for each
  // other.
  EXPECT_EQ(seen[4].keysDown, std::vector<Key>{Key::Escape});
  EXPECT_EQ(seen[5].keysUp, std::vector<Key>{Key::Escape});
  EXPECT_TRUE(seen[5].keysDown.empty());
  EXPECT_EQ(seen[4].text, "Hero");
  EXPECT_EQ(seen[5].text, "") << "text is typed once";
  EXPECT_EQ(seen[8].keysDown, std::vector<Key>{Key::A});
  EXPECT_EQ(seen[9].keysUp, std::vector<Key>{Key::A});
}

TEST_F(ScriptPlayerTest, PicturesAreTakenAfterTheirFrameAndAFailedOneIsReported) {
  // Two pictures share frame 5, with the failing one first, to show that the second is still
  // taken.
  Play("at 0 shot first.png\nat 5 shot full.png\nat 5 shot again.png\nat 6 quit");
  // The engine counts frames from 1: frame 0 of the script is its first.
  EXPECT_EQ(pictures, (std::vector<std::string>{"first.png@1", "full.png@6", "again.png@6"}));
  // The failure stays on record although the picture after it succeeded.
  EXPECT_TRUE(player->pictureFailed());
}

TEST_F(ScriptPlayerTest, WithoutQuitTheRunGoesOnAndAFrameLimitStopsItFirst) {
  // Twenty frames are 0 to 19, so the quit on frame 50 is not reached.
  EXPECT_EQ(Play("at 2 tap 1 1\nat 50 quit", 20), 20);
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_FALSE(player->pictureFailed());
  // This script has no quit at all, so the limit alone ends the run.
  EXPECT_EQ(Play("at 1 tap 1 1", 30), 30);
  EXPECT_FALSE(engine.quitRequested());
}

}  // namespace
