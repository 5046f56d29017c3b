#pragma once
// Pin as a player gets it: launched from the Games window through the bridge, pins pulled and
// ropes cut with the pointer through the screen in a recorded order at recorded frames, frames
// stepped at a fixed time with a fixed seed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MiniGame/Pin/game_manager.h"
#include "MiniGame/Pin/level_objects.h"
#include "MiniGame/Pin/level_view.h"
#include "MiniGame/host/comms_listener.h"
#include "engine/json/json_reader.h"
#include "foundation/data/user_data_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_boot.h"
#include "tests/support/mini_game_flow.h"

namespace Pin {

inline constexpr const char* kLaunch = "MiniGamePopup/Content/Panel/Games/BtnPin";
inline constexpr const char* kBoard = "PinGame/Board";

// One touch of a recorded order: a tap at a point, or a swipe through points (a frame each).
struct Touch {
  int frame = 0;
  bool swipe = false;
  std::vector<engine::Vector2> points;
};
struct RecordedLevel {
  int frames = 0;  // enough for the order to play out and the end to be reported
  std::vector<Touch> win, lose;
};

// The recorded orders (tools/author_pin_levels.py).
inline std::vector<RecordedLevel> RecordedOrders() {
  std::ifstream in(HT_SOURCE_DIR "/tests/MiniGame/Pin/orders.json");
  std::stringstream text;
  text << in.rdbuf();
  auto doc = engine::ParseJson(text.str());
  std::vector<RecordedLevel> out;
  if (!doc || !doc->contains("levels")) return out;
  auto touches = [](const engine::JsonValue& list) {
    std::vector<Touch> ts;
    for (const auto& t : list) {
      Touch touch;
      touch.frame = t["frame"].get<int>();
      touch.swipe = t["kind"].get<std::string>() == "swipe";
      for (const auto& p : t["points"]) touch.points.push_back({p[0].get<float>(), p[1].get<float>()});
      ts.push_back(std::move(touch));
    }
    return ts;
  };
  for (const auto& l : (*doc)["levels"]) out.push_back({l["frames"].get<int>(), touches(l["win"]), touches(l["lose"])});
  return out;
}

// A player at one game: what they press and what they see.
class PinPlayer {
 public:
  explicit PinPlayer(test_support::GameDriver& d) : driver(d) {}

  std::vector<GameManager*> Games() { return driver.scene().FindObjectsOfType<GameManager>(true); }
  GameManager& Game() {
    auto games = Games();
    if (games.size() != 1u) throw std::runtime_error("expected one Pin game, found " + std::to_string(games.size()));
    return *games[0];
  }
  LevelView& View() { return *Game().view.Get(); }
  static std::string Path(const std::string& rest) { return std::string(kBoard) + "/" + rest; }

  void OpenGamesWindow() {
    if (driver.Find(kLaunch) && driver.IsVisible(kLaunch)) return;
    test_support::OpenGamesWindow(driver);
  }
  // Both clicks of the launch button when its template is not loaded yet, else the one; then
  // waits for the level.
  void Launch() {
    auto& listener = driver.GetComponent<Communication::CommsListener>(kLaunch);
    if (!listener.IsTemplateLoaded()) {
      ASSERT_NO_FATAL_FAILURE(test_support::LoadTemplate(driver, kLaunch));
    }
    ASSERT_TRUE(driver.Click(kLaunch));
    ASSERT_EQ(Games().size(), 1u);
    ASSERT_TRUE(driver.StepUntil([&] { return Game().loaded(); }, 60));
    driver.Step(1);
  }
  // Plays the order: each touch at its frame counted from now (a tap: press and release; a
  // swipe: press, a frame per point, release); returns the frames stepped.
  int Play(const std::vector<Touch>& order) {
    int frame = 0;
    for (const Touch& t : order) {
      if (t.frame > frame) {
        driver.Step(t.frame - frame);
        frame = t.frame;
      }
      driver.Press(View().WorldToScreen(t.points.front()));
      driver.Step(1);
      ++frame;
      for (size_t i = 1; i < t.points.size(); ++i) {
        driver.MoveTo(View().WorldToScreen(t.points[i]));
        driver.Step(1);
        ++frame;
      }
      driver.Release(View().WorldToScreen(t.points.back()));
      driver.Step(1);
      ++frame;
    }
    return frame;
  }

  test_support::GameDriver& driver;
};

class PinGameFlowBase : public test_support::MiniGameFlow {
 protected:
  int32_t StoredLevel() { return Record().minigameData.pullThePinCurrentLevel; }
  GameManager& Game() { return player.Game(); }
  static std::string Path(const std::string& rest) { return PinPlayer::Path(rest); }

  PinPlayer player{driver};
};

}  // namespace Pin
