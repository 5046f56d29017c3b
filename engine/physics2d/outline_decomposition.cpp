// Convex pieces that Box2D takes as given. Box2D welds corners closer than half its slop, wraps
// the rest in a hull and asserts (or, without assertions, puts a 2 x 2 box in its place) when
// fewer than three corners or no area are left; with corners far apart next to corners close
// together, rounding can make its gift wrap go round more than eight times, which asserts too.
// So a piece here keeps a margin on each of those (corners at least kMinEdge apart, every pair,
// every corner turning by more than a sliver, an area well above Box2D's epsilon), and then runs
// Box2D's own welding, wrap and area sums on it, in the same float steps, to see them agree.
#include <algorithm>
#include <cmath>

#include "engine/physics2d/physics2d.h"

namespace engine::physics2d {
namespace {

constexpr float kMinEdge = 0.01f;          // twice Box2D's linear slop
constexpr float kMinArea = 1e-4f;          // Box2D asserts above 1.2e-7
constexpr float kMinTurnSine = 1e-3f;      // a corner straighter than this is dropped
constexpr float kMaxCoordinate = 1e4f;     // far beyond any level; the mass sums stay meaningful
constexpr size_t kMaxCorners = 8;          // Box2D's polygon limit

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Usable(Vector2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= kMaxCoordinate &&
         std::fabs(p.y) <= kMaxCoordinate;
}

// Andrew's monotone chain, counter-clockwise, collinear points left out.
std::vector<Vector2> Hull(std::vector<Vector2> pts) {
  std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  std::vector<Vector2> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
    hull[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0.0f) --k;
    hull[k++] = pts[i - 1];
  }
  hull.resize(k - 1);
  return hull;
}

float Area(const std::vector<Vector2>& poly) {
  float twice = 0.0f;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vector2 a = poly[i];
    const Vector2 b = poly[(i + 1) % poly.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return 0.5f * twice;
}

float B2Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Box2D's b2PolygonShape::Set and ComputeMass as they decide, step for step: the corners in the
// order Box2D keeps them, or nothing where it would assert (or weld, or drop a corner).
std::optional<std::vector<Vector2>> AsBox2DTakesIt(const std::vector<Vector2>& ps) {
  constexpr float kWeld = 0.5f * 0.005f;  // half of b2_linearSlop
  constexpr float kEpsilon = 1.1920929e-07f;
  const int n = static_cast<int>(ps.size());
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < i; ++j)
      if ((ps[i] - ps[j]).SqrMagnitude() < kWeld * kWeld) return std::nullopt;
  int i0 = 0;
  float x0 = ps[0].x;
  for (int i = 1; i < n; ++i) {
    const float x = ps[i].x;
    if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
      i0 = i;
      x0 = x;
    }
  }
  int hull[kMaxCorners];
  int m = 0;
  for (int ih = i0;;) {
    if (m >= static_cast<int>(kMaxCorners)) return std::nullopt;  // Box2D asserts here
    hull[m] = ih;
    int ie = 0;
    for (int j = 1; j < n; ++j) {
      if (ie == ih) {
        ie = j;
        continue;
      }
      const Vector2 r = ps[ie] - ps[hull[m]];
      const Vector2 v = ps[j] - ps[hull[m]];
      const float c = B2Cross(r, v);
      if (c < 0.0f) ie = j;
      if (c == 0.0f && v.SqrMagnitude() > r.SqrMagnitude()) ie = j;
    }
    ++m;
    ih = ie;
    if (ie == i0) break;
  }
  if (m != n) return std::nullopt;
  std::vector<Vector2> out(static_cast<size_t>(m));
  for (int i = 0; i < m; ++i) out[static_cast<size_t>(i)] = ps[static_cast<size_t>(hull[i])];
  float area = 0.0f;
  for (int i = 0; i < m; ++i) {
    const Vector2 edge = out[static_cast<size_t>((i + 1) % m)] - out[static_cast<size_t>(i)];
    if (!(edge.SqrMagnitude() > kEpsilon * kEpsilon)) return std::nullopt;
    const Vector2 e1 = out[static_cast<size_t>(i)] - out[0];
    const Vector2 e2 = (i + 1 < m ? out[static_cast<size_t>(i + 1)] : out[0]) - out[0];
    area += 0.5f * B2Cross(e1, e2);
  }
  if (!(area > kEpsilon)) return std::nullopt;
  return out;
}

}  // namespace

std::optional<PolygonShape> MakeConvexPiece(std::span<const Vector2> points) {
  std::vector<Vector2> kept;
  for (Vector2 p : points) {
    if (!Usable(p)) return std::nullopt;
    const bool near = std::any_of(kept.begin(), kept.end(),
                                  [&](Vector2 q) { return (p - q).SqrMagnitude() < kMinEdge * kMinEdge; });
    if (!near) kept.push_back(p);
  }
  std::vector<Vector2> hull = Hull(std::move(kept));
  // Drop nearly straight corners until every one turns clearly (each drop can straighten a
  // neighbour, so go round again; at most one pass per corner).
  for (bool dropped = true; dropped && hull.size() >= 3;) {
    dropped = false;
    for (size_t i = 0; i < hull.size() && hull.size() >= 3; ++i) {
      const Vector2 prev = hull[(i + hull.size() - 1) % hull.size()];
      const Vector2 next = hull[(i + 1) % hull.size()];
      const float lengths = (hull[i] - prev).Magnitude() * (next - hull[i]).Magnitude();
      if (Cross(prev, hull[i], next) <= kMinTurnSine * lengths) {
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
        break;
      }
    }
  }
  if (hull.size() < 3 || hull.size() > kMaxCorners) return std::nullopt;
  for (size_t i = 0; i < hull.size(); ++i)
    for (size_t j = i + 1; j < hull.size(); ++j)
      if ((hull[i] - hull[j]).SqrMagnitude() < kMinEdge * kMinEdge) return std::nullopt;
  if (!(Area(hull) >= kMinArea)) return std::nullopt;
  auto taken = AsBox2DTakesIt(hull);
  if (!taken) return std::nullopt;
  return PolygonShape{std::move(*taken)};
}

std::vector<PolygonShape> DecomposeBandOutline(std::span<const Vector2> outline) {
  std::vector<PolygonShape> pieces;
  const size_t n = outline.size();
  if (n < 4 || n % 2 != 0) return pieces;
  const size_t m = n / 2;
  // Cross-section i joins outline[m-1-i] (one side) and outline[m+i] (the other).
  for (size_t i = 0; i + 1 < m; ++i) {
    const Vector2 quad[4] = {outline[m - 1 - i], outline[m - 2 - i], outline[m + i + 1], outline[m + i]};
    if (auto piece = MakeConvexPiece(quad)) pieces.push_back(std::move(*piece));
  }
  return pieces;
}

}  // namespace engine::physics2d
