/*
 * Checks the triangles built for sprites and polylines without drawing them. Each test fills in a
 * DrawItem, has its shape appended to a Geometry, and then examines vertex bounds, counts or
 * covered area. Area is the common measure: it tells whether a shape is complete, partly filled or
 * overlapping itself. The last test covers the conversion of float colours to bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/sprite_geometry.h"
#include "engine/render/sprite_library.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using namespace engine::render;

// Covered area per colour (by alpha byte, so tests can tell fill from outline).
float Area(const Geometry& g, int alpha = -1) {
  // Adds half the absolute cross product of every index triple, so winding does not matter.
  // Overlapping triangles count twice, which is how a shape that covers itself shows up as too
  // large an area.
  float sum = 0.0f;
  for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
    const Vector2 a = g.positions[static_cast<size_t>(g.indices[i])];
    const Vector2 b = g.positions[static_cast<size_t>(g.indices[i + 1])];
    const Vector2 c = g.positions[static_cast<size_t>(g.indices[i + 2])];
    // The first vertex decides for the whole triangle; the default of -1 counts all of them.
    if (alpha >= 0 && g.colors[static_cast<size_t>(g.indices[i])].a != alpha) continue;
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  return sum;
}

DrawItem RectItem(const Sprite* sprite = nullptr) {
  DrawItem item;
  item.sprite = sprite;
  // Spans x 10 to 110 and y 20 to 80, with its centre at (60, 50) and an area of 6000. The limits
  // in the tests below come from these numbers.
  item.rect = Rect(10, 20, 100, 60);
  return item;
}

TEST(SpriteGeometry, FillsCoverTheirShareOfTheImage) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, true, 0.3f}, {FillMethod::Horizontal, 1, true, 0.8f},
      {FillMethod::Vertical, 0, true, 0.5f},   {FillMethod::Vertical, 1, true, 0.1f},
      {FillMethod::Radial360, 0, true, 0.25f}, {FillMethod::Radial360, 2, false, 0.7f},
      {FillMethod::Radial180, 1, true, 0.5f},  {FillMethod::Radial90, 3, false, 0.5f},
      {FillMethod::Radial360, 0, true, 1.0f},  {FillMethod::Radial360, 0, true, 0.0f},
  };
  for (const Case& c : cases) {
    DrawItem item = RectItem();
    item.fill = c.method;
    item.fillOrigin = c.origin;
    item.fillClockwise = c.clockwise;
    item.fillAmount = c.amount;
    Geometry g;
    AppendSpriteShape(item, g);
    // Exact cases scale directly: a horizontal 0.3 must cover 1800 and a quarter turn 1500.
    // Radial360 at 0.7 and Radial90 at 0.5 only have to lie strictly between nothing and the
    // whole.
    const float whole = 100.0f * 60.0f;
    // A radial sweep over a rectangle is not proportional to its angle except at the quarter
    // and half marks of a square-ish split; these cases sit on such marks or are linear fills.
    if (c.method == FillMethod::Horizontal || c.method == FillMethod::Vertical || c.amount == 1.0f ||
        c.amount == 0.0f || (c.method == FillMethod::Radial180 && c.amount == 0.5f) ||
        (c.method == FillMethod::Radial360 && c.amount == 0.25f))
      EXPECT_NEAR(Area(g), whole * c.amount, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
    else
      EXPECT_TRUE(Area(g) > 0.0f && Area(g) < whole) << static_cast<int>(c.method) << " " << c.amount;
  }
}

TEST(SpriteGeometry, RadialFillStartsAtItsOriginAndTurnsTheRightWay) {
  // Bottom origin, clockwise on screen: the first quarter is the bottom-left quarter.
  DrawItem item = RectItem();
  item.fill = FillMethod::Radial360;
  item.fillOrigin = 0;
  item.fillAmount = 0.25f;
  Geometry g;
  AppendSpriteShape(item, g);
  // The rect's centre is (60, 50) and y grows downwards, so bottom-left means x up to 60 and y
  // from 50.
  for (const Vector2& p : g.positions) {
    EXPECT_LE(p.x, 60.0f + 1e-3f);
    EXPECT_GE(p.y, 50.0f - 1e-3f);
  }
  item.fillClockwise = false;  // now the bottom-right quarter
  // Emptied so that the loop below sees the second shape alone; vertices left from the first
  // quarter would fail the check on x.
  g.Clear();
  AppendSpriteShape(item, g);
  for (const Vector2& p : g.positions) EXPECT_GE(p.x, 60.0f - 1e-3f);
}

TEST(SpriteGeometry, OutlineIsARingAroundTheFillWithoutOverlap) {
  Sprite s;
  s.shape = SpriteShape::RoundedRect;
  s.cornerRadius = 12;
  s.size = {100, 60};
  // The alphas come back as bytes 200 and 100, and serve as the tags by which Area separates fill
  // from outline.
  s.fill = Color(1, 1, 1, 200 / 255.0f);
  s.outline = Color(0, 0, 0, 100 / 255.0f);
  s.outlineWidth = 4;
  DrawItem item = RectItem(&s);
  Geometry g;
  AppendSpriteShape(item, g);
  const float fill = Area(g, 200), ring = Area(g, 100);
  // What rounding removes: four corner squares less a full circle of radius 12, about 124, leaving
  // some 5876 of the 6000.
  const float corners = (4.0f - 3.14159f) * 12 * 12;
  EXPECT_NEAR(fill + ring, 100 * 60 - corners, 30.0f) << "together they cover the shape once";
  // A band 4 wide along the perimeter is 1280, less 64 for the corner squares counted twice, less
  // about 74 for the rounding: near 1142. The wide tolerance allows for this being an estimate.
  EXPECT_NEAR(ring, 2 * 4 * (100 + 60) - 4 * 4 * 4 - corners * 0.6f, 80.0f);
}

TEST(SpriteGeometry, EveryShapeStaysInsideItsRectAndCoversSomeOfIt) {
  for (SpriteShape shape : {SpriteShape::Rect, SpriteShape::RoundedRect, SpriteShape::Circle, SpriteShape::Ellipse,
                            SpriteShape::Triangle, SpriteShape::Diamond, SpriteShape::Hexagon, SpriteShape::Star,
                            SpriteShape::Capsule, SpriteShape::Arrow, SpriteShape::Heart}) {
    for (ShapeDirection dir : {ShapeDirection::Up, ShapeDirection::Right}) {
      Sprite s;
      s.shape = shape;
      s.direction = dir;
      s.cornerRadius = 10;
      DrawItem item = RectItem(&s);
      Geometry g;
      ASSERT_TRUE(AppendSpriteShape(item, g)) << static_cast<int>(shape);
      for (const Vector2& p : g.positions) {
        EXPECT_TRUE(p.x >= 10 - 1e-3f && p.x <= 110 + 1e-3f && p.y >= 20 - 1e-3f && p.y <= 80 + 1e-3f)
            << static_cast<int>(shape) << " at " << p.x << "," << p.y;
      }
      const float a = Area(g);
      // At least 1200 of the 6000 must be covered, so a collapsed shape fails even though its
      // vertices stay inside the rect.
      EXPECT_GT(a, 0.2f * 6000) << static_cast<int>(shape);
      EXPECT_LE(a, 6000 + 1.0f) << static_cast<int>(shape) << ": the fan overlaps itself";
    }
  }
}

TEST(SpriteGeometry, RotationTurnsClockwiseOnScreenAroundThePivot) {
  DrawItem item = RectItem();
  item.rect = Rect(0, 0, 10, 2);
  item.pivot = {0, 0};
  // With the pivot at the top left corner, (10, 0) turns to (0, 10) and (0, 2) turns to (-2, 0),
  // which gives the two extremes checked below.
  item.rotationDeg = 90;
  Geometry g;
  AppendSpriteShape(item, g);
  float maxY = -1e9f, minX = 1e9f;
  for (const Vector2& p : g.positions) {
    maxY = std::max(maxY, p.y);
    minX = std::min(minX, p.x);
  }
  EXPECT_NEAR(maxY, 10.0f, 1e-4f) << "the long side now points down the screen";
  EXPECT_NEAR(minX, -2.0f, 1e-4f);
}

TEST(SpriteGeometry, PolylineStripHasTheWidthAtEachPoint) {
  DrawItem item;
  item.kind = DrawKind::Polyline;
  item.points = {{0, 0}, {100, 0}, {100, 100}, {100, 100}};  // a repeated point is dropped
  item.widths = {10, 10, 2, 2};
  item.colors = {Color::Red(), Color::Red(), Color::Blue(), Color::Blue()};
  Geometry g;
  ASSERT_TRUE(AppendPolyline(item, g));
  // Three distinct points with two edge vertices each; keeping the repeated point would make
  // eight.
  EXPECT_EQ(g.positions.size(), 6u);
  EXPECT_NEAR(g.positions[0].y - g.positions[1].y, 10.0f, 1e-3f);
  EXPECT_EQ(g.colors[5].b, 255);
  // The limit works out at 540, a low floor: the first segment alone is about 100 x 10, and the
  // second tapers from 10 to 2.
  EXPECT_GT(Area(g), 100 * 6.0f * 0.9f * 2.0f * 0.5f);
  item.loop = true;
  g.Clear();
  AppendPolyline(item, g);
  // Three segments of two triangles each make 18 indices.
  EXPECT_EQ(g.indices.size(), 3u * 6u) << "a loop closes with a third segment";
}


// Every picture's bytes come through this rounding: halves to even, out of range clamped, and a
// value that is not finite gives 0.
TEST(SpriteGeometry, ColourBytesRoundHalvesToEvenAndClampBothEnds) {
  auto reference = [](float v) {
    const float x = v * 255.0f;
    if (!std::isfinite(x)) return 0;
    // Clamped as a float before the cast, because converting a float that an int cannot hold is
    // undefined. The limits -1 and 256 still lie outside the byte range, so the outer clamp
    // settles both ends.
    return std::clamp(static_cast<int>(std::clamp(std::nearbyint(x), -1.0f, 256.0f)), 0, 255);
  };
  for (int i = -600; i <= 66000; ++i) {
    // 65280 is 255 x 256, so v * 255 is about i / 256 and runs from roughly -2.3 to 257.8; i = 128
    // lands at the half between 0 and 1.
    const float v = static_cast<float>(i) / 65280.0f;  // quarters of a byte step, past both ends
    EXPECT_EQ(ToBytes(Color(v, 0, 0, 1)).r, reference(v)) << v;
  }
  const float inf = std::numeric_limits<float>::infinity();
  // Halves to even take 0.5 to 0, 1.5 to 2 and 254.5 to 254. The huge values stay finite after
  // scaling and clamp to 255 and 0, while the infinities and the NaN give 0.
  const float special[] = {0.5f / 255.0f, 1.5f / 255.0f, 254.5f / 255.0f, 1e30f, -1e30f, inf, -inf, std::nanf("")};
  for (float v : special) {
    const ColorBytes b = ToBytes(Color(v, v, v, v));
    EXPECT_EQ(b.r, reference(v)) << v;
    EXPECT_EQ(b.a, reference(v)) << v;
  }
}

}  // namespace
