/*
 * Measures how different two colours look by turning each into L*a*b* and applying the CIEDE2000
 * formula, then uses that measure to check a palette. ColourDifference converts both of its
 * colours on each call, while ColoursStandApart converts the palette once and walks its pairs,
 * remembering the closest.
 */
#include "engine/math/colour_difference.h"

#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Linear(float channel) {
  const double c = channel < 0.0f ? 0.0 : (channel > 1.0f ? 1.0 : channel);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The cube root grows too steep near 0, so up to (6/29)^3, about 0.0089, a straight line replaces
// it. Both branches give 6/29 at the join, so there is no jump.
double LabCurve(double t) {
  constexpr double kDelta = 6.0 / 29.0;
  return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3.0 * kDelta * kDelta) + 4.0 / 29.0;
}

double Degrees(double radians) { return radians * 180.0 / kPi; }
double Radians(double degrees) { return degrees * kPi / 180.0; }

// The hue angle in degrees, 0..360; 0 for a grey.
double Hue(double b, double a) {
  if (a == 0.0 && b == 0.0) return 0.0;
  const double h = Degrees(std::atan2(b, a));
  return h < 0.0 ? h + 360.0 : h;
}

}  // namespace

Lab ToLab(Color colour) {
  const double r = Linear(colour.r), g = Linear(colour.g), b = Linear(colour.b);
  // sRGB to XYZ, over the D65 white.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
  // White comes out near 1 on x, y and z, so for it and for greys fx, fy and fz agree and a and b
  // land close to 0.
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Ciede2000(const Lab& first, const Lab& second) {
  const double c1 = std::hypot(first.a, first.b);
  const double c2 = std::hypot(second.a, second.b);
  const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
  // Stretches the a axis for dull colours: g nears 0.5 as the mean chroma goes to 0 and fades out
  // for vivid ones. At a mean chroma of 25 the ratio is 1/2 and g about 0.146.
  const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
  const double a1 = (1.0 + g) * first.a;
  const double a2 = (1.0 + g) * second.a;
  const double cp1 = std::hypot(a1, first.b);
  const double cp2 = std::hypot(a2, second.b);
  const double hp1 = Hue(first.b, a1);
  const double hp2 = Hue(second.b, a2);

  const double dL = second.L - first.L;
  const double dC = cp2 - cp1;
  double dh = 0.0;
  // A grey has no hue, so the difference stays 0 when either chroma is 0. Otherwise it goes the
  // short way round: hues 350 and 10 give -340, which becomes 20.
  if (cp1 * cp2 != 0.0) {
    dh = hp2 - hp1;
    if (dh > 180.0)
      dh -= 360.0;
    else if (dh < -180.0)
      dh += 360.0;
  }
  const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2.0));

  const double lMean = (first.L + second.L) / 2.0;
  const double cpMean = (cp1 + cp2) / 2.0;
  // With a grey, whose hue is 0, the plain sum is already the other colour's hue. Otherwise the
  // mean must lie on the shorter arc: 350 and 20 sum to 370, which gives 5 and not 185.
  double hMean = hp1 + hp2;
  if (cp1 * cp2 != 0.0) {
    if (std::abs(hp1 - hp2) <= 180.0)
      hMean /= 2.0;
    else if (hMean < 360.0)
      hMean = (hMean + 360.0) / 2.0;
    else
      hMean = (hMean - 360.0) / 2.0;
  }
  const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                   0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
  const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
  const double cpMean7 = std::pow(cpMean, 7.0);
  const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7.0)));
  const double lShift = (lMean - 50.0) * (lMean - 50.0);
  const double sl = 1.0 + 0.015 * lShift / std::sqrt(20.0 + lShift);
  const double sc = 1.0 + 0.045 * cpMean;
  const double sh = 1.0 + 0.015 * cpMean * t;
  // Ties chroma and hue together around blue: dTheta peaks at 30 for a mean hue of 275 and dies
  // away on both sides.
  const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
  const double l = dL / sl, c = dC / sc, h = dH / sh;
  return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double ColourDifference(Color first, Color second) { return Ciede2000(ToLab(first), ToLab(second)); }

bool ColoursStandApart(std::span<const Color> colours, std::span<const Color> extras, double threshold,
                       ClosestColours* closest) {
  ClosestColours best;
  best.difference = std::numeric_limits<double>::infinity();
  std::vector<Lab> labs;
  labs.reserve(colours.size());
  for (Color c : colours) labs.push_back(ToLab(c));
  for (size_t i = 0; i < labs.size(); ++i) {
    for (size_t j = i + 1; j < labs.size(); ++j) {
      const double d = Ciede2000(labs[i], labs[j]);
      // The strict test keeps the earliest pair when several are equally close.
      if (d < best.difference) best = {static_cast<int>(i), static_cast<int>(j), -1, d};
    }
    for (size_t e = 0; e < extras.size(); ++e) {
      const double d = Ciede2000(labs[i], ToLab(extras[e]));
      if (d < best.difference) best = {static_cast<int>(i), -1, static_cast<int>(e), d};
    }
  }
  // With nothing to compare, first is still -1 and the palette passes; the difference handed back
  // is then infinity.
  const bool apart = best.first < 0 || best.difference >= threshold;
  if (closest) *closest = best;
  return apart;
}

}  // namespace engine
