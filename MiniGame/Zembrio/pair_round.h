#pragma once
// One attempt at a tile-pair level, with no engine in sight: the deal (dealt again while it has
// no linkable pair or the solver proves it cannot be cleared), the selection, the link and the
// pair's removal 0.2 s later, the countdown, and the outcome. The components show what it says
// and feed it taps and the frame's scaled time.
#include <cstdint>
#include <optional>
#include <vector>

#include "MiniGame/Zembrio/find_link.h"
#include "MiniGame/Zembrio/level_data.h"
#include "MiniGame/Zembrio/pair_board.h"

namespace ZembrioGame {

enum class Outcome { Playing, Won, Lost };

enum class TapResult {
  Ignored,     // a blank cell, the removal under way, or the attempt is over
  Selected,    // the first tile of a pair
  Deselected,  // the selected tile again
  NoLink,      // a second tile that does not link: both deselected
  Linked,      // a second tile that links: the line is drawn, the pair goes 0.2 s later
};

struct TapOutcome {
  TapResult result = TapResult::Ignored;
  Cell first{}, second{};  // the pair tested (NoLink, Linked)
  LinkPath path;           // Linked: the line to draw
};

// What passing time brought, in the order it happened.
struct TickEvents {
  std::optional<std::pair<Cell, Cell>> removed;  // the linked pair left the board
  bool redealt = false;                          // the tiles left were dealt again
  bool showLose = false;                         // the time ran out with tiles left
  bool showWin = false;                          // 2.6 s after the link that cleared the board
  bool reportLoss = false;                       // a removal finished after the time ran out
};

class PairRound {
 public:
  static constexpr float kRemoveDelay = 0.2f;  // link drawn -> pair removed
  static constexpr float kFinishDelay = 2.6f;  // link drawn -> the level's end is looked at
  static constexpr int kMaxDeals = 12;         // deals tried before one is kept unproved
  static constexpr int64_t kSolverBudget = 4000;

  // Builds the level's board, deals it and fills the clock.
  void Start(const LevelData& level, int pictureCount, const RandomRange& random);

  // An attempt on a board as it stands, dealt already (tests, and a replay of a known deal).
  void StartOn(const LevelData& level, const PairBoard& board, int pictureCount, const RandomRange& random);

  TapOutcome Tap(Cell cell);
  // The frame's scaled time: 0 while paused, so nothing moves.
  TickEvents Tick(float scaledDelta);

  // The attempt's end is reported once: true the first time it is asked.
  bool TakeReport();

  const PairBoard& board() const { return board_; }
  const LevelData& level() const { return level_; }
  float maxTime() const { return maxTime_; }
  float currentTime() const { return currentTime_; }
  int blockAmount() const { return blockAmount_; }
  Outcome outcome() const { return isWin_ ? Outcome::Won : isLose_ ? Outcome::Lost : Outcome::Playing; }
  std::optional<Cell> blockSelect1() const { return blockSelect1_; }
  bool removing() const { return removal_.has_value(); }
  // Deals the last set-up or redeal took, and whether the one kept was proved clearable.
  int deals() const { return deals_; }
  bool proved() const { return proved_; }
  bool picturesEnough() const { return picturesEnough_; }

 private:
  struct Removal {
    Cell a, b;
    float elapsed = 0;
  };
  struct Finish {
    float elapsed = 0;
    bool clearedBoard = false;
  };
  // Deals (or deals the tiles left again) until a deal links and is not proved unclearable.
  void DealUntilPlayable(bool fromScratch);

  LevelData level_;
  int pictureCount_ = 0;
  RandomRange random_;
  PairBoard board_;
  float maxTime_ = 20;
  float currentTime_ = 0;
  int blockAmount_ = 0;
  bool isWin_ = false;
  bool isLose_ = false;
  bool reported_ = false;
  bool picturesEnough_ = true;
  int deals_ = 0;
  bool proved_ = false;
  std::optional<Cell> blockSelect1_;
  std::optional<Removal> removal_;
  std::vector<Finish> finishes_;
};

}  // namespace ZembrioGame
