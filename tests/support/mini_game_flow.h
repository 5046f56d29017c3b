#pragma once
// What every mini-game flow test does around its own game: boot the real home scene, open the
// Games window, load a game's template from its button, and close the interstitial that a report
// may bring up. Each game's fixture derives from this one and adds what its board needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/log/log.h"
#include "foundation/data/user_data.h"
#include "tests/support/game_driver.h"

namespace test_support {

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

  engine::LogCapture log;
  GameDriver driver;
};

}  // namespace test_support
