#pragma once
// The one shape every mini-game's rules take, with no engine in sight: a plain model that starts
// a level, applies a move (refused, with nothing changed, or applied) and says the outcome.
// Each game's model names its own Level and Move; everything else it offers is its own.
#include <concepts>
#include <cstddef>
#include <span>

namespace Communication {

enum class Outcome { Playing, Won, Lost };
enum class MoveResult { Refused, Applied };

template <typename Rules>
concept PuzzleRules = requires(Rules rules, const Rules& shown, const typename Rules::Level& level,
                               const typename Rules::Move& move) {
  rules.StartLevel(level);
  { rules.ApplyMove(move) } -> std::same_as<MoveResult>;
  { shown.outcome() } -> std::same_as<Outcome>;
};

// How a line of moves played out from where the rules stand.
struct PlayedLine {
  Outcome outcome = Outcome::Playing;
  std::ptrdiff_t refused = -1;  // the index of the first refused move (play stops there), or -1
};

// Applies the moves in turn until one is refused or the level is over.
template <PuzzleRules Rules>
PlayedLine PlayLine(Rules& rules, std::span<const typename Rules::Move> moves) {
  PlayedLine line;
  for (std::size_t i = 0; i < moves.size() && rules.outcome() == Outcome::Playing; ++i)
    if (rules.ApplyMove(moves[i]) == MoveResult::Refused) {
      line.refused = static_cast<std::ptrdiff_t>(i);
      break;
    }
  line.outcome = rules.outcome();
  return line;
}

}  // namespace Communication
