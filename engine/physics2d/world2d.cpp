// Bodies, fixtures and joints of the 2D world, and its step.
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/world2d_impl.h"

namespace engine::physics2d {
namespace {

// Callers work in degrees and Box2D in radians, so angles are converted where they cross between
// the two, in both directions.
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
// Consecutive chain points closer than this are one point (Box2D asserts on its slop).
constexpr float kMinChainEdge = 2.0f * b2_linearSlop;
// Circles below this are refused by CreateFixture: a radius of 0.004 fails, exactly 0.005 passes.
constexpr float kMinRadius = 0.005f;

// Static leaves the switch by break, so a value outside the enum also ends up as a static body
// instead of running off the end of the function.
b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Static: break;
  }
  return b2_staticBody;
}

// The points of a chain or edge with neighbours closer than Box2D's slop welded.
std::vector<b2Vec2> WeldChain(const std::vector<Vector2>& points, bool loop) {
  std::vector<b2Vec2> out;
  for (Vector2 p : points) {
    // One point that is not finite empties the whole result, which the caller's point count then
    // refuses.
    if (!Finite(p)) return {};
    // The distance is taken to the last point kept, not the last one read. With Box2D's default
    // slop of 0.005 the limit is 0.01: of x = 0, 0.006 and 0.012, the second is dropped and the
    // third stays, being 0.012 from the first.
    if (!out.empty() && (FromB2(out.back()) - p).Magnitude() < kMinChainEdge) continue;
    // The full name is needed because the body type overload above hides the vector one inside the
    // unnamed namespace.
    out.push_back(engine::physics2d::ToB2(p));
  }
  // Box2D joins the last point of a loop to the first by itself, so a repeated closing point would
  // make an edge of no length. At least one point is left for the caller to count.
  if (loop)
    while (out.size() > 1 && (FromB2(out.back()) - FromB2(out.front())).Magnitude() < kMinChainEdge) out.pop_back();
  return out;
}

void Refused(const char* what) { LogError(std::string("Physics 2D: refused a degenerate ") + what + " collider"); }

}  // namespace

// Box2D keeps the address of this object as its filter and listener, so an Impl must stay where it
// was built; the owner holds it through a unique_ptr for that.
PhysicsWorld2D::Impl::Impl(Engine& e) : engine(e), world(b2Vec2(0.0f, -9.81f)) {
  matrix.fill(kAllLayers);
  world.SetContactFilter(this);
  world.SetContactListener(this);
}

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
// Defaulted here and not in the class, because unique_ptr needs the complete Impl to delete it.
PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::SetGravity(Vector2 g) { impl_->world.SetGravity(ToB2(g)); }
Vector2 PhysicsWorld2D::gravity() const { return FromB2(impl_->world.GetGravity()); }

// Both directions are written so that the matrix stays symmetric: for layers 2 and 5, row 2
// changes bit 5 and row 5 changes bit 2. An invalid layer changes nothing.
void PhysicsWorld2D::SetLayerCollision(int a, int b, bool collide) {
  if (!IsValidLayer(a) || !IsValidLayer(b)) return;
  auto set = [&](int x, int y) {
    if (collide)
      impl_->matrix[x] |= LayerBit(y);
    else
      impl_->matrix[x] &= ~LayerBit(y);
  };
  set(a, b);
  set(b, a);
  // Box2D remembers its filtering for pairs that already exist; without this, fixtures already in
  // contact would go on as before the change.
  for (FixtureId id : impl_->fixtures.Ids()) impl_->fixtures.Get(id)->fixture->Refilter();
}

bool PhysicsWorld2D::GetLayerCollision(int a, int b) const { return impl_->LayersCollide(a, b); }

// ---- bodies ---------------------------------------------------------------------------------

