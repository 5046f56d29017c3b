// Contacts: the layer filter Box2D asks, the queue its step fills, our own sensor pass for pairs
// with no dynamic body, and the delivery to the objects' listeners after the step.
#include <set>
#include <string>

#include "engine/core/notify_listeners.h"
#include "engine/core/scene.h"
#include "engine/physics2d/world2d_impl.h"

namespace engine::physics2d {

FixtureId PhysicsWorld2D::Impl::IdOf(const b2Fixture* f) const {
  return fixtures.IdAt(static_cast<uint32_t>(const_cast<b2Fixture*>(f)->GetUserData().pointer));
}

GameObject* PhysicsWorld2D::Impl::ObjectOf(const FixtureRecord& f) const {
  // hasObject outlives the object: once a named object is destroyed this gives null and does not
  // fall back to the body's object.
  if (f.hasObject) return f.object.Get();
  const BodyRecord* b = bodies.Get(f.body);
  return b ? b->object.Get() : nullptr;
}

bool PhysicsWorld2D::Impl::BodyLive(const BodyRecord& b) const {
  if (!b.enabled) return false;
  if (!b.hasObject) return true;
  const GameObject* go = b.object.Get();
  return go && go->activeInHierarchy();
}

bool PhysicsWorld2D::Impl::FixtureLive(const FixtureRecord& f) const {
  if (!f.enabled) return false;
  if (f.hasObject) {
    const GameObject* go = f.object.Get();
    if (!go || !go->activeInHierarchy()) return false;
  }
  const BodyRecord* b = bodies.Get(f.body);
  return b && BodyLive(*b);
}

// Gives -1 when the owning object is gone, which LayersCollide refuses as no valid layer; ownLayer
// counts only when neither the fixture nor its body names an object.
int PhysicsWorld2D::Impl::LayerOf(const FixtureRecord& f) const {
  const GameObject* go = ObjectOf(f);
  const bool owned = f.hasObject || (bodies.Get(f.body) && bodies.Get(f.body)->hasObject);
  if (!owned) return f.ownLayer;
  return go ? go->layer() : -1;
}

bool PhysicsWorld2D::Impl::LayersCollide(int a, int b) const {
  // Only row a is read, so the answer relies on the matrix being symmetric: layers 3 and 5 collide
  // when matrix[3] has bit 5 set.
  return IsValidLayer(a) && IsValidLayer(b) && (matrix[a] & LayerBit(b)) != 0;
}

// Box2D asks this when a pair's bounds first meet and again for contacts flagged for filtering, so
// a change of layer or liveness reaches an existing contact only once its fixture is refiltered.
bool PhysicsWorld2D::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const FixtureRecord* a = fixtures.Get(IdOf(fa));
  const FixtureRecord* b = fixtures.Get(IdOf(fb));
  return a && b && FixtureLive(*a) && FixtureLive(*b) && LayersCollide(LayerOf(*a), LayerOf(*b));
}

void PhysicsWorld2D::Impl::Queue(Kind kind, b2Contact* contact) {
  const FixtureId a = IdOf(contact->GetFixtureA());
  const FixtureId b = IdOf(contact->GetFixtureB());
  if (!a || !b) return;
  // The earlier-made fixture is side a, whatever order Box2D chose.
  const bool swap = fixtures.Get(a)->serial > fixtures.Get(b)->serial;
  Queued q{kind, swap ? b : a, swap ? a : b, {}, {}};
  if (kind == Kind::CollisionBegin || kind == Kind::CollisionEnd) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Without manifold points GetWorldManifold leaves wm unfilled, as when the shapes have just
    // parted; point and normal then keep their initial values.
    if (contact->GetManifold()->pointCount > 0) {
      q.point = FromB2(wm.points[0]);
      // Box2D's normal points from its fixture A to its fixture B; negating it on a swap keeps it
      // pointing from side a to side b.
      q.normal = swap ? -FromB2(wm.normal) : FromB2(wm.normal);
    }
  }
  queued.push_back(q);
}

void PhysicsWorld2D::Impl::BeginContact(b2Contact* c) {
  const bool sensor = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
  Queue(sensor ? Kind::TriggerBegin : Kind::CollisionBegin, c);
}

void PhysicsWorld2D::Impl::EndContact(b2Contact* c) {
  const bool sensor = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
  Queue(sensor ? Kind::TriggerEnd : Kind::CollisionEnd, c);
}

namespace {

bool Overlap(const b2Fixture* a, const b2Fixture* b) {
  const b2Shape* sa = a->GetShape();
  const b2Shape* sb = b->GetShape();
  const b2Transform& xa = a->GetBody()->GetTransform();
  const b2Transform& xb = b->GetBody()->GetTransform();
  for (int32 i = 0; i < sa->GetChildCount(); ++i)
    for (int32 j = 0; j < sb->GetChildCount(); ++j)
      if (b2TestOverlap(sa, i, sb, j, xa, xb)) return true;
  return false;
}

b2AABB WorldBounds(const b2Fixture* f) {
  const b2Shape* s = f->GetShape();
  const b2Transform& xf = f->GetBody()->GetTransform();
  b2AABB box;
  s->ComputeAABB(&box, xf, 0);
  for (int32 i = 1; i < s->GetChildCount(); ++i) {
    b2AABB child;
    s->ComputeAABB(&child, xf, i);
    box.Combine(child);
  }
  return box;
}

struct Collect : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

}  // namespace

