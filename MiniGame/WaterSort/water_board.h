#pragma once
// The rules of WaterSort with no engine in sight: bottles of five slots (slot 0 on top, liquid
// settles at the high slots), a level filled at random from five units of each colour, the pour
// test and the pour, completion, and the win and lose tests. The components only show this.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "MiniGame/host/puzzle_rules.h"

namespace WaterSort {

enum class WaterColor : int32_t {
  none = 0,
  red,
  green,
  blue,
  yellow,
  cyan,
  violet,
  orange,
  teal,
  pink,
  gray,
  cinnamon,
  chocolate,
  jade,
  navajo,
  crimson,
  plum,
  sky,
};

struct WaterRgba {
  uint8_t r, g, b, a;
};
WaterRgba ColorOf(WaterColor color);

inline constexpr int kMaxWater = 5;
// Levels draw their colours from red to plum; sky is never drawn.
inline constexpr int kDrawnColors = 16;

struct BottleContent {
  std::array<WaterColor, kMaxWater> slots{};  // all none
  bool isFull = false;                        // completed by a pour

  int Filled() const;
  bool Empty() const { return Filled() == 0; }
  // Index of the top unit; kMaxWater when empty.
  int TopIndex() const { return kMaxWater - Filled(); }
  WaterColor Top() const;
  // Units of the top colour on top of each other.
  int TopRun() const;
  bool OneColourFull() const;
};

// What the pour test found, in the board's own terms.
struct PourCheck {
  bool canMove = false;
  WaterColor colorSelect1 = WaterColor::none;  // source's top
  WaterColor colorSelect2 = WaterColor::none;  // target's top (the source's when the target is empty)
  int colorCount1 = 0;                         // source's top run
  int blankSlotColor = 0;                      // target's free slots
  int indexColorSelect1 = 0;                   // lowest source slot that moves
  int posEnd = -1;                             // target's lowest free slot
  int Moves() const { return canMove ? std::min(colorCount1, blankSlotColor) : 0; }
};

using Communication::MoveResult;
using Communication::Outcome;

// Draws an integer in [lo, hi], both included: the game's random source.
using DrawInclusive = std::function<int(int lo, int hi)>;

// A level to deal: how many colours into how many bottles, and the random source that deals them.
struct WaterLevel {
  int colorAmount = 0;
  int bottleAmount = 0;
  DrawInclusive draw;
};

// A move: pour from one bottle onto another.
struct PourMove {
  int start = 0;
  int end = 0;
};

class WaterBoard {
 public:
  using Level = WaterLevel;
  using Move = PourMove;

  // The common shape of the games' rules: Generate; a pour that moves liquid (refused: one that
  // moves none, or any once the level is over); the outcome.
  void StartLevel(const WaterLevel& level) { Generate(level.colorAmount, level.bottleAmount, level.draw); }
  MoveResult ApplyMove(const PourMove& move) {
    if (outcome() != Outcome::Playing) return MoveResult::Refused;
    return Pour(move.start, move.end).Moves() > 0 ? MoveResult::Applied : MoveResult::Refused;
  }

  // A level's liquid: colorAmount distinct colours, five units each, dealt unit by unit at random
  // into the bottles in order, so the first colorAmount bottles are full and the rest empty.
  // Colours are held to 0..16: there are only 16 to draw from.
  void Generate(int colorAmount, int bottleAmount, const DrawInclusive& draw);
  // A position given whole (tests, the solver).
  void SetBottles(std::vector<BottleContent> bottles, int levelTarget);

  PourCheck Check(int start, int end) const;
  // Pours what the check allows: the top run as far as it fits. Then completion of the target and
  // the lose test. Returns the check (canMove false: nothing changed).
  PourCheck Pour(int start, int end);

  // Any ordered pair whose whole top run fits (the lose test). Two empty bottles count.
  bool AnyWholeRunMove() const;

  // Rows for the bottles' grid: below 8 one, up to 14 two, up to 21 three, else unchanged.
  static int GridConstraint(int bottleAmount, int current);

  const std::vector<BottleContent>& bottles() const { return bottles_; }
  const std::vector<WaterColor>& levelColors() const { return listLevelWaterColor_; }
  int levelTarget() const { return levelTarget_; }
  int levelProcess() const { return levelProcess_; }
  bool isWin() const { return isWin_; }
  bool isLose() const { return isLose_; }
  // A completing pour that also leaves no move is a win.
  Outcome outcome() const { return isWin_ ? Outcome::Won : isLose_ ? Outcome::Lost : Outcome::Playing; }

 private:
  bool Valid(int bottle) const { return bottle >= 0 && bottle < static_cast<int>(bottles_.size()); }
  void CheckCompleteBottle(int target);

  std::vector<BottleContent> bottles_;
  std::vector<WaterColor> listLevelWaterColor_;
  int levelTarget_ = 0;
  int levelProcess_ = 0;
  bool isWin_ = false;
  bool isLose_ = false;
};

}  // namespace WaterSort