BodyId PhysicsWorld2D::CreateBody(const BodyDef& def) {
  b2BodyDef bd;
  bd.type = ToB2(def.type);
  // Box2D asserts that a new body's position and angle are valid numbers, so bad ones fall back to
  // the origin and to no rotation.
  bd.position = ToB2(Finite(def.position) ? def.position : Vector2{});
  bd.angle = std::isfinite(def.angleDegrees) ? def.angleDegrees * kDegToRad : 0.0f;
  bd.linearVelocity = ToB2(def.linearVelocity);
  bd.angularVelocity = def.angularVelocityDegrees * kDegToRad;
  bd.gravityScale = def.gravityScale;
  bd.linearDamping = def.linearDamping;
  bd.angularDamping = def.angularDamping;
  bd.fixedRotation = def.fixedRotation;
  bd.bullet = def.bullet;
  BodyRecord rec;
  rec.object = def.object;
  // Remembers that an object was given. Later an empty reference together with this flag means the
  // object was destroyed, while a body made without one lives on.
  rec.hasObject = static_cast<bool>(def.object);
  rec.enabled = def.enabled;
  rec.body = impl_->world.CreateBody(&bd);
  const BodyId id = impl_->bodies.Add(std::move(rec));
  // Looked up after Add, since a growing table moves its records. For the same reason a record
  // pointer must not be held across another Add to the same table.
  BodyRecord& stored = *impl_->bodies.Get(id);
  // Only the slot index is stored in Box2D; IdAt turns it back into a full id using the slot's
  // current generation.
  stored.body->GetUserData().pointer = id.index;
  stored.body->SetEnabled(impl_->BodyLive(stored));
  return id;
}

// Takes a body out of Box2D and out of the tables together with its fixtures and joints. The
// body's own record goes last because b points into it until then. An id that is already dead is
// ignored.
void PhysicsWorld2D::Impl::ReleaseBody(BodyId id) {
  BodyRecord* b = bodies.Get(id);
  if (!b) return;
  for (JointId j : b->joints) {
    JointRecord* jr = joints.Get(j);
    if (!jr) continue;
    // Box2D destroys the joint with the body; the other body forgets it here.
    const BodyId other = jr->bodyA == id ? jr->bodyB : jr->bodyA;
    // The two bodies of a joint are different, as CreateRevoluteJoint refuses a joint from a body
    // to itself, so this erase does not touch the list being looped over.
    if (BodyRecord* o = bodies.Get(other)) std::erase(o->joints, j);
    joints.Remove(j);
  }
  // Only the records are removed here, since DestroyBody frees the Box2D fixtures. Box2D reports
  // the end of touching contacts from inside that call, when these records are already gone.
  for (FixtureId f : b->fixtures) fixtures.Remove(f);
  world.DestroyBody(b->body);
  bodies.Remove(id);
}

void PhysicsWorld2D::DestroyBody(BodyId body) { impl_->ReleaseBody(body); }
bool PhysicsWorld2D::IsValid(BodyId body) const { return impl_->bodies.Get(body) != nullptr; }

// A dead id reads as Static, so the answer alone does not show that the body exists.
BodyType PhysicsWorld2D::GetType(BodyId id) const {
  const BodyRecord* b = impl_->bodies.Get(id);
  if (!b) return BodyType::Static;
  switch (b->body->GetType()) {
    case b2_kinematicBody: return BodyType::Kinematic;
    case b2_dynamicBody: return BodyType::Dynamic;
    default: return BodyType::Static;
  }
}

void PhysicsWorld2D::SetType(BodyId id, BodyType type) {
  if (BodyRecord* b = impl_->bodies.Get(id)) {
    b->body->SetType(ToB2(type));
    b->body->SetAwake(true);
  }
}

// A dead id gives the origin, the same as a body lying there; IsValid tells them apart.
Vector2 PhysicsWorld2D::GetPosition(BodyId id) const {
  const BodyRecord* b = impl_->bodies.Get(id);
  return b ? FromB2(b->body->GetPosition()) : Vector2{};
}

