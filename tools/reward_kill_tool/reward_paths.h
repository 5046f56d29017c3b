#pragma once
// The reward paths the kill tool plays: each one a way the game pays, played on the real home
// scene headless as a player plays it (clicks on the real widgets, battles fought to their end),
// the values a save must hold whole (the wallet and the state that guards the reward), and what
// the record needs beforehand for the reward to be there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/data/user_data.h"
#include "tests/support/game_driver.h"

namespace reward_kill {

struct RewardPath {
  std::string name;
  // Puts the record where the reward can be had (run once on a fresh record before the path).
  std::function<void(test_support::GameDriver&, UserData&)> prepare;
  // Plays the path from a booted home screen; false when the reward was not there to take.
  std::function<bool(test_support::GameDriver&)> play;
  // The values the reward and its guard change, in a fixed order; the wallet's six amounts first.
  std::function<std::vector<int64_t>(const UserData&)> watched;
  // A claim that can be had once: played again after a kill, it must not pay a second time.
  bool oneTime = false;
  // The path plays during the start itself (the daily login), so it needs no play step.
  bool atStart = false;
  // A path that pays in equal whole parts, each in its own save (the hits of an automatic run):
  // a kill may leave any whole number of them paid.
  int units = 1;
};

// Every path: the home's rewards, then one per mini-game in the build.
std::vector<RewardPath> RewardPaths();

// The wallet's six amounts, by item kind.
std::vector<int64_t> WalletOf(const UserData& record);

}  // namespace reward_kill
