#pragma once
// SaveTheDoggy as a player gets it: launched from the Games window through the bridge, strokes
// drawn with the pointer through the screen, frames stepped at a fixed time with a fixed seed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MiniGame/SaveTheDoggy/game_manager.h"
#include "MiniGame/SaveTheDoggy/level_manager.h"
#include "MiniGame/SaveTheDoggy/level_view.h"
#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/mini_game_popup.h"
#include "engine/json/json_reader.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_boot.h"
#include "tests/support/mini_game_flow.h"

namespace SaveTheDoggy {

inline constexpr const char* kLaunch = "MiniGamePopup/Content/Panel/Games/BtnSaveTheDoggy";
inline constexpr const char* kBoard = "SaveTheDoggyGame/Board";

// The recorded winning strokes (tools/author_doggy_levels.py): the finger's world position on
// each frame, per level.
inline std::vector<std::vector<engine::Vector2>> WinningStrokes() {
  std::ifstream in(HT_SOURCE_DIR "/tests/MiniGame/SaveTheDoggy/winning_strokes.json");
  std::stringstream text;
  text << in.rdbuf();
  auto doc = engine::ParseJson(text.str());
  std::vector<std::vector<engine::Vector2>> out;
  if (!doc || !doc->contains("strokes")) return out;
  for (const auto& s : (*doc)["strokes"]) {
    std::vector<engine::Vector2> points;
    for (const auto& p : s["points"]) points.push_back({p[0].get<float>(), p[1].get<float>()});
    out.push_back(std::move(points));
  }
  return out;
}

// A player at one game: what they press and what they see.
class DoggyPlayer {
 public:
  explicit DoggyPlayer(test_support::GameDriver& d) : driver(d) {}

  std::vector<GameManager*> Games() { return driver.scene().FindObjectsOfType<GameManager>(true); }
  GameManager& Game() {
    auto games = Games();
    if (games.size() != 1u) throw std::runtime_error("expected one SaveTheDoggy game, found " + std::to_string(games.size()));
    return *games[0];
  }
  LevelView& View() { return *Game().view.Get(); }
  static std::string Path(const std::string& rest) { return std::string(kBoard) + "/" + rest; }

  void OpenGamesWindow() {
    if (driver.Find(kLaunch) && driver.IsVisible(kLaunch)) return;
    test_support::OpenGamesWindow(driver);
  }
  // Both clicks of the launch button when its template is not loaded yet, else the one.
  void Launch() {
    auto& listener = driver.GetComponent<Communication::CommsListener>(kLaunch);
    if (!listener.IsTemplateLoaded()) {
      ASSERT_NO_FATAL_FAILURE(test_support::LoadTemplate(driver, kLaunch));
    }
    ASSERT_TRUE(driver.Click(kLaunch));
    ASSERT_EQ(Games().size(), 1u);
    ASSERT_TRUE(driver.StepUntil([&] { return static_cast<bool>(Game().levelManager->currentLevel); }, 30));
    driver.Step(2);
  }
  // Presses at the first point, moves through the rest one frame each, releases at the last.
  void DrawStroke(const std::vector<engine::Vector2>& world, bool release = true) {
    ASSERT_FALSE(world.empty());
    driver.Press(View().WorldToScreen(world.front()));
    driver.Step(1);
    for (size_t i = 1; i < world.size(); ++i) {
      driver.MoveTo(View().WorldToScreen(world[i]));
      driver.Step(1);
    }
    if (!release) return;
    driver.Release(View().WorldToScreen(world.back()));
    driver.Step(1);
  }
  // Steps until the attempt ends (won or lost), 20 s at most.
  AttemptState PlayOut() {
    driver.StepUntil([&] {
      const auto s = Game().attemptState().state();
      return s == AttemptState::Won || s == AttemptState::Lost;
    }, 60 * 20);
    return Game().attemptState().state();
  }
  void CloseAd() { test_support::CloseAd(driver); }

  test_support::GameDriver& driver;
};

class DoggyFlow : public test_support::MiniGameFlow {
 protected:
  int32_t StoredLevel() { return Record().minigameData.saveTheDoggyCurrentLevel; }
  GameManager& Game() { return player.Game(); }
  static std::string Path(const std::string& rest) { return DoggyPlayer::Path(rest); }
  DoggyPlayer player{driver};
};

}  // namespace SaveTheDoggy
