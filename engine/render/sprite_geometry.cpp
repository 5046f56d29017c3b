/*
 * Builds triangles for sprites, polylines and triangle lists, appending to a Geometry that may
 * already hold earlier items, so new indices are counted from the vertices present at the start. A
 * sprite first becomes a closed outline around a centre, which is inset when it has an outline
 * ring. Without an image fill the result is drawn whole as a fan and a band; otherwise it is split
 * into triangles that are clipped against convex fill pieces. Mirroring and turning come last, on
 * the vertices just added. The clip pieces run clockwise on screen with y down, because the inside
 * test depends on that winding.
 */
#include "engine/render/sprite_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/render/sprite_library.h"

namespace engine::render {
namespace {

using mathf::kPi;

Vector2 Dir(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Segments per quarter-circle corner, about one for every two pixels of radius. A radius of 20
// gives 10, one of 6 is raised to 4, and anything from 47 up stays at 24.
int SegmentsFor(float radius) { return mathf::Clamp(mathf::CeilToInt(radius * 0.5f), 4, 24); }

// Unit-square shapes pointing up (y down), turned to face `d`.
Vector2 Turn(Vector2 p, ShapeDirection d) {
  // Each case is a quarter-turn rotation inside the unit square, so the result stays in 0..1. The
  // upward tip (0.5, 0) becomes (1, 0.5) for Right, (0.5, 1) for Down and (0, 0.5) for Left.
  switch (d) {
    case ShapeDirection::Up: return p;
    case ShapeDirection::Right: return {1.0f - p.y, p.x};
    case ShapeDirection::Down: return {1.0f - p.x, 1.0f - p.y};
    case ShapeDirection::Left: return {p.y, 1.0f - p.x};
  }
  return p;
}

// Turns in unit space before stretching to the rectangle, so a shape facing sideways still fits a
// non-square rectangle. The centre goes through the same mapping and therefore keeps its place
// relative to the points.
ShapeOutline FromUnit(const std::vector<Vector2>& unit, Vector2 unitCentre, ShapeDirection d, Rect r) {
  ShapeOutline o;
  auto map = [&](Vector2 p) {
    p = Turn(p, d);
    return Vector2{r.x + p.x * r.width, r.y + p.y * r.height};
  };
  o.points.reserve(unit.size());
  for (Vector2 p : unit) o.points.push_back(map(p));
  o.centre = map(unitCentre);
  return o;
}

void AddRoundedRect(Rect r, float radius, std::vector<Vector2>& pts) {
  // Two corners share each side, so a radius above half the shorter side would make them overlap.
  // For a 40 by 20 rectangle a radius of 15 is cut to 10.
  radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
  if (radius <= 0.5f) {
    pts.insert(pts.end(), {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}});
    return;
  }
  const int seg = SegmentsFor(radius);
  const Vector2 centres[4] = {{r.XMax() - radius, r.y + radius},
                              {r.XMax() - radius, r.YMax() - radius},
                              {r.x + radius, r.YMax() - radius},
                              {r.x + radius, r.y + radius}};
  // Clockwise on screen from the top-right corner's top end.
  for (int c = 0; c < 4; ++c) {
    // Corner c covers the quarter turn from -90 + 90c degrees, matching the order of the centres.
    // Both ends of the arc are emitted (seg + 1 points), and the straight sides appear by
    // themselves between one corner's last point and the next corner's first.
    const float start = -kPi * 0.5f + static_cast<float>(c) * kPi * 0.5f;
    for (int i = 0; i <= seg; ++i)
      pts.push_back(centres[c] + Dir(start + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(seg)) * radius);
  }
}

float SpriteDetailScale(const Sprite& s, Rect r) {
  // Corner radius and outline keep their pixel size when a sprite is stretched, and shrink with it.
  const float k = std::min(r.width / s.size.x, r.height / s.size.y);
  // A 100 by 50 sprite drawn at 50 by 50 gives 0.5, since the tighter axis decides, so a 10 px
  // radius becomes 5. At 200 by 100 the ratio is 2 and the result stays 1.
  return k < 1.0f ? k : 1.0f;
}

// Inward offset of a closed outline by `width`, corner by corner.
std::vector<Vector2> Inset(const std::vector<Vector2>& pts, float width) {
  const size_t n = pts.size();
  // The sum of cross products is twice the signed area; just its sign is used, to learn which way
  // the outline runs and so which side is inward.
  float area = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    const Vector2& a = pts[i];
    const Vector2& b = pts[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  const float side = area > 0.0f ? 1.0f : -1.0f;  // screen-clockwise outlines have positive area (y down)
  std::vector<Vector2> out(n);
  for (size_t i = 0; i < n; ++i) {
    const Vector2 prev = pts[(i + n - 1) % n];
    const Vector2 cur = pts[i];
    const Vector2 next = pts[(i + 1) % n];
    const Vector2 e1 = (cur - prev).Normalized();
    const Vector2 e2 = (next - cur).Normalized();
    // Normals of the edges before and after the corner, both pointing inward. On a clockwise
    // outline the top edge runs (1, 0), which gives (0, 1), down into the shape.
    const Vector2 n1 = Vector2{-e1.y, e1.x} * side;
    const Vector2 n2 = Vector2{-e2.y, e2.x} * side;
    Vector2 m = (n1 + n2).Normalized();
    if (m.SqrMagnitude() == 0.0f) m = n1;
    // d is the cosine of the angle between the corner's direction and the edge normal. Dividing by
    // it keeps the ring equally wide along both edges: a right-angled corner has d of about 0.71
    // and moves about 1.41 widths. At d = 0.25 the quotient is 4 widths, where the limit takes
    // over without a jump.
    float d = Vector2::Dot(m, n1);
    float len = d > 0.25f ? width / d : width * 4.0f;
    out[i] = cur + m * len;
  }
  return out;
}

// A total order on points by x, then y, which gives Crossing one fixed direction for a line no
// matter which piece asks.
bool Before(Vector2 u, Vector2 v) { return u.x < v.x || (u.x == v.x && u.y < v.y); }

// Where segment pq crosses the line through a and b. Computed from the endpoints in a fixed
// order, so that two pieces cut along one line get bit-identical points there and the rasterizer
// leaves no seam between them.
Vector2 Crossing(Vector2 a, Vector2 b, Vector2 p, Vector2 q) {
  // Swapping a and b flips the sign of both dp and dq, so t is unchanged; swapping p and q
  // describes the same segment from its other end. The swaps change no geometry, just the
  // rounding.
  if (Before(b, a)) std::swap(a, b);
  if (Before(q, p)) std::swap(p, q);
  const float dp = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  const float dq = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
  // dp and dq are signed distances from the line, up to a common factor. The caller asks when one
  // end tests inside and the other outside, so they have opposite signs or one is zero. With dp =
  // 3 and dq = -1, t is 0.75.
  const float t = dp / (dp - dq);
  return p + (q - p) * t;
}

// Convex polygon clip (Sutherland-Hodgman) against the left side of each edge of `clip`
// (a convex polygon, screen-clockwise).
std::vector<Vector2> ClipConvex(std::vector<Vector2> poly, const std::vector<Vector2>& clip) {
  // Each pass trims the polygon by one clip edge and feeds the result to the next; once nothing is
  // left the remaining edges are skipped.
  for (size_t e = 0; e < clip.size() && !poly.empty(); ++e) {
    const Vector2 a = clip[e];
    const Vector2 b = clip[(e + 1) % clip.size()];
    // Points exactly on the edge count as inside, so a triangle that merely touches the line keeps
    // its corner instead of getting a second, computed one.
    auto inside = [&](Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0.0f; };
    std::vector<Vector2> out;
    out.reserve(poly.size() + 2);
    for (size_t i = 0; i < poly.size(); ++i) {
      const Vector2 p = poly[i];
      const Vector2 q = poly[(i + 1) % poly.size()];
      const bool pin = inside(p), qin = inside(q);
      // The kept point goes in before the crossing, which preserves the order around the polygon.
      // A triangle with one corner outside gains two crossings and loses that corner, leaving a
      // quad.
      if (pin) out.push_back(p);
      if (pin != qin) out.push_back(Crossing(a, b, p, q));
    }
    poly.swap(out);
  }
  return poly;
}

// The visible part of an image fill, as convex pieces (screen-clockwise). Empty with `all` set
// means no cut.
std::vector<std::vector<Vector2>> FillPieces(const DrawItem& item, bool& all) {
  // An empty result has two meanings, told apart by this flag: true means draw everything, false
  // means nothing is visible. Callers must check it before looking at the pieces.
  all = false;
  std::vector<std::vector<Vector2>> pieces;
  const float amount = mathf::Clamp01(item.fillAmount);
  if (item.fill == FillMethod::None || amount >= 1.0f) {
    all = true;
    return pieces;
  }
  if (amount <= 0.0f) return pieces;
  const Rect r = item.rect;
  auto rectPiece = [&](float x0, float y0, float x1, float y1) {
    pieces.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  };
  switch (item.fill) {
    case FillMethod::Horizontal:
      // Origin 1 fills from the right, other values from the left. With x = 0, width 200 and
      // amount 0.25, origin 1 keeps 150 to 200 and origin 0 keeps 0 to 50.
      if (item.fillOrigin == 1) rectPiece(r.XMax() - amount * r.width, r.y, r.XMax(), r.YMax());
      else rectPiece(r.x, r.y, r.x + amount * r.width, r.YMax());
      return pieces;
    case FillMethod::Vertical:
      // Origin 1 fills downward from the top edge, other values upward from the bottom edge.
      if (item.fillOrigin == 1) rectPiece(r.x, r.y, r.XMax(), r.y + amount * r.height);
      else rectPiece(r.x, r.YMax() - amount * r.height, r.XMax(), r.YMax());
      return pieces;
    default: break;
  }
  // Radial: a sector around a pivot. Angles in degrees on screen, growing clockwise (y down):
  // right 0, down 90, left 180, up 270.
  const int origin = ((item.fillOrigin % 4) + 4) % 4;
  // The origin was wrapped into 0..3, negatives included (-1 becomes 3), so it can index the
  // four-entry tables below without a range check.
  Vector2 pivot;
  // The visible range is span degrees starting at cwStart and growing clockwise. For the half
  // circle at the bottom that is 180 to 360, from left over the top to right.
  float span = 360.0f, cwStart = 0.0f;
  if (item.fill == FillMethod::Radial360) {
    pivot = r.Center();
    const float starts[4] = {90.0f, 0.0f, 270.0f, 180.0f};  // bottom, right, top, left
    cwStart = starts[origin];
  } else if (item.fill == FillMethod::Radial180) {
    span = 180.0f;
    const Vector2 pivots[4] = {{r.Center().x, r.YMax()}, {r.x, r.Center().y}, {r.Center().x, r.y}, {r.XMax(), r.Center().y}};
    const float starts[4] = {180.0f, 270.0f, 0.0f, 90.0f};  // bottom, left, top, right
    pivot = pivots[origin];
    cwStart = starts[origin];
  } else {
    span = 90.0f;
    const Vector2 pivots[4] = {{r.x, r.YMax()}, {r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}};
    const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom-left, top-left, top-right, bottom-right
    pivot = pivots[origin];
    cwStart = starts[origin];
  }
  const float sweep = amount * span;
  // A counter-clockwise fill is anchored at the far end of the span and grows backward. A
  // bottom-left quarter at half amount covers 270 to 315 clockwise, or 315 to 360
  // counter-clockwise.
  const float a0 = item.fillClockwise ? cwStart : cwStart + span - sweep;
  // Pieces are triangles, so their far side is a straight chord. In the widest piece, 90 degrees,
  // the chord is still about 0.7 of reach from the pivot, well past the farthest corner of the
  // rectangle.
  const float reach = 4.0f * (r.width + r.height) + 1.0f;
  // One triangle cannot span 180 degrees or more, so the sweep is divided into pieces of at most
  // 90. An amount of 0.75 on a full circle sweeps 270 degrees and gives 3.
  const int parts = std::max(1, mathf::CeilToInt(sweep / 90.0f));
  for (int i = 0; i < parts; ++i) {
    const float from = (a0 + sweep * static_cast<float>(i) / static_cast<float>(parts)) * mathf::kDeg2Rad;
    const float to = (a0 + sweep * static_cast<float>(i + 1) / static_cast<float>(parts)) * mathf::kDeg2Rad;
    // The end angle of one piece and the start angle of the next come from the same expression, so
    // both share an edge with identical points, which Crossing needs to avoid seams.
    pieces.push_back({pivot, pivot + Dir(from) * reach, pivot + Dir(to) * reach});
  }
  return pieces;
}

// Needs a centre that sees every ring point, or triangles would overlap and translucent colours
// would show darker patches. The modulo closes the fan from the last ring point back to the first.
void AppendFan(const std::vector<Vector2>& ring, Vector2 centre, ColorBytes c, Geometry& out) {
  const int first = out.AddVertex(centre, c);
  for (const Vector2& p : ring) out.AddVertex(p, c);
  const int n = static_cast<int>(ring.size());
  for (int i = 0; i < n; ++i) out.indices.insert(out.indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % n});
}

// Outer and inner must have the same length, with matching points at the same position. They are
// stored interleaved, so point i has its outer vertex at first + 2i and its inner one right after;
// each step joins two pairs into two triangles.
void AppendBand(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner, ColorBytes c, Geometry& out) {
  const int first = static_cast<int>(out.positions.size());
  const int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    out.AddVertex(outer[static_cast<size_t>(i)], c);
    out.AddVertex(inner[static_cast<size_t>(i)], c);
  }
  for (int i = 0; i < n; ++i) {
    const int a = first + 2 * i, b = first + 2 * ((i + 1) % n);
    out.indices.insert(out.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
  }
}

// Fans out from the first vertex, which is right for convex polygons, the kind clipping produces.
// Five points give three triangles; fewer than three, as after a complete cut, add nothing.
void AppendPolygon(const std::vector<Vector2>& poly, ColorBytes c, Geometry& out) {
  if (poly.size() < 3) return;
  const int first = static_cast<int>(out.positions.size());
  for (const Vector2& p : poly) out.AddVertex(p, c);
  for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) out.indices.insert(out.indices.end(), {first, first + i, first + i + 1});
}

// Triangles of a shape cut by the fill pieces.
void AppendCut(const std::vector<std::vector<Vector2>>& tris, const std::vector<ColorBytes>& colors,
               const std::vector<std::vector<Vector2>>& pieces, Geometry& out) {
  // Colours run parallel to the triangles. Each triangle is clipped against each piece separately,
  // and since pieces meet at edges without overlapping, no pixel area is covered twice.
  for (size_t t = 0; t < tris.size(); ++t)
    for (const auto& piece : pieces) AppendPolygon(ClipConvex(tris[t], piece), colors[t], out);
}

// Makes a triangle screen-clockwise (the clip test keeps the left side of clockwise edges).
std::vector<Vector2> Clockwise(Vector2 a, Vector2 b, Vector2 c) {
  // With y down a positive cross product means clockwise: (0,0), (1,0), (1,1) gives 1 and is kept.
  // A negative one is fixed by swapping the last two corners.
  const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (cross < 0.0f) return {a, c, b};
  return {a, b, c};
}

}  // namespace

