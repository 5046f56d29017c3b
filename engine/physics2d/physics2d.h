#pragma once
// The 2D physics layer over Box2D: its one public header. The face is flat, as Box2D v3's is:
// bodies, fixtures and joints are made from definition structs and held as ids that carry a
// generation, so an id kept after its thing was destroyed reads as invalid instead of reaching
// freed memory. Every call with a stale id does nothing (getters return a default); the check is
// in one place, the world's slot tables.
//
// Scene objects. A body may name the object it moves (its pose is written to that object after
// every step) and a fixture the object it belongs to (a child collider's own object, or none for
// the body's object). A fixture takes part in contacts and queries only while it is enabled, its
// object and its body's object are active in the hierarchy, and its body is enabled; hiding an
// object takes its colliders out. A body whose object is destroyed is destroyed with it.
//
// Layers. A fixture's layer is its object's layer (0..31), read before every step; a layer that
// changed is filtered again, as is every fixture when the layer matrix changes. Box2D's 16
// category bits are not used: one contact filter of ours reads the 32 x 32 matrix.
//
// Events. Box2D reports contacts from inside its step; they are queued there and delivered after
// the step, with the other contact callbacks of the engine's frame: begin and end of collisions
// and of trigger overlaps, in the order Box2D found them, then those of our own sensor pass.
// The earlier-made fixture's side hears first. Each side's listeners are those on the
// fixture's object and, when it is another, on the body's object, naming the other collider (its fixture, body, object, tag and name). A contact is not
// delivered once either fixture is gone or out (hidden, disabled), and leaving by being hidden,
// disabled or destroyed reports no end.
//
// Sensor pass. Box2D makes no contact between two bodies that are not dynamic. After each step
// the world finds, by its own overlap test, the trigger pairs where neither body is dynamic and
// at least one is kinematic (a kinematic pin's tip trigger against a static wall or another pin),
// and reports them as Box2D's would be.
//
// Queries see triggers unless the filter says otherwise, and take the caller's own test on top
// (liquids, which are triggers, block drawing). A segment cast of (near) zero length is a point
// query. A cast that starts inside a collider hits it at distance 0 with the normal against the
// cast; otherwise the nearest hit counts, equal distances going to the earlier-made fixture.
//
// Degenerate shapes never reach Box2D (its assertions are live in the Debian build and abort the
// process): polygons are checked convex with 3 to 8 corners and a real area, chains and edges
// lose points closer than Box2D's slop, and a shape that cannot be made is refused with a log line.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
}