// Rebuilds the full set of touching pairs and compares it with the last one, kept in sensorPairs:
// a pair only in the old set has ended, a pair only in the new one has begun.
void PhysicsWorld2D::Impl::SensorPass() {
  using Key = std::pair<uint64_t, uint64_t>;
  std::map<Key, std::pair<FixtureId, FixtureId>> touching;
  for (FixtureId tid : fixtures.Ids()) {
    const FixtureRecord& t = *fixtures.Get(tid);
    if (!t.fixture->IsSensor() || !FixtureLive(t)) continue;
    const b2Body* tb = t.fixture->GetBody();
    if (tb->GetType() == b2_dynamicBody) continue;  // Box2D reports these itself
    Collect query;
    // The query compares Box2D's enlarged tree boxes, so it can return fixtures that do not touch;
    // Overlap settles it on the real shapes.
    world.QueryAABB(&query, WorldBounds(t.fixture));
    for (b2Fixture* of : query.found) {
      const FixtureId oid = IdOf(of);
      const FixtureRecord* o = fixtures.Get(oid);
      if (!o || oid == tid) continue;
      const b2Body* ob = of->GetBody();
      if (ob == tb || ob->GetType() == b2_dynamicBody) continue;
      if (tb->GetType() == b2_staticBody && ob->GetType() == b2_staticBody) continue;
      if (!FixtureLive(*o) || !LayersCollide(LayerOf(t), LayerOf(*o))) continue;
      if (!Overlap(t.fixture, of)) continue;
      const bool tFirst = t.serial < o->serial;
      // The lower serial comes first, so serials 7 and 4 give {4, 7} from either side; two
      // triggers that find each other, or a chain reported once per edge, leave one entry.
      const Key key = tFirst ? Key{t.serial, o->serial} : Key{o->serial, t.serial};
      touching.emplace(key, tFirst ? std::pair{tid, oid} : std::pair{oid, tid});
    }
  }
  // A pair also ends here when a fixture was hidden or destroyed, but Deliver drops the event
  // while that fixture is out, so no exit is heard.
  for (const auto& [key, pair] : sensorPairs)
    if (!touching.count(key)) queued.push_back({Kind::TriggerEnd, pair.first, pair.second, {}, {}});
  for (const auto& [key, pair] : touching)
    if (!sensorPairs.count(key)) queued.push_back({Kind::TriggerBegin, pair.first, pair.second, {}, {}});
  sensorPairs = std::move(touching);
}

void PhysicsWorld2D::Impl::Deliver() {
  std::vector<Queued> events;
  // Taking the queue first lets listeners change the world: contacts they cause to be queued wait
  // for the next delivery instead of growing the vector being walked.
  events.swap(queued);
  for (const Queued& q : events) {
    auto valid = [&] {
      const FixtureRecord* a = fixtures.Get(q.a);
      const FixtureRecord* b = fixtures.Get(q.b);
      return a && b && FixtureLive(*a) && FixtureLive(*b);
    };
    if (!valid()) continue;
    const bool trigger = q.kind == Kind::TriggerBegin || q.kind == Kind::TriggerEnd;
    const bool begin = q.kind == Kind::TriggerBegin || q.kind == Kind::CollisionBegin;
    const char* name = trigger ? (begin ? "OnTriggerEnter2D" : "OnTriggerExit2D")
                               : (begin ? "OnCollisionEnter2D" : "OnCollisionExit2D");
    // Each side: the listeners on its fixture's object, then on its body's object when another.
    for (int side = 0; side < 2; ++side) {
      // Side 0's listeners may have destroyed or hidden either fixture, so the records are checked
      // and looked up afresh for side 1.
      if (!valid()) break;
      const FixtureId selfId = side == 0 ? q.a : q.b;
      const FixtureId otherId = side == 0 ? q.b : q.a;
      const FixtureRecord& self = *fixtures.Get(selfId);
      const FixtureRecord& other = *fixtures.Get(otherId);
      Contact2D contact;
      contact.self = selfId;
      contact.other = otherId;
      contact.selfBody = self.body;
      contact.otherBody = other.body;
      contact.otherObject = ObjectOf(other);
      if (contact.otherObject) {
        contact.otherTag = contact.otherObject->tag();
        contact.otherName = contact.otherObject->name();
      }
      if (trigger) {
        contact.point = FromB2(WorldBounds(other.fixture).GetCenter());
      } else {
        contact.point = q.point;
        // q.normal runs from a to b, so with (1, 0) side a hears (-1, 0) and side b hears (1, 0),
        // each pointing from the other towards itself.
        contact.normal = side == 0 ? -q.normal : q.normal;
      }
      // Held as refs, because a listener on the first object may destroy the second; Get then
      // gives null and that object is skipped.
      std::vector<Ref<GameObject>> hearers;
      if (GameObject* own = ObjectOf(self)) hearers.push_back(own->ref());
      if (const BodyRecord* b = bodies.Get(self.body))
        if (GameObject* bo = b->object.Get(); bo && (hearers.empty() || hearers[0].Get() != bo))
          hearers.push_back(bo->ref());
      for (const Ref<GameObject>& h : hearers) {
        GameObject* go = h.Get();
        if (!go) continue;
        if (trigger)
          NotifyListeners<TriggerListener2D>(*go, name, valid, [&](TriggerListener2D& l) {
            begin ? l.OnTriggerEnter2D(contact) : l.OnTriggerExit2D(contact);
          });
        else
          NotifyListeners<CollisionListener2D>(*go, name, valid, [&](CollisionListener2D& l) {
            begin ? l.OnCollisionEnter2D(contact) : l.OnCollisionExit2D(contact);
          });
      }
    }
  }
}

}  // namespace engine::physics2d
