#pragma once
// The one check for games whose pieces are told apart by colour alone: every pair of a level's
// colours, and each colour against what it is drawn on (an empty piece, the background), differs
// by at least kMinPieceColourDifference in CIEDE2000. 23 keeps apart what players mixed up: two
// reds 11.5 apart, a grey 10.9 from the empty glass, a dark teal 22.1 from a dark background.
#include <span>

#include "engine/math/colour_difference.h"

namespace Communication {

inline constexpr double kMinPieceColourDifference = 23.0;

inline bool PieceColoursStandApart(std::span<const engine::Color> colours, std::span<const engine::Color> drawnOn,
                                   engine::ClosestColours* closest = nullptr) {
  return engine::ColoursStandApart(colours, drawnOn, kMinPieceColourDifference, closest);
}

}  // namespace Communication
