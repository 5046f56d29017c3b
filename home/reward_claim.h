#pragma once
// Pays a one-time reward through the reward window, so that it can be paid only once.
//
// `take` writes the state that stops the reward from being paid again (a chapter's claim, the
// daily gifts left, the pass), spends what the reward costs, and returns false when nothing is
// owed any more. It runs right before the credit, and both reach the store in one save: a game
// killed after it comes back with the claim taken and the reward paid, one killed before it with
// neither.
// A second tap that arrives while the window is still being made finds the claim taken and pays
// nothing. `after` runs once the reward is paid.
#include <functional>
#include <vector>

#include "foundation/data/game_item.h"

void ClaimOnce(std::vector<GameItem> rewards, std::function<bool()> take, std::function<void()> after = {});
