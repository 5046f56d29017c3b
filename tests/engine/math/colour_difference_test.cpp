// CIEDE2000 against the published reference pairs (Sharma, Wu and Dalal's test data, which
// cover the hue wrap-around and the mean-hue cases), sRGB to L*a*b*, and the palette check.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/colour_difference.h"

namespace {

using engine::Color;
using engine::Lab;

// The expected difference has four decimals, which sets the tolerance used when comparing.
struct ReferencePair {
  Lab first;
  Lab second;
  double difference;
};

TEST(ColourDifference, MatchesThePublishedCiede2000Pairs) {
  // Some neighbours differ by 0.0001 in one coordinate on purpose. With the first colour at b =
  // -0.0010, moving the second from 0.0010 to 0.0011 takes the hue difference across 180 degrees,
  // so the mean hue falls on the other side and the result jumps from 7.1792 to 7.2195.
  const ReferencePair kPairs[] = {
      {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
      {{50.0, 3.1571, -77.2803}, {50.0, 0.0, -82.7485}, 2.8615},
      {{50.0, 2.8361, -74.0200}, {50.0, 0.0, -82.7485}, 3.4412},
      {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
      {{50.0, -1.0, 2.0}, {50.0, 0.0, 0.0}, 2.3669},
      {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0009}, 7.1792},
      {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0010}, 7.1792},
      {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0011}, 7.2195},
      {{50.0, 2.4900, -0.0010}, {50.0, -2.4900, 0.0012}, 7.2195},
      {{50.0, -0.0010, 2.4900}, {50.0, 0.0009, -2.4900}, 4.8045},
      {{50.0, -0.0010, 2.4900}, {50.0, 0.0011, -2.4900}, 4.7461},
      {{50.0, 2.5000, 0.0}, {50.0, 0.0, -2.5000}, 4.3065},
      {{50.0, 2.5000, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
      {{50.0, 2.5000, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
      {{50.0, 2.5000, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
      {{50.0, 2.5000, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
      {{50.0, 2.5000, 0.0}, {50.0, 3.1736, 0.5854}, 1.0000},
      {{50.0, 2.5000, 0.0}, {50.0, 3.2972, 0.0}, 1.0000},
      {{50.0, 2.5000, 0.0}, {50.0, 1.8634, 0.5757}, 1.0000},
      {{50.0, 2.5000, 0.0}, {50.0, 3.2592, 0.3350}, 1.0000},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
      {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
      {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
      {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
      {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
      {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
      {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
      {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
      {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  for (const ReferencePair& pair : kPairs) {
    // 5e-5 is half a unit in the fourth decimal, so a result has to round to the listed figure.
    EXPECT_NEAR(engine::Ciede2000(pair.first, pair.second), pair.difference, 5e-5)
        << pair.first.L << "," << pair.first.a << "," << pair.first.b << " vs " << pair.second.L << ","
        << pair.second.a << "," << pair.second.b;
    EXPECT_NEAR(engine::Ciede2000(pair.second, pair.first), pair.difference, 5e-5) << "the order does not matter";
  }
  // Identical colours must give exactly zero, not merely a small number, hence EXPECT_EQ.
  EXPECT_EQ(engine::Ciede2000({41.0, 12.0, -7.0}, {41.0, 12.0, -7.0}), 0.0);
}

TEST(ColourDifference, SrgbColoursGoThroughLab) {
  struct Case {
    Color colour;
    Lab lab;
  };
  // White, black and grey must land on a = b = 0, which fails if the white point and the
  // conversion matrix disagree. The primaries exercise one channel at a time, and mid grey the
  // sRGB curve between its ends.
  const Case kCases[] = {
      {Color::White(), {100.0, 0.0, 0.0}},
      {Color::Black(), {0.0, 0.0, 0.0}},
      {Color(1, 0, 0), {53.2408, 80.0925, 67.2032}},
      {Color(0, 1, 0), {87.7347, -86.1827, 83.1793}},
      {Color(0, 0, 1), {32.2970, 79.1875, -107.8602}},
      {Color(0.5f, 0.5f, 0.5f), {53.3889, 0.0, 0.0}},
  };
  for (const Case& c : kCases) {
    const Lab lab = engine::ToLab(c.colour);
    EXPECT_NEAR(lab.L, c.lab.L, 0.01) << c.colour.r << "," << c.colour.g << "," << c.colour.b;
    EXPECT_NEAR(lab.a, c.lab.a, 0.01) << c.colour.r << "," << c.colour.g << "," << c.colour.b;
    EXPECT_NEAR(lab.b, c.lab.b, 0.01) << c.colour.r << "," << c.colour.g << "," << c.colour.b;
  }
  // The two reds differ in alpha alone, from opaque to fully transparent, and still count as the
  // same colour.
  EXPECT_NEAR(engine::ColourDifference(Color(1, 0, 0, 1), Color(1, 0, 0, 0)), 0.0, 1e-9) << "alpha is not a colour";
}

TEST(ColourDifference, APaletteStandsApartOnlyWhenEveryPairAndEveryExtraDoes) {
  const Color red(0.9f, 0.1f, 0.1f), blue(0.1f, 0.2f, 0.9f), yellow(0.95f, 0.85f, 0.1f);
  const Color nearRed(0.88f, 0.12f, 0.12f), background(0.12f, 0.1f, 0.3f), empty(0.9f, 0.9f, 0.9f);
  engine::ClosestColours closest;

  const std::vector<Color> apart{red, blue, yellow};
  EXPECT_TRUE(engine::ColoursStandApart(apart, std::vector<Color>{background, empty}, 20.0, &closest));
  // The closest pair is filled in on success too, so a caller can see how much margin is left.
  EXPECT_GE(closest.difference, 20.0);

  const std::vector<Color> twoReds{red, blue, nearRed};
  EXPECT_FALSE(engine::ColoursStandApart(twoReds, {}, 20.0, &closest));
  // Indices refer to the palette: red is 0 and nearRed is 2. An `extra` of -1 says that the
  // closest pair lies within the palette.
  EXPECT_EQ(closest.first, 0);
  EXPECT_EQ(closest.second, 2);
  EXPECT_EQ(closest.extra, -1);
  EXPECT_NEAR(closest.difference, engine::ColourDifference(red, nearRed), 1e-12);

  // A piece the colour of the board it stands on cannot be seen; the extras among themselves are
  // not the palette's business.
  const std::vector<Color> onBackground{red, Color(0.13f, 0.11f, 0.31f)};
  EXPECT_FALSE(engine::ColoursStandApart(onBackground, std::vector<Color>{empty, background}, 20.0, &closest));
  // Here the clash is with an extra, so `second` is -1 and `extra` indexes the second list, where
  // background is entry 1. The palette's own entry 1 is the near-background colour.
  EXPECT_EQ(closest.first, 1);
  EXPECT_EQ(closest.second, -1);
  EXPECT_EQ(closest.extra, 1);
  // The two extras are identical, with a difference of zero, yet the check passes because extras
  // are compared with palette entries and not with each other. The result pointer may be left out.
  EXPECT_TRUE(engine::ColoursStandApart(std::vector<Color>{red}, std::vector<Color>{background, background}, 20.0));

  // Exactly at the threshold stands apart.
  const double d = engine::ColourDifference(red, blue);
  // Passing the computed difference back as the threshold tests the boundary without rounding: d
  // passes and d + 1e-9 does not.
  EXPECT_TRUE(engine::ColoursStandApart(std::vector<Color>{red, blue}, {}, d));
  EXPECT_FALSE(engine::ColoursStandApart(std::vector<Color>{red, blue}, {}, d + 1e-9));
  // An empty palette has nothing to compare, so it passes. `closest` still held first = 1 from the
  // background case, so -1 shows that the call resets it instead of leaving old indices behind.
  EXPECT_TRUE(engine::ColoursStandApart({}, std::vector<Color>{background}, 20.0, &closest));
  EXPECT_EQ(closest.first, -1);
}

}  // namespace
