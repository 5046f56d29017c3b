#pragma once
// One attempt at a TwoDots level, with no engine in sight: the board, the chain being drawn, the
// quotas and the moves, and the outcome decided after each release (the loss tested before the
// win). The components show this model and feed it the pointer; tests and the model player drive
// it directly.
#include <string>
#include <vector>

#include "MiniGame/TwoDots/dot_chain.h"
#include "MiniGame/TwoDots/dots_grid.h"
#include "MiniGame/TwoDots/level_list.h"

namespace TwoDots {

enum class Outcome { Playing, Won, Lost };

// One colour's quota.
struct Quota {
  DotType dotType = DotType::Red;
  int numberOfCollected = 0;
  int requirementDots = 0;
  bool trackingCondition = false;  // met

  void UpdateCollectedQuantity(int collectedQuantity);
  // "collected/required", never above the quota.
  std::string Text() const;
};

// What one release did, in the order it happened, for the screen to show.
struct ChainEnd {
  bool moveUsed = false;  // a chain of two or more
  bool closedLoop = false;
  DotType dotType = DotType::Red;
  std::vector<DotId> removed;  // each dot once: the chain's, then a loop's two extra dots
  int credited = 0;            // towards dotType's quota, when it has one
  Refill refill;
  std::vector<DotMove> reshuffled;  // the board had no chain of two left
  Outcome outcome = Outcome::Playing;
};

class DotsRound {
 public:
  // Fills the board from the level's pool (reshuffled when no chain of two came out).
  DotsRound(const LevelData& level, DrawIndex draw);

  // A press on a dot starts a chain; false (nothing changed) while one is drawn, once the level
  // is decided, or for a dot not on the board.
  bool Press(DotId dot);
  // The pointer entering a dot; nothing unless a chain is being drawn.
  ChainStep Enter(DotId dot);
  // The release ends the chain wherever it happens; nothing unless a chain is being drawn.
  ChainEnd Release();

  const LevelData& level() const { return level_; }
  const DotsGrid& grid() const { return grid_; }
  const DotChain& chain() const { return chain_; }
  const std::vector<Quota>& quotas() const { return quotas_; }
  int moveLeft() const { return moveLeft_; }
  bool isTouching() const { return isTouching_; }
  // Every quota met (true for a level without one); tested after each move.
  bool trackingCondition() const { return trackingCondition_; }
  Outcome outcome() const { return outcome_; }
  // The loop's reshuffle at the start, for a screen that wants to say so.
  const std::vector<DotMove>& initialReshuffle() const { return initialReshuffle_; }

 private:
  void UpdateCollectedDots(DotType dotType, int quantity);
  void OnMoveDone();
  // A loop takes the first two other dots of its colour, row by row from the top; with fewer
  // than two it takes nothing (the move is still used).
  std::vector<DotId> LoopExtras(DotType dotType) const;

  LevelData level_;
  DrawIndex draw_;
  DotsGrid grid_;
  DotChain chain_;
  std::vector<Quota> quotas_;
  std::vector<DotMove> initialReshuffle_;
  int moveLeft_ = 0;
  bool isTouching_ = false;
  bool trackingCondition_ = false;
  Outcome outcome_ = Outcome::Playing;
};

}  // namespace TwoDots
