#pragma once
// A 3D physics scene driven one physics step per frame (frames of exactly 0.02 s), with builders
// for colliders and a component that writes down every contact callback it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/character_controller_3d.h"
#include "engine/physics3d/contact_listeners_3d.h"
#include "engine/physics3d/physics_world_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/platform/headless_host.h"

namespace physics3d_test {

using engine::GameObject;
using engine::Vector3;
using namespace engine::physics3d;

// Writes "<own name> enter <other name>", "... exit ...", "... collide ...", "... hit ..." into a
// shared log, and can run an action on the next enter.
class ContactRecorder : public engine::Component,
                        public TriggerListener3D,
                        public CollisionListener3D,
                        public ControllerHitListener3D {
 public:
  explicit ContactRecorder(std::vector<std::string>& log) : log_(log) {}
  std::function<void(Collider3D&)> onEnter;

  void OnTriggerEnter(Collider3D& other) override {
    Write("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider3D& other) override { Write("exit", other); }
  void OnCollisionEnter(const Collision3D& c) override { Write("collide", *c.collider); }
  void OnControllerColliderHit(const ControllerColliderHit3D& hit) override { Write("hit", *hit.collider); }

 private:
  void Write(const char* what, Collider3D& other) {
    log_.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  std::vector<std::string>& log_;
};

class Physics3DTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  GameObject& Object(const std::string& name, Vector3 at, bool record = true) {
    GameObject& go = engine.scene().CreateObject(name);
    go.transform().SetPosition(at);
    if (record) go.AddComponent<ContactRecorder>(log);
    return go;
  }
  BoxCollider& Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
    auto& box = Object(name, at).AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  SphereCollider& Sphere(const std::string& name, Vector3 at, float radius, bool trigger = false) {
    auto& sphere = Object(name, at).AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return sphere;
  }
  // A unit-sized mover standing with its centre at `at`.
  CharacterController3D& Mover(const std::string& name, Vector3 at, float radius = 0.5f, float height = 2.0f) {
    auto& mover = Object(name, at).AddComponent<CharacterController3D>();
    mover.radius = radius;
    mover.height = height;
    return mover;
  }

  void Step(int frames = 1) { host.Step(frames); }
  // The log so far, cleared.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  PhysicsWorld3D& world() { return engine.Get<PhysicsWorld3D>(); }

  engine::Engine engine;
  engine::HeadlessHost host{engine, kStep};
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace physics3d_test
