/*
 * Turns descriptions into live objects in two stages. The first walks the tree depth first,
 * creates each object with its pose and notes the description and object as a pair in one list.
 * The second runs over that list once per kind of work: sprites, bodies, colliders, joints,
 * components, then active flags. The order matters because colliders look for a body to join and
 * joints need both bodies made. A joint without its bodies, an unknown component or a refused
 * collider is logged and skipped, and the rest is still built.
 */
#include "engine/scene_description/scene_builder.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/sprite_renderer.h"

namespace engine::scene_description {

physics2d::PhysicsWorld2D& BodyHandle::world() const { return engine().Get<physics2d::PhysicsWorld2D>(); }

namespace {

using physics2d::BodyDef;
using physics2d::FixtureDef;
using physics2d::PhysicsWorld2D;

// Both pointers are borrowed: the description must outlive the build, and the object must stay at
// its address while the list is in use.
struct Made {
  const ObjectDesc* desc;
  GameObject* object;
};

void MakeTree(Scene& scene, const ObjectDesc& d, Transform* parent, std::vector<Made>& made) {
  GameObject& go = scene.CreateObject(d.name, parent);
  go.SetTag(d.tag);
  go.SetLayer(d.layer);
  go.transform().SetLocalPosition({d.position.x, d.position.y, d.z});
  go.transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, d.rotation));
  // Noted before the recursion, so a parent precedes its children and the first entry is the root.
  made.push_back({&d, &go});
  for (const ObjectDesc& child : d.children) MakeTree(scene, child, &go.transform(), made);
}

float AngleZ(const Transform& t) { return t.eulerAngles().z; }

// A point of `from`'s frame in `to`'s frame (positions and turns; no scale is authored).
Vector2 Carry(const Transform& from, const Transform& to, Vector2 p) {
  const Vector3 w = from.TransformPoint({p.x, p.y, 0.0f});
  const Vector3 l = to.InverseTransformPoint(w);
  return {l.x, l.y};
}

// Points go through world space; a radius or box size stays as it is because no scale is involved.
// A box at 10 degrees on an object turned 120 in the world, under a body turned 90, gets 10 + 120
// - 90 = 40 degrees in the body's frame.
physics2d::Shape CarryShape(const physics2d::Shape& shape, const Transform& from, const Transform& to) {
  // Skips the trip through world space, so the authored numbers stay exact.
  if (&from == &to) return shape;
  return std::visit(
      [&](const auto& s) -> physics2d::Shape {
        using S = std::decay_t<decltype(s)>;
        S out = s;
        if constexpr (std::is_same_v<S, physics2d::CircleShape>) {
          out.center = Carry(from, to, s.center);
        } else if constexpr (std::is_same_v<S, physics2d::BoxShape>) {
          out.center = Carry(from, to, s.center);
          out.angleDegrees = s.angleDegrees + AngleZ(from) - AngleZ(to);
        } else if constexpr (std::is_same_v<S, physics2d::PolygonShape>) {
          for (Vector2& v : out.vertices) v = Carry(from, to, v);
        } else if constexpr (std::is_same_v<S, physics2d::EdgeShape>) {
          out.a = Carry(from, to, s.a);
          out.b = Carry(from, to, s.b);
        } else {
          for (Vector2& v : out.points) v = Carry(from, to, v);
        }
        return out;
      },
      shape);
}

GameObject* FindPath(Transform& root, const std::string& path) {
  Transform* t = root.Find(path);
  return t ? &t->gameObject() : nullptr;
}

// The body copies the object's world pose, so the local poses of the object and its parents must
// be set before this call.
physics2d::BodyId MakeBody(PhysicsWorld2D& world, GameObject& go, const BodyDesc& b) {
  BodyDef def;
  def.type = b.type;
  const Vector3 p = go.transform().position();
  def.position = {p.x, p.y};
  def.angleDegrees = AngleZ(go.transform());
  def.gravityScale = b.gravityScale;
  def.fixedRotation = b.fixedRotation;
  def.linearDamping = b.linearDamping;
  def.angularDamping = b.angularDamping;
  def.bullet = b.bullet;
  def.object = go.ref();
  auto& handle = go.AddComponent<BodyHandle>();
  handle.id = world.CreateBody(def);
  return handle.id;
}