namespace engine::physics2d {

// ---- ids ------------------------------------------------------------------------------------

// A slot in one of the world's tables and the generation the slot had when the thing was made.
// Generation 0 is the null id.
template <typename Tag>
struct Id {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool IsNull() const { return generation == 0; }
  explicit operator bool() const { return generation != 0; }
  bool operator==(const Id&) const = default;
};
using BodyId = Id<struct BodyTag>;
using FixtureId = Id<struct FixtureTag>;
using JointId = Id<struct JointTag>;

// ---- layers ---------------------------------------------------------------------------------

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
constexpr uint32_t LayerBit(int layer) { return IsValidLayer(layer) ? (1u << layer) : 0u; }

// ---- definitions ----------------------------------------------------------------------------

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyDef {
  BodyType type = BodyType::Static;
  Vector2 position;
  float angleDegrees = 0.0f;
  Vector2 linearVelocity;
  float angularVelocityDegrees = 0.0f;
  float gravityScale = 1.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  bool fixedRotation = false;
  bool bullet = false;  // continuous collision against other moving bodies
  bool enabled = true;
  Ref<GameObject> object;  // moved by the body; its destruction destroys the body
};

struct Material {
  float friction = 0.4f;
  float restitution = 0.0f;  // bounciness
  float density = 1.0f;
};

// Shapes in the body's frame.
struct CircleShape {
  Vector2 center;
  float radius = 0.5f;
};
struct BoxShape {
  Vector2 halfExtents{0.5f, 0.5f};
  Vector2 center;
  float angleDegrees = 0.0f;
};
struct PolygonShape {  // convex, 3 to 8 corners, in either winding
  std::vector<Vector2> vertices;
};
struct EdgeShape {
  Vector2 a, b;
};
struct ChainShape {  // a polyline; a loop closes it
  std::vector<Vector2> points;
  bool loop = false;
};
using Shape = std::variant<CircleShape, BoxShape, PolygonShape, EdgeShape, ChainShape>;

struct FixtureDef {
  Shape shape;
  Material material;
  bool isTrigger = false;
  bool enabled = true;
  // The collider's own object (a child of the body's object, say); empty: the body's object.
  // Its layer, tag, name and active flag are the fixture's.
  Ref<GameObject> object;
  // The layer of a fixture that has no object of its own nor a body object.
  int layer = 0;
};

struct RevoluteJointDef {
  BodyId bodyA, bodyB;
  Vector2 localAnchorA, localAnchorB;  // in each body's frame
  bool collideConnected = false;
  bool enableLimit = false;
  float lowerAngleDegrees = 0.0f, upperAngleDegrees = 0.0f;
  bool enableMotor = false;
  float motorSpeedDegrees = 0.0f, maxMotorTorque = 0.0f;
};

// ---- events ---------------------------------------------------------------------------------

// One side's view of a contact: the listener's own fixture and the other one.
struct Contact2D {
  FixtureId self, other;
  BodyId selfBody, otherBody;
  GameObject* otherObject = nullptr;  // the other collider's object (its own, else its body's)
  std::string otherTag, otherName;    // of otherObject; "" without one
  Vector2 point;                      // a contact point (collisions; the other's centre for triggers)
  Vector2 normal;                     // from the other towards self (collisions; zero for triggers)
};

class CollisionListener2D {
 public:
  virtual ~CollisionListener2D() = default;
  virtual void OnCollisionEnter2D(const Contact2D& /*contact*/) {}
  virtual void OnCollisionExit2D(const Contact2D& /*contact*/) {}
};

class TriggerListener2D {
 public:
  virtual ~TriggerListener2D() = default;
  virtual void OnTriggerEnter2D(const Contact2D& /*contact*/) {}
  virtual void OnTriggerExit2D(const Contact2D& /*contact*/) {}
};

// ---- queries --------------------------------------------------------------------------------

struct QueryFilter {
  uint32_t layerMask = kAllLayers;
  bool includeTriggers = true;
  std::function<bool(FixtureId)> accept;  // the caller's own test; empty accepts all
};

struct CastHit2D {
  FixtureId fixture;
  BodyId body;
  GameObject* object = nullptr;  // the fixture's object (its own, else its body's)
  Vector2 point;
  Vector2 normal;  // of the surface hit; against the cast when it started inside; zero for a point
  float fraction = 0.0f;  // along the cast, 0..1
  float distance = 0.0f;
};

// ---- the drawn outline ----------------------------------------------------------------------

// Convex pieces of a drawn band's outline: the outline runs down one side of a stroke and back up
// the other (point i of the first half faces point count-1-i of the second), as a stroke drawn
// with a width builds it. Each pair of neighbouring cross-sections gives one piece, the convex
// hull of its four corners; a piece Box2D would refuse (too thin, too small, corners closer than
// its slop) is left out, so a stroke that doubles back or rests on one point loses only that
// sliver. An outline of odd length, or of fewer than four points, gives no pieces.
std::vector<PolygonShape> DecomposeBandOutline(std::span<const Vector2> outline);

// A convex polygon Box2D takes exactly as given, counter-clockwise, or nothing: the hull of the
// points, with corners closer than the minimum edge welded and nearly straight corners dropped,
// when that hull has 3 to 8 corners and a real area.
std::optional<PolygonShape> MakeConvexPiece(std::span<const Vector2> points);

// ---- the world ------------------------------------------------------------------------------

class PhysicsWorld2D : public EngineSystem {
 public:
  explicit PhysicsWorld2D(Engine& engine);
  ~PhysicsWorld2D() override;