// The angle is not wrapped to one turn: a body that has spun twice from zero reads 720, not 0.
float PhysicsWorld2D::GetAngleDegrees(BodyId id) const {
  const BodyRecord* b = impl_->bodies.Get(id);
  return b ? b->body->GetAngle() * kRadToDeg : 0.0f;
}

// Sets the pose directly and drops all motion, so the body does not carry its old speed to the new
// place. If any number is not finite, nothing changes.
void PhysicsWorld2D::Teleport(BodyId id, Vector2 position, float angleDegrees) {
  BodyRecord* b = impl_->bodies.Get(id);
  if (!b || !Finite(position) || !std::isfinite(angleDegrees)) return;
  b->body->SetTransform(ToB2(position), angleDegrees * kDegToRad);
  b->body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
  b->body->SetAngularVelocity(0.0f);
  b->body->SetAwake(true);
  // Written now and not left to the step, because WritePoses passes over static, disabled and
  // sleeping bodies.
  impl_->WritePose(*b);
}

Vector2 PhysicsWorld2D::GetLinearVelocity(BodyId id) const {
  const BodyRecord* b = impl_->bodies.Get(id);
  return b ? FromB2(b->body->GetLinearVelocity()) : Vector2{};
}

void PhysicsWorld2D::SetLinearVelocity(BodyId id, Vector2 v) {
  // A velocity that is not finite is dropped and the old one stays; inside the solver it would
  // spread to the position.
  if (BodyRecord* b = impl_->bodies.Get(id); b && Finite(v)) b->body->SetLinearVelocity(ToB2(v));
}

