#pragma once
// A 2D physics scene stepped one physics step per frame (frames of exactly 0.02 s), with builders
// for bodies on objects and a component that writes down every contact it hears.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/headless_host.h"

namespace physics2d_test {

using engine::GameObject;
using engine::Vector2;
using namespace engine::physics2d;
using Log = std::vector<std::string>;

// Writes "<own name> <what> <other name>" for every contact callback into a shared log.
class ContactRecorder : public engine::Component, public CollisionListener2D, public TriggerListener2D {
 public:
  explicit ContactRecorder(Log& log) : log_(log) {}
  std::function<void(const Contact2D&)> onCollide;
  std::vector<Contact2D> collisions;

  void OnCollisionEnter2D(const Contact2D& c) override {
    collisions.push_back(c);
    Write("collide", c);
    if (onCollide) onCollide(c);
  }
  void OnCollisionExit2D(const Contact2D& c) override { Write("part", c); }
  void OnTriggerEnter2D(const Contact2D& c) override { Write("enter", c); }
  void OnTriggerExit2D(const Contact2D& c) override { Write("exit", c); }

 private:
  void Write(const char* what, const Contact2D& c) { log_.push_back(gameObject().name() + " " + what + " " + c.otherName); }
  Log& log_;
};

class Physics2DTest : public ::testing::Test {
 protected:
  GameObject& Object(const std::string& name, int layer = 0, bool record = true) {
    GameObject& go = engine.scene().CreateObject(name);
    go.SetLayer(layer);
    if (record) go.AddComponent<ContactRecorder>(log);
    return go;
  }
  // A body on its own new object with one fixture.
  BodyId Body(const std::string& name, BodyType type, Vector2 at, Shape shape, bool trigger = false, int layer = 0) {
    GameObject& go = Object(name, layer);
    BodyDef def;
    def.type = type;
    def.position = at;
    def.object = go.ref();
    const BodyId body = world().CreateBody(def);
    FixtureDef fd;
    fd.shape = std::move(shape);
    fd.isTrigger = trigger;
    world().CreateFixture(body, fd);
    return body;
  }
  static Shape Box(float hx, float hy) { return BoxShape{{hx, hy}, {}, 0.0f}; }
  static Shape Ball(float r) { return CircleShape{{}, r}; }

  void Step(int frames = 1) { host.Step(frames); }
  Log Take() {
    Log out;
    out.swap(log);
    return out;
  }
  PhysicsWorld2D& world() { return engine.Get<PhysicsWorld2D>(); }
  FixtureId FirstFixture(BodyId body) { return world().GetFixtures(body).at(0); }

  engine::Engine engine;
  engine::HeadlessHost host{engine, engine::Time::kFixedDeltaTime};
  Log log;
};

}  // namespace physics2d_test