// Channels outside 0..1 are clamped after scaling, so 1.2 becomes 306 and then 255 rather than
// wrapping around in the byte.
ColorBytes ToBytes(Color c) {
  auto b = [](float v) { return static_cast<uint8_t>(mathf::Clamp(mathf::RoundToInt(v * 255.0f), 0, 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

ShapeOutline BuildShapeOutline(const Sprite* sprite, Rect r) {
  ShapeOutline o;
  o.centre = r.Center();
  // A null sprite becomes a plain rectangle, which is why the other cases may dereference sprite
  // without a check.
  const SpriteShape shape = sprite ? sprite->shape : SpriteShape::Rect;
  const ShapeDirection dir = sprite ? sprite->direction : ShapeDirection::Up;
  switch (shape) {
    case SpriteShape::Rect:
      o.points = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
      return o;
    case SpriteShape::RoundedRect:
      AddRoundedRect(r, sprite->cornerRadius * SpriteDetailScale(*sprite, r), o.points);
      return o;
    case SpriteShape::Capsule:
      AddRoundedRect(r, std::min(r.width, r.height) * 0.5f, o.points);
      return o;
    case SpriteShape::Circle:
    case SpriteShape::Ellipse: {
      // About one segment per pixel of average side, between 16 and 72: a 40 by 40 circle gets 40.
      // The points start at the top and run clockwise, stretched separately in x and y.
      const int seg = mathf::Clamp(mathf::CeilToInt((r.width + r.height) * 0.5f), 16, 72);
      for (int i = 0; i < seg; ++i) {
        const Vector2 d = Dir(2.0f * kPi * static_cast<float>(i) / static_cast<float>(seg) - kPi * 0.5f);
        o.points.push_back({o.centre.x + d.x * r.width * 0.5f, o.centre.y + d.y * r.height * 0.5f});
      }
      return o;
    }
    case SpriteShape::Triangle:
      return FromUnit({{0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}, {0.5f, 0.65f}, dir, r);
    case SpriteShape::Diamond:
      return FromUnit({{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}}, {0.5f, 0.5f}, dir, r);
    case SpriteShape::Hexagon: {
      std::vector<Vector2> unit;
      // The corners lie on a circle of radius 0.5 with one at the top, so the hexagon spans the
      // full height but just about 0.87 of the width.
      for (int i = 0; i < 6; ++i) unit.push_back(Vector2{0.5f, 0.5f} + Dir(kPi / 3.0f * static_cast<float>(i) - kPi * 0.5f) * 0.5f);
      return FromUnit(unit, {0.5f, 0.5f}, dir, r);
    }
    case SpriteShape::Star: {
      std::vector<Vector2> unit;
      const int k = sprite->starPoints;
      // Even steps are the tips and odd steps the notches between them, so 5 star points make 10
      // outline points.
      for (int i = 0; i < 2 * k; ++i) {
        const float radius = (i % 2 == 0) ? 0.5f : 0.2f;
        unit.push_back(Vector2{0.5f, 0.53f} + Dir(kPi / static_cast<float>(k) * static_cast<float>(i) - kPi * 0.5f) * radius);
      }
      return FromUnit(unit, {0.5f, 0.53f}, dir, r);
    }
    // The centre sits at 0.45, just above the base of the head at 0.5, so that it sees both the
    // wing tips and the foot of the shaft.
    case SpriteShape::Arrow:
      return FromUnit({{0.5f, 0.0f}, {1.0f, 0.5f}, {0.66f, 0.5f}, {0.66f, 1.0f}, {0.34f, 1.0f}, {0.34f, 0.5f}, {0.0f, 0.5f}},
                      {0.5f, 0.45f}, dir, r);
    case SpriteShape::Heart: {
      // The classic heart curve, fitted to the unit square.
      std::vector<Vector2> unit;
      const int seg = 48;
      for (int i = 0; i < seg; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(seg);
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The offsets and divisors fit the curve into the square and flip it to y down. At t = 0,
        // y is 5 and the notch lands at about 0.24; at half way y is -17 and the tip lands at
        // about 0.98.
        unit.push_back({0.5f + x / 34.0f, (12.0f - y) / 29.5f});
      }
      return FromUnit(unit, {0.5f, 12.0f / 29.5f}, dir, r);
    }
  }
  return o;
}

bool AppendSpriteShape(const DrawItem& item, Geometry& out) {
  const Rect r = item.rect;
  // Written as a negated test so that NaN sizes are refused along with zero and negative ones.
  if (!(r.width > 0.0f && r.height > 0.0f)) return false;
  const Sprite* s = item.sprite;
  bool all = false;
  const std::vector<std::vector<Vector2>> pieces = FillPieces(item, all);
  if (!all && pieces.empty()) return false;

  const size_t firstVertex = out.positions.size();
  const size_t firstIndex = out.indices.size();
  const ColorBytes fill = ToBytes(s ? Multiply(s->fill, item.color) : item.color);
  ShapeOutline shape = BuildShapeOutline(s, r);
  std::vector<Vector2> inner = shape.points;
  const float ow = s && s->outline ? s->outlineWidth * SpriteDetailScale(*s, r) : 0.0f;
  // A ring is drawn if it leaves some interior. On a shape whose shorter side is 20 px, a width of
  // 9 passes and 10 does not; the fill then covers the entire outline.
  const bool ring = ow > 0.0f && ow * 2.0f < std::min(r.width, r.height);
  if (ring) inner = Inset(shape.points, ow);
  const ColorBytes line = ring ? ToBytes(Multiply(*s->outline, item.color)) : fill;

  if (all) {
    if (fill.a > 0) AppendFan(inner, shape.centre, fill, out);
    if (ring && line.a > 0) AppendBand(shape.points, inner, line, out);
  } else {
    // For a partial fill each wedge of the interior and each ring quad, as two triangles, is cut
    // on its own. Clipping needs convex input, and hearts, stars and arrows are not convex as a
    // whole.
    std::vector<std::vector<Vector2>> tris;
    std::vector<ColorBytes> colors;
    const size_t n = inner.size();
    for (size_t i = 0; i < n; ++i) {
      tris.push_back(Clockwise(shape.centre, inner[i], inner[(i + 1) % n]));
      colors.push_back(fill);
      if (ring) {
        tris.push_back(Clockwise(shape.points[i], shape.points[(i + 1) % n], inner[(i + 1) % n]));
        colors.push_back(line);
        tris.push_back(Clockwise(shape.points[i], inner[(i + 1) % n], inner[i]));
        colors.push_back(line);
      }
    }
    AppendCut(tris, colors, pieces, out);
  }
  // Nothing came out, for example with a fully transparent fill and no ring, or when the cut
  // missed the shape.
  if (out.indices.size() == firstIndex) return false;
  // Cutting happened in the unturned rectangle, so the fill edge turns and mirrors with the
  // sprite. Starting at firstVertex leaves earlier items in the batch where they are.
  ApplyItemTransform(item, out, firstVertex);
  return true;
}

bool AppendPolyline(const DrawItem& item, Geometry& out) {
  // Drop repeated points: they have no direction.
  std::vector<size_t> keep;
  // Stores positions in the item's list rather than points, so that widths and colours can still
  // be looked up for the survivors. The limit is on the squared distance, so points within 0.001
  // px count as repeated.
  for (size_t i = 0; i < item.points.size(); ++i)
    if (keep.empty() || (item.points[i] - item.points[keep.back()]).SqrMagnitude() > 1e-6f) keep.push_back(i);
  bool loop = item.loop;
  // A loop whose last point repeats the first would get a closing segment of no length, so the
  // repeat is dropped.
  if (loop && keep.size() > 2 && (item.points[keep.front()] - item.points[keep.back()]).SqrMagnitude() <= 1e-6f) keep.pop_back();
  const size_t n = keep.size();
  if (n < 2) return false;
  // Two points cannot enclose anything; as a loop the line would be painted there and back,
  // doubling translucent colours.
  if (n < 3) loop = false;
  // Points past the end of widths are 1 px wide, and those past the end of colors are white before
  // the item's colour is applied.
  auto width = [&](size_t i) { return i < item.widths.size() ? item.widths[i] : 1.0f; };
  auto color = [&](size_t i) { return ToBytes(Multiply(i < item.colors.size() ? item.colors[i] : Color::White(), item.color)); };
  const int first = static_cast<int>(out.positions.size());
  for (size_t k = 0; k < n; ++k) {
    const Vector2 p = item.points[keep[k]];
    const bool hasPrev = loop || k > 0;
    const bool hasNext = loop || k + 1 < n;
    const Vector2 prev = item.points[keep[(k + n - 1) % n]];
    const Vector2 next = item.points[keep[(k + 1) % n]];
    // An open end borrows the direction of its one segment for both normals, which gives a square
    // cut. The wrapped neighbour computed above is not used in that case.
    Vector2 n1 = hasPrev ? (p - prev).Normalized() : (next - p).Normalized();
    Vector2 n2 = hasNext ? (next - p).Normalized() : n1;
    n1 = {-n1.y, n1.x};
    n2 = {-n2.y, n2.x};
    Vector2 m = (n1 + n2).Normalized();
    // When the line doubles back on itself the normals cancel, and the incoming one is used alone.
    if (m.SqrMagnitude() == 0.0f) m = n1;
    const float d = Vector2::Dot(m, n1);
    const float half = width(keep[k]) * 0.5f;
    const float len = d > 0.5f ? half / d : half * 2.0f;  // miter, limited at sharp turns
    const ColorBytes c = color(keep[k]);
    out.AddVertex(p + m * len, c);
    out.AddVertex(p - m * len, c);
  }
  // A loop has one segment more than an open line, joining the last point to the first through the
  // modulo below. With 4 points that is 4 instead of 3.
  const size_t segments = loop ? n : n - 1;
  for (size_t k = 0; k < segments; ++k) {
    const int a = first + static_cast<int>(2 * k);
    const int b = first + static_cast<int>(2 * ((k + 1) % n));
    out.indices.insert(out.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
  }
  return true;
}

bool AppendTriangles(const DrawItem& item, Geometry& out) {
  // Rounds down to whole triangles, so 8 points draw 2 and the last two points are ignored.
  const size_t n = item.points.size() / 3 * 3;
  if (n == 0) return false;
  // Colours per point apply when there is exactly one for each point; any other count falls back
  // to the item's flat colour.
  const bool perPoint = item.colors.size() == item.points.size();
  const ColorBytes flat = ToBytes(item.color);
  const int first = static_cast<int>(out.positions.size());
  for (size_t i = 0; i < n; ++i) {
    out.AddVertex(item.points[i], perPoint ? ToBytes(Multiply(item.colors[i], item.color)) : flat);
    out.indices.push_back(first + static_cast<int>(i));
  }
  return true;
}

void ApplyItemTransform(const DrawItem& item, Geometry& out, size_t firstVertex) {
  const Rect r = item.rect;
  // Twice the rectangle's centre, so that subtracting a coordinate mirrors it. With x = 10 and
  // width 20 this is 40, and the edges 10 and 30 trade places.
  const float cx2 = 2.0f * r.x + r.width, cy2 = 2.0f * r.y + r.height;
  const bool turn = item.rotationDeg != 0.0f;
  const float c = turn ? std::cos(item.rotationDeg * mathf::kDeg2Rad) : 1.0f;
  const float s = turn ? std::sin(item.rotationDeg * mathf::kDeg2Rad) : 0.0f;
  for (size_t i = firstVertex; i < out.positions.size(); ++i) {
    Vector2& p = out.positions[i];
    // Mirroring comes before turning: it works about the centre of the unturned rectangle, while
    // the turn is about the item's pivot. With y down, positive degrees turn clockwise on screen.
    if (item.flipX) p.x = cx2 - p.x;
    if (item.flipY) p.y = cy2 - p.y;
    if (turn) {
      const Vector2 d = p - item.pivot;
      p = {item.pivot.x + d.x * c - d.y * s, item.pivot.y + d.x * s + d.y * c};
    }
  }
}

}  // namespace engine::render