float PhysicsWorld2D::GetAngularVelocityDegrees(BodyId id) const {
  const BodyRecord* b = impl_->bodies.Get(id);
  return b ? b->body->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void PhysicsWorld2D::SetAngularVelocityDegrees(BodyId id, float w) {
  if (BodyRecord* b = impl_->bodies.Get(id); b && std::isfinite(w)) b->body->SetAngularVelocity(w * kDegToRad);
}

float PhysicsWorld2D::GetGravityScale(BodyId id) const {
  const BodyRecord* b = impl_->bodies.Get(id);
  return b ? b->body->GetGravityScale() : 0.0f;
}

void PhysicsWorld2D::SetGravityScale(BodyId id, float scale) {
  if (BodyRecord* b = impl_->bodies.Get(id)) {
    b->body->SetGravityScale(scale);
    b->body->SetAwake(true);  // a body that hung still long enough to sleep must fall now
  }
}

void PhysicsWorld2D::SetFixedRotation(BodyId id, bool fixed) {
  if (BodyRecord* b = impl_->bodies.Get(id)) b->body->SetFixedRotation(fixed);
}

// Box2D adds forces up and clears them after the step, so a steady push has to be applied again
// for each step. Only dynamic bodies respond, and the last argument wakes a sleeping one.
void PhysicsWorld2D::ApplyForce(BodyId id, Vector2 force) {
  if (BodyRecord* b = impl_->bodies.Get(id); b && Finite(force)) b->body->ApplyForceToCenter(ToB2(force), true);
}

// The point is in world space; a force whose line misses the centre of mass also turns the body.
void PhysicsWorld2D::ApplyForceAtPoint(BodyId id, Vector2 force, Vector2 point) {
  if (BodyRecord* b = impl_->bodies.Get(id); b && Finite(force) && Finite(point))
    b->body->ApplyForce(ToB2(force), ToB2(point), true);
}

// An impulse changes the velocity at once, in proportion to the inverse mass: 6 on a mass of 2
// adds a speed of 3.
void PhysicsWorld2D::ApplyLinearImpulse(BodyId id, Vector2 impulse) {
  if (BodyRecord* b = impl_->bodies.Get(id); b && Finite(impulse))
    b->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

float PhysicsWorld2D::GetMass(BodyId id) const {
  const BodyRecord* b = impl_->bodies.Get(id);
  return b ? b->body->GetMass() : 0.0f;
}

void PhysicsWorld2D::SetBodyEnabled(BodyId id, bool enabled) {
  if (BodyRecord* b = impl_->bodies.Get(id)) {
    // The caller's flag is kept apart from Box2D's, which gets the answer of BodyLive.
    // BringInObjects works that answer out again before each step, so the two may differ.
    b->enabled = enabled;
    b->body->SetEnabled(impl_->BodyLive(*b));
  }
}

bool PhysicsWorld2D::IsBodyEnabled(BodyId id) const {
  const BodyRecord* b = impl_->bodies.Get(id);
  // This is the caller's flag, not whether Box2D is simulating the body at the moment.
  return b && b->enabled;
}

GameObject* PhysicsWorld2D::GetObject(BodyId id) const {
  const BodyRecord* b = impl_->bodies.Get(id);
  // Null stands for a dead id, a body made without an object and an object since destroyed.
  return b ? b->object.Get() : nullptr;
}

std::vector<FixtureId> PhysicsWorld2D::GetFixtures(BodyId id) const {
  const BodyRecord* b = impl_->bodies.Get(id);
  return b ? b->fixtures : std::vector<FixtureId>{};
}

size_t PhysicsWorld2D::BodyCount() const { return impl_->bodies.size(); }

// ---- fixtures -------------------------------------------------------------------------------

FixtureId PhysicsWorld2D::CreateFixture(BodyId bodyId, const FixtureDef& def) {
  BodyRecord* b = impl_->bodies.Get(bodyId);
  if (!b) return {};
  b2FixtureDef fd;
  fd.friction = def.material.friction;
  fd.restitution = def.material.restitution;
  fd.density = def.material.density;
  fd.isSensor = def.isTrigger;

  // Box2D clones the shape into the fixture, so these locals only have to last until CreateFixture
  // is called.
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2EdgeShape edge;
  b2ChainShape chain;
  if (const auto* c = std::get_if<CircleShape>(&def.shape)) {
    // Written as a negated comparison so that a NaN radius fails it too; an infinite one passes it
    // and is caught by the last test.
    if (!Finite(c->center) || !(c->radius >= kMinRadius) || !std::isfinite(c->radius)) {
      Refused("circle");
      return {};
    }
    circle.m_p = ToB2(c->center);
    circle.m_radius = c->radius;
    fd.shape = &circle;
  } else if (const auto* box = std::get_if<BoxShape>(&def.shape)) {
    const float a = box->angleDegrees * kDegToRad;
    // The half axes of the turned box. With half extents (2, 1) at 90 degrees, ax is (0, 2) and ay
    // is (-1, 0), so the long side runs along y.
    const Vector2 ax{std::cos(a) * box->halfExtents.x, std::sin(a) * box->halfExtents.x};
    const Vector2 ay{-std::sin(a) * box->halfExtents.y, std::cos(a) * box->halfExtents.y};
    const Vector2 corners[4] = {box->center - ax - ay, box->center + ax - ay, box->center + ax + ay,
                                box->center - ax + ay};
    auto piece = MakeConvexPiece(corners);
    // The corners serve only as a test: a box that does not keep four of them is too thin or too
    // small. The shape itself is built from the extents below.
    if (!piece || piece->vertices.size() != 4) {
      Refused("box");
      return {};
    }
    polygon.SetAsBox(box->halfExtents.x, box->halfExtents.y, ToB2(box->center), a);
    fd.shape = &polygon;
  } else if (const auto* poly = std::get_if<PolygonShape>(&def.shape)) {
    auto piece = MakeConvexPiece(poly->vertices);
    if (!piece) {
      Refused("polygon");
      return {};
    }
    std::vector<b2Vec2> pts;
    for (Vector2 v : piece->vertices) pts.push_back(ToB2(v));
    polygon.Set(pts.data(), static_cast<int32>(pts.size()));
    fd.shape = &polygon;
  } else if (const auto* e = std::get_if<EdgeShape>(&def.shape)) {
    if (!Finite(e->a) || !Finite(e->b) || (e->a - e->b).Magnitude() < kMinChainEdge) {
      Refused("edge");
      return {};
    }
    edge.SetTwoSided(ToB2(e->a), ToB2(e->b));
    fd.shape = &edge;
  } else if (const auto* ch = std::get_if<ChainShape>(&def.shape)) {
    std::vector<b2Vec2> pts = WeldChain(ch->points, ch->loop);
    // Counted after welding: a triangle whose fourth point repeats the first still has its three
    // and passes as a loop, while a loop left with two points is refused.
    if (pts.size() < (ch->loop ? 3u : 2u)) {
      Refused("chain");
      return {};
    }
    if (ch->loop) {
      chain.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
    } else {
      // Ghost vertices continue the end segments straight on.
      const b2Vec2 prev = pts[0] + (pts[0] - pts[1]);
      // A chain ending in (1, 0), (3, 0) gets (5, 0) as its next ghost, so a body sliding off the
      // end meets no false corner.
      const b2Vec2 next = pts.back() + (pts.back() - pts[pts.size() - 2]);
      chain.CreateChain(pts.data(), static_cast<int32>(pts.size()), prev, next);
    }
    fd.shape = &chain;
  }
  // Reached with no shape when none of the branches above matched the variant; Box2D would read
  // through the null pointer.
  if (!fd.shape) return {};

  FixtureRecord rec;
  rec.body = bodyId;
  rec.object = def.object;
  rec.hasObject = static_cast<bool>(def.object);
  rec.enabled = def.enabled;
  rec.ownLayer = def.layer;
  // Slots are reused but serials are not, so they give a lasting order of creation.
  rec.serial = impl_->nextSerial++;
  // The filter state is recorded at creation, so BringInObjects refilters the fixture only after a
  // real change. The fields above are filled first because both calls read the record.
  rec.filteredLive = impl_->FixtureLive(rec);
  rec.filteredLayer = impl_->LayerOf(rec);
  const FixtureId id = impl_->fixtures.Add(std::move(rec));
  // The record is added before the Box2D fixture exists because its slot index has to go into the
  // fixture's user data.
  fd.userData.pointer = id.index;
  FixtureRecord& stored = *impl_->fixtures.Get(id);
  stored.fixture = b->body->CreateFixture(&fd);
  b->fixtures.push_back(id);
  return id;
}

// The shape in def is ignored and replaced by each convex piece of the outline; material, layer
// and the other settings are shared. A refused piece is skipped, so the result can be shorter than
// the decomposition.
std::vector<FixtureId> PhysicsWorld2D::CreateBandFixtures(BodyId body, std::span<const Vector2> outline,
                                                          const FixtureDef& def) {
  std::vector<FixtureId> made;
  if (!IsValid(body)) return made;
  FixtureDef pieceDef = def;
  for (PolygonShape& piece : DecomposeBandOutline(outline)) {
    pieceDef.shape = std::move(piece);
    if (FixtureId id = CreateFixture(body, pieceDef)) made.push_back(id);
  }
  return made;
}

// The record is removed last, since f points into it and supplies the Box2D fixture and the body
// id.
void PhysicsWorld2D::DestroyFixture(FixtureId id) {
  FixtureRecord* f = impl_->fixtures.Get(id);
  if (!f) return;
  if (BodyRecord* b = impl_->bodies.Get(f->body)) {
    b->body->DestroyFixture(f->fixture);
    std::erase(b->fixtures, id);
  }
  impl_->fixtures.Remove(id);
}

bool PhysicsWorld2D::IsValid(FixtureId id) const { return impl_->fixtures.Get(id) != nullptr; }

BodyId PhysicsWorld2D::GetBody(FixtureId id) const {
  const FixtureRecord* f = impl_->fixtures.Get(id);
  return f ? f->body : BodyId{};
}

GameObject* PhysicsWorld2D::GetObject(FixtureId id) const {
  const FixtureRecord* f = impl_->fixtures.Get(id);
  return f ? impl_->ObjectOf(*f) : nullptr;
}

int PhysicsWorld2D::GetLayer(FixtureId id) const {
  const FixtureRecord* f = impl_->fixtures.Get(id);
  return f ? impl_->LayerOf(*f) : 0;
}

bool PhysicsWorld2D::IsTrigger(FixtureId id) const {
  const FixtureRecord* f = impl_->fixtures.Get(id);
  return f && f->fixture->IsSensor();
}

void PhysicsWorld2D::SetTrigger(FixtureId id, bool trigger) {
  if (FixtureRecord* f = impl_->fixtures.Get(id)) f->fixture->SetSensor(trigger);
}

void PhysicsWorld2D::SetMaterial(FixtureId id, const Material& m) {
  FixtureRecord* f = impl_->fixtures.Get(id);
  if (!f) return;
  f->fixture->SetFriction(m.friction);
  f->fixture->SetRestitution(m.restitution);
  // Box2D does not recompute the mass when a density changes; ResetMassData below does it from all
  // the fixtures of the body.
  f->fixture->SetDensity(m.density);
  b2Body* body = f->fixture->GetBody();
  body->ResetMassData();
  // Contacts mix the two materials when they begin; the touching ones take the new one now.
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) {
    b2Contact* c = ce->contact;
    // The list holds the contacts of the whole body, so those of its other fixtures are passed
    // over.
    if (c->GetFixtureA() != f->fixture && c->GetFixtureB() != f->fixture) continue;
    c->ResetFriction();
    c->ResetRestitution();
  }
}

void PhysicsWorld2D::SetFixtureEnabled(FixtureId id, bool enabled) {
  // Only the flag changes here. The next step compares the live state with the one last filtered
  // and refilters the fixture if they differ.
  if (FixtureRecord* f = impl_->fixtures.Get(id)) f->enabled = enabled;
}

bool PhysicsWorld2D::IsLive(FixtureId id) const {
  const FixtureRecord* f = impl_->fixtures.Get(id);
  return f && impl_->FixtureLive(*f);
}

// Boxes are stored as polygons and give their corners too; circles, edges and chains give an empty
// list, as does a dead id.
std::vector<Vector2> PhysicsWorld2D::GetWorldVertices(FixtureId id) const {
  std::vector<Vector2> out;
  const FixtureRecord* f = impl_->fixtures.Get(id);
  if (!f || f->fixture->GetType() != b2Shape::e_polygon) return out;
  const auto* poly = static_cast<const b2PolygonShape*>(f->fixture->GetShape());
  const b2Transform& xf = f->fixture->GetBody()->GetTransform();
  // The vertices are local to the body: with the body at (10, 0) turned by 90 degrees, (1, 0)
  // comes out as (10, 1).
  for (int32 i = 0; i < poly->m_count; ++i) out.push_back(FromB2(b2Mul(xf, poly->m_vertices[i])));
  return out;
}

// ---- joints ---------------------------------------------------------------------------------

JointId PhysicsWorld2D::CreateRevoluteJoint(const RevoluteJointDef& def) {
  BodyRecord* a = impl_->bodies.Get(def.bodyA);
  BodyRecord* b = impl_->bodies.Get(def.bodyB);
  // Both bodies must be alive and different; ReleaseBody relies on the second when it walks a
  // body's joints.
  if (!a || !b || a == b) return {};
  b2RevoluteJointDef jd;
  jd.bodyA = a->body;
  jd.bodyB = b->body;
  jd.localAnchorA = ToB2(def.localAnchorA);
  jd.localAnchorB = ToB2(def.localAnchorB);
  // The pose at creation counts as angle zero. With A at 30 degrees and B at 75 the reference is
  // 45, so limits of -10 and 10 allow a difference between 35 and 55.
  jd.referenceAngle = b->body->GetAngle() - a->body->GetAngle();
  jd.collideConnected = def.collideConnected;
  jd.enableLimit = def.enableLimit;
  jd.lowerAngle = def.lowerAngleDegrees * kDegToRad;
  jd.upperAngle = def.upperAngleDegrees * kDegToRad;
  jd.enableMotor = def.enableMotor;
  jd.motorSpeed = def.motorSpeedDegrees * kDegToRad;
  jd.maxMotorTorque = def.maxMotorTorque;
  JointRecord rec{impl_->world.CreateJoint(&jd), def.bodyA, def.bodyB};
  const JointId id = impl_->joints.Add(rec);
  // Listed with both bodies, so whichever is destroyed first can find the joint and clear it from
  // the other.
  a->joints.push_back(id);
  b->joints.push_back(id);
  return id;
}

void PhysicsWorld2D::DestroyJoint(JointId id) {
  JointRecord* j = impl_->joints.Get(id);
  if (!j) return;
  impl_->world.DestroyJoint(j->joint);
  // Either body finds the id in its own list; the joint record is removed after both, since j is
  // still read here.
  if (BodyRecord* a = impl_->bodies.Get(j->bodyA)) std::erase(a->joints, id);
  if (BodyRecord* b = impl_->bodies.Get(j->bodyB)) std::erase(b->joints, id);
  impl_->joints.Remove(id);
}

bool PhysicsWorld2D::IsValid(JointId id) const { return impl_->joints.Get(id) != nullptr; }

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld2D::Impl::BringInObjects() {
  // Ids returns a copy, so bodies can be released during the loop. ReleaseBody removes no other
  // body, so each id is still alive when its turn comes.
  for (BodyId id : bodies.Ids()) {
    BodyRecord& b = *bodies.Get(id);
    if (b.hasObject && !b.object) {
      ReleaseBody(id);  // its object was destroyed
      continue;
    }
    const bool live = BodyLive(b);
    if (b.body->IsEnabled() != live) b.body->SetEnabled(live);
  }
  // This list is taken after the bodies are done, so it holds no fixture of a body just released.
  for (FixtureId id : fixtures.Ids()) {
    FixtureRecord& f = *fixtures.Get(id);
    const bool live = FixtureLive(f);
    const int layer = LayerOf(f);
    // Refiltering is asked for once per change: a fixture that goes from layer 3 to 5 is
    // refiltered in this step and left alone in the next.
    if (live != f.filteredLive || layer != f.filteredLayer) {
      f.filteredLive = live;
      f.filteredLayer = layer;
      f.fixture->Refilter();
    }
  }
}

void PhysicsWorld2D::Impl::WritePose(const BodyRecord& b) {
  GameObject* go = b.object.Get();
  if (!go) return;
  Transform& t = go->transform();
  const b2Vec2 p = b.body->GetPosition();
  // The simulation has no depth, so the object keeps its own z. Its rotation, though, is replaced
  // by a turn about z alone.
  t.SetPosition({p.x, p.y, t.position().z});
  t.SetRotation(Quaternion::Euler(0.0f, 0.0f, b.body->GetAngle() * kRadToDeg));
}

void PhysicsWorld2D::Impl::WritePoses() {
  for (BodyId id : bodies.Ids()) {
    const BodyRecord& b = *bodies.Get(id);
    // Other bodies have not been moved by the step, so their objects' transforms are left as they
    // are.
    if (b.body->GetType() != b2_staticBody && b.body->IsEnabled() && b.body->IsAwake()) WritePose(b);
  }
}

// The order matters. Changes to objects come in before Box2D runs, so no body of a destroyed
// object is simulated, and poses are written before Deliver, so whatever it calls sees the new
// positions. Box2D gets 8 velocity and 3 position iterations.
void PhysicsWorld2D::OnFixedStep() {
  impl_->BringInObjects();
  impl_->world.Step(Time::kFixedDeltaTime, 8, 3);
  impl_->WritePoses();
  impl_->SensorPass();
  impl_->Deliver();
}

}  // namespace engine::physics2d
