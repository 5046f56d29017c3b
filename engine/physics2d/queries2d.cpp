// Queries: segment casts, point queries and circle overlaps, triggers included unless filtered.
#include <algorithm>
#include <cmath>

#include "engine/physics2d/world2d_impl.h"

namespace engine::physics2d {
namespace {

// Below this length a cast has no direction: it is a point query.
constexpr float kPointCastLength = 1e-6f;

struct Gather : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

struct RayHit {
  b2Fixture* fixture;
  b2Vec2 point, normal;
  float fraction;
};

struct GatherRay : b2RayCastCallback {
  std::vector<RayHit> hits;
  // Returning the hit's own fraction would shorten the ray there, and a hit later refused by the
  // filter would hide an acceptable one behind it.
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    hits.push_back({f, point, normal, fraction});
    return 1.0f;  // all of them: the nearest accepted one is chosen afterwards
  }
};

}  // namespace

bool PhysicsWorld2D::Impl::Accepts(FixtureId id, const QueryFilter& filter) const {
  const FixtureRecord* f = fixtures.Get(id);
  if (!f || !FixtureLive(*f)) return false;
  if ((filter.layerMask & LayerBit(LayerOf(*f))) == 0) return false;
  if (!filter.includeTriggers && f->fixture->IsSensor()) return false;
  // The caller's test runs last, so it sees only live fixtures that passed the layer and trigger
  // checks.
  return !filter.accept || filter.accept(id);
}

// The small box only gathers candidates; TestPoint decides. Box2D's edges and chains contain no
// point, so they are never hit here.
std::optional<CastHit2D> PhysicsWorld2D::PointQuery(Vector2 point, const QueryFilter& filter) const {
  if (!Finite(point)) return std::nullopt;
  Gather g;
  b2AABB box;
  box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
  impl_->world.QueryAABB(&g, box);
  const FixtureRecord* best = nullptr;
  FixtureId bestId;
  for (b2Fixture* f : g.found) {
    const FixtureId id = impl_->IdOf(f);
    const FixtureRecord* rec = impl_->fixtures.Get(id);
    if (!rec || !f->TestPoint(ToB2(point)) || !impl_->Accepts(id, filter)) continue;
    // The order of the candidates depends on Box2D's tree, so the lowest serial is picked to get
    // the earliest-made fixture.
    if (!best || rec->serial < best->serial) {
      best = rec;
      bestId = id;
    }
  }
  if (!best) return std::nullopt;
  CastHit2D hit;
  hit.fixture = bestId;
  hit.body = best->body;
  hit.object = impl_->ObjectOf(*best);
  // Normal, fraction and distance keep their zero defaults, which SegmentCast relies on for a hit
  // at its start.
  hit.point = point;
  return hit;
}

std::optional<CastHit2D> PhysicsWorld2D::SegmentCast(Vector2 from, Vector2 to, const QueryFilter& filter) const {
  if (!Finite(from) || !Finite(to)) return std::nullopt;
  const Vector2 delta = to - from;
  const float length = delta.Magnitude();
  // This also keeps the division by length below from dividing by zero.
  if (length < kPointCastLength) return PointQuery(from, filter);
  // Starting inside a collider hits it at once, facing back along the cast.
  if (auto inside = PointQuery(from, filter)) {
    // A cast from (0, 0) to (3, 4) has length 5 and gets the normal (-0.6, -0.8).
    inside->normal = delta / -length;
    return inside;
  }
  // Box2D's ray cast reports no hit on a circle or polygon that holds the start point, so the
  // point query above has to come first.
  GatherRay ray;
  impl_->world.RayCast(&ray, ToB2(from), ToB2(to));
  const RayHit* best = nullptr;
  const FixtureRecord* bestRec = nullptr;
  FixtureId bestId;
  for (const RayHit& h : ray.hits) {
    const FixtureId id = impl_->IdOf(h.fixture);
    const FixtureRecord* rec = impl_->fixtures.Get(id);
    if (!rec || !impl_->Accepts(id, filter)) continue;
    if (!best || h.fraction < best->fraction || (h.fraction == best->fraction && rec->serial < bestRec->serial)) {
      best = &h;
      bestRec = rec;
      bestId = id;
    }
  }
  if (!best) return std::nullopt;
  CastHit2D hit;
  hit.fixture = bestId;
  hit.body = bestRec->body;
  hit.object = impl_->ObjectOf(*bestRec);
  hit.point = FromB2(best->point);
  hit.normal = FromB2(best->normal);
  hit.fraction = best->fraction;
  // With a length of 8 and a fraction of 0.25 the distance is 2.
  hit.distance = best->fraction * length;
  return hit;
}

std::vector<FixtureId> PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, const QueryFilter& filter) const {
  std::vector<FixtureId> out;
  // The form !(radius > 0) refuses NaN along with zero and negative radii.
  if (!Finite(center) || !(radius > 0.0f) || !std::isfinite(radius)) return out;
  Gather g;
  b2AABB box;
  // The box reaches past the circle at its corners, so b2TestOverlap below checks the shapes
  // themselves.
  box.lowerBound = ToB2(center) - b2Vec2(radius, radius);
  box.upperBound = ToB2(center) + b2Vec2(radius, radius);
  impl_->world.QueryAABB(&g, box);
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at;
  // The circle's own centre stays at zero and the transform moves it into place.
  at.Set(ToB2(center), 0.0f);
  std::vector<std::pair<uint64_t, FixtureId>> found;
  for (b2Fixture* f : g.found) {
    const FixtureId id = impl_->IdOf(f);
    const FixtureRecord* rec = impl_->fixtures.Get(id);
    if (!rec || !impl_->Accepts(id, filter)) continue;
    const b2Shape* s = f->GetShape();
    bool touches = false;
    for (int32 i = 0; i < s->GetChildCount() && !touches; ++i)
      touches = b2TestOverlap(&circle, 0, s, i, at, f->GetBody()->GetTransform());
    if (touches) found.emplace_back(rec->serial, id);
  }
  // Slots are reused, so serials and not ids tell which fixture was made first.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [serial, id] : found) out.push_back(id);
  return out;
}

}  // namespace engine::physics2d
