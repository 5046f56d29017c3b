#pragma once
// How far apart two colours look to a person: CIEDE2000 over CIE L*a*b* (sRGB, D65 white). A
// difference of about 1 is the smallest a trained eye notices side by side; pieces told apart by
// colour alone need much more. Games that tell pieces apart only by colour check their palettes
// with ColoursStandApart, against each other and against what they are drawn on.
#include <optional>
#include <span>

#include "engine/math/color.h"

namespace engine {

struct Lab {
  double L = 0.0;
  double a = 0.0;
  double b = 0.0;
};

// An sRGB colour (alpha ignored) in CIE L*a*b*, D65 white.
Lab ToLab(Color colour);

// CIEDE2000 difference (kL = kC = kH = 1).
double Ciede2000(const Lab& first, const Lab& second);
double ColourDifference(Color first, Color second);

// The closest pair a palette check found.
struct ClosestColours {
  int first = -1;   // index into the colours
  int second = -1;  // index into the colours, or -1 when `extra` says which extra colour
  int extra = -1;   // index into the extra colours, or -1
  double difference = 0.0;
};

// Whether every pair of `colours`, and each of them against every one of `extras` (an empty
// piece, the background), differ by at least `threshold`. Extras are not compared with each other.
// `closest`, when given, gets the pair that came closest (first = -1: fewer than one colour).
bool ColoursStandApart(std::span<const Color> colours, std::span<const Color> extras, double threshold,
                       ClosestColours* closest = nullptr);

}  // namespace engine
