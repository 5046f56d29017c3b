#pragma once
// What every mini-game flow test does around its own game: boot the real home scene, open the
// Games window, load a game's template from its button, and close the interstitial that a report
// may bring up. Each game's fixture derives from this one, or from GameFlow below, and adds what
// its board needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "foundation/data/user_data.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_driver.h"

namespace test_support {

// What the fixture below does, for a test that drives a game of its own.
void OpenGamesWindow(GameDriver& driver);
void LoadTemplate(GameDriver& driver, const std::string& button);
void CloseAd(GameDriver& driver);

class MiniGameFlow : public ::testing::Test {
 protected:
  void SetUp() override;

  UserData& Record();
  int64_t Gems();
  // Opens the home's Games window and waits until it shows.
  void OpenGamesWindow();
  // The first click on a game's button loads its template while the bar fills; it starts nothing.
  void LoadTemplate(const std::string& button);
  // The interstitial a report offers comes up a frame later; a player closes it.
  void CloseAd();
  // Log lines of the level that contain `part`, and reports the bridge dropped because they were
  // not the first of an attempt it started.
  int Logged(engine::LogLevel level, const std::string& part) const;
  int DroppedReports() const;

  engine::LogCapture log;
  GameDriver driver;
};

// The fixture of a game whose parts follow the bridge's names: its launch button is
// "Btn<title>", its board "<title>Game/Board", its reference pictures under
// tests/MiniGame/<title>/golden/; `Main` is its main component, one of which a launch makes.
template <class Main>
class GameFlow : public MiniGameFlow {
 protected:
  explicit GameFlow(std::string title) : title_(std::move(title)) {}

  std::string LaunchButton() const { return "MiniGamePopup/Content/Panel/Games/Btn" + title_; }
  std::string Path(const std::string& rest) const { return title_ + "Game/Board/" + rest; }
  std::vector<Main*> Games() { return driver.scene().FindObjectsOfType<Main>(true); }
  Main& Game() {
    auto games = Games();
    if (games.size() != 1u) throw std::runtime_error("expected one " + title_ + " game, found " + std::to_string(games.size()));
    return *games[0];
  }
  // The first click loads the template and makes no game; the next one makes the game.
  void ClickLaunch(bool loadFirst) {
    if (loadFirst) {
      LoadTemplate(LaunchButton());
      ASSERT_TRUE(Games().empty());
    }
    ASSERT_TRUE(driver.Click(LaunchButton()));
    ASSERT_EQ(Games().size(), 1u);
  }
  // The frame as drawn, compared with its reference (tools/update_golden writes it anew).
  ::testing::AssertionResult MatchesReference(const std::string& name) {
    return FrameMatchesReference(driver, "tests/MiniGame/" + title_ + "/golden/" + name + ".png");
  }

 private:
  std::string title_;
};

}  // namespace test_support