  void SetGravity(Vector2 gravity);
  Vector2 gravity() const;

  // Every pair of layers collides unless set otherwise; symmetric.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;

  // Bodies.
  BodyId CreateBody(const BodyDef& def);
  void DestroyBody(BodyId body);  // with its fixtures and joints
  bool IsValid(BodyId body) const;
  BodyType GetType(BodyId body) const;
  void SetType(BodyId body, BodyType type);
  Vector2 GetPosition(BodyId body) const;
  float GetAngleDegrees(BodyId body) const;
  // Moves the body at once (and its object), with its velocities cleared.
  void Teleport(BodyId body, Vector2 position, float angleDegrees);
  Vector2 GetLinearVelocity(BodyId body) const;
  void SetLinearVelocity(BodyId body, Vector2 velocity);
  float GetAngularVelocityDegrees(BodyId body) const;
  void SetAngularVelocityDegrees(BodyId body, float degreesPerSecond);
  float GetGravityScale(BodyId body) const;
  void SetGravityScale(BodyId body, float scale);
  void SetFixedRotation(BodyId body, bool fixed);
  // Forces gather until the next step, which uses them and clears them.
  void ApplyForce(BodyId body, Vector2 force);
  void ApplyForceAtPoint(BodyId body, Vector2 force, Vector2 worldPoint);
  void ApplyLinearImpulse(BodyId body, Vector2 impulse);
  float GetMass(BodyId body) const;
  void SetBodyEnabled(BodyId body, bool enabled);
  bool IsBodyEnabled(BodyId body) const;  // its own flag
  GameObject* GetObject(BodyId body) const;
  std::vector<FixtureId> GetFixtures(BodyId body) const;

  // Fixtures. A shape that cannot be made is refused: a log line and the null id.
  FixtureId CreateFixture(BodyId body, const FixtureDef& def);
  // The pieces of a drawn band (DecomposeBandOutline), each a polygon fixture made from `def`
  // (its shape is not read). Returns the fixtures made, maybe none.
  std::vector<FixtureId> CreateBandFixtures(BodyId body, std::span<const Vector2> outline, const FixtureDef& def);
  void DestroyFixture(FixtureId fixture);
  bool IsValid(FixtureId fixture) const;
  BodyId GetBody(FixtureId fixture) const;
  GameObject* GetObject(FixtureId fixture) const;  // its own, else its body's
  int GetLayer(FixtureId fixture) const;
  bool IsTrigger(FixtureId fixture) const;
  void SetTrigger(FixtureId fixture, bool trigger);
  void SetMaterial(FixtureId fixture, const Material& material);  // touching contacts take it at once
  void SetFixtureEnabled(FixtureId fixture, bool enabled);
  // Takes part in contacts and queries now (see the header's first note).
  bool IsLive(FixtureId fixture) const;

  // Joints.
  JointId CreateRevoluteJoint(const RevoluteJointDef& def);
  void DestroyJoint(JointId joint);
  bool IsValid(JointId joint) const;

  // Queries (see the header's notes on triggers, zero length and starting inside).
  std::optional<CastHit2D> SegmentCast(Vector2 from, Vector2 to, const QueryFilter& filter = {}) const;
  // The earliest-made fixture containing the point.
  std::optional<CastHit2D> PointQuery(Vector2 point, const QueryFilter& filter = {}) const;
  // Fixtures overlapping the circle, in the order they were made.
  std::vector<FixtureId> OverlapCircle(Vector2 center, float radius, const QueryFilter& filter = {}) const;

  // Outline points of a polygon fixture in world space (its pose now), for drawing.
  std::vector<Vector2> GetWorldVertices(FixtureId fixture) const;
  size_t BodyCount() const;

  // One step of the engine's fixed physics time: objects brought in, Box2D stepped, poses written
  // back, the sensor pass run, then the step's contacts delivered.
  void OnFixedStep() override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics2d