// Everything after the tree: sprites, bodies, colliders, joints, components, active flags.
void Furnish(Scene& scene, std::vector<Made>& made, Transform& pathRoot, const ComponentFactories& factories) {
  PhysicsWorld2D& world = scene.engine().Get<PhysicsWorld2D>();
  for (const Made& m : made) {
    if (!m.desc->sprite) continue;
    const SpriteDesc& s = *m.desc->sprite;
    auto& r = m.object->AddComponent<render::SpriteRenderer>();
    r.SetSprite(s.image);
    r.size = s.size;
    r.color = s.color;
    r.sortingLayerName = s.sortingLayer;
    r.sortingOrder = s.order;
  }
  for (const Made& m : made)
    if (m.desc->body) MakeBody(world, *m.object, *m.desc->body);
  // Parents come first in the list, so a parent with colliders but no body has its static body by
  // the time its children are reached, and their colliders join it instead of making their own.
  for (const Made& m : made) {
    if (m.desc->colliders.empty()) continue;
    BodyHandle* owner = m.object->GetComponentInParent<BodyHandle>();  // this object's own first
    if (!owner) {
      MakeBody(world, *m.object, BodyDesc{});  // a static body of its own
      owner = m.object->GetComponent<BodyHandle>();
    }
    for (const ColliderDesc& c : m.desc->colliders) {
      FixtureDef fd;
      fd.shape = CarryShape(c.shape, m.object->transform(), owner->transform());
      fd.isTrigger = c.isTrigger;
      fd.material = c.material;
      // Set only for a collider that joined a body above it; for the body's own object, the body
      // definition already carries the reference.
      if (&owner->gameObject() != m.object) fd.object = m.object->ref();
      if (!world.CreateFixture(owner->id, fd))
        LogError("Scene: collider of \"" + m.object->name() + "\" refused by the physics layer");
    }
  }
  for (const Made& m : made) {
    for (const JointDesc& j : m.desc->joints) {
      // Paths start below pathRoot, the same starting level the reader uses when it checks joints.
      GameObject* other = FindPath(pathRoot, j.connected);
      BodyHandle* a = m.object->GetComponent<BodyHandle>();
      BodyHandle* b = other ? other->GetComponent<BodyHandle>() : nullptr;
      if (!a || !b) {
        LogError("Scene: joint of \"" + m.object->name() + "\" finds no body at \"" + j.connected + "\"");
        continue;
      }
      physics2d::RevoluteJointDef jd;
      jd.bodyA = a->id;
      jd.bodyB = b->id;
      jd.localAnchorA = j.anchor;
      jd.localAnchorB = j.connectedAnchor;
      jd.collideConnected = j.collideConnected;
      world.CreateRevoluteJoint(jd);
    }
  }
  for (const Made& m : made) {
    for (const ComponentDesc& c : m.desc->components) {
      auto f = factories.find(c.type);
      if (f == factories.end()) {
        LogError("Scene: no component \"" + c.type + "\" for \"" + m.object->name() + "\"");
        continue;
      }
      f->second(*m.object, c);
    }
  }
  for (const Made& m : made)
    if (!m.desc->active) m.object->SetActive(false);
}

}  // namespace

GameObject& BuildScene(Scene& scene, const SceneDesc& desc, const std::string& rootName, Transform* parent,
                       const ComponentFactories& factories) {
  BuildScope scope(scene);
  GameObject& root = scene.CreateObject(rootName, parent);
  std::vector<Made> made;
  for (const ObjectDesc& o : desc.objects) MakeTree(scene, o, &root.transform(), made);
  Furnish(scene, made, root.transform(), factories);
  return root;
}

GameObject& BuildObject(Scene& scene, const ObjectDesc& desc, Transform* parent, Vector2 localPosition,
                        const ComponentFactories& factories) {
  BuildScope scope(scene);
  std::vector<Made> made;
  MakeTree(scene, desc, parent, made);
  GameObject& root = *made.front().object;
  // Replaces the x and y authored for the root. It must come before Furnish, which copies world
  // poses into the bodies.
  root.transform().SetLocalPosition({localPosition.x, localPosition.y, desc.z});
  Furnish(scene, made, root.transform(), factories);
  return root;
}

}  // namespace engine::scene_description
