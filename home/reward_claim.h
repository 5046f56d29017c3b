#pragma once
// Pays a one-time reward and shows it in the reward window, so that it can be paid only once.
//
// `take` writes the state that stops the reward from being paid again (a chapter's claim, the
// daily gifts left, the pass), spends what the reward costs, and returns false when nothing is
// owed any more. It runs at once, right before the credit, and both reach the store in one save:
// a game killed after it comes back with the claim taken and the reward paid, one killed before
// it with neither. A second tap finds the claim taken and pays nothing. The window only shows what
// was paid; `after` runs once it shows them.
#include <functional>
#include <vector>

#include "foundation/data/game_item.h"

// Returns whether the reward was paid.
bool ClaimOnce(std::vector<GameItem> rewards, const std::function<bool()>& take, std::function<void()> after = {});
