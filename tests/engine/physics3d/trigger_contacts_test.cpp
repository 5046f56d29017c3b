#include <functional>

#include "tests/engine/physics3d/physics3d_fixture.h"

namespace physics3d_test {
namespace {

using TriggerContactsTest = Physics3DTest;

TEST_F(TriggerContactsTest, EnterOnceWhileInsideThenExitBothSidesHear) {
  Box("Wall", {0, 0, 0}, {1, 1, 1});
  SphereCollider& bullet = Sphere("Bullet", {3, 0, 0}, 0.25f, true);
  Step();
  EXPECT_EQ(Take(), Log{});

  bullet.transform().SetPosition({0.6f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Log{"Bullet enter Wall", "Wall enter Bullet"}));
  Step(3);
  EXPECT_EQ(Take(), Log{});

  bullet.transform().SetPosition({0.8f, 0, 0});  // still touching the face
  Step();
  EXPECT_EQ(Take(), Log{});

  bullet.transform().SetPosition({3, 3, 0});
  Step();
  EXPECT_EQ(Take(), (Log{"Bullet exit Wall", "Wall exit Bullet"}));
}

// Leaving by deactivation, disabling or destruction says nothing; coming back says enter again.
TEST_F(TriggerContactsTest, NoExitWhenLeavingByDeactivationAndEnterAgainOnReturn) {
  struct Case {
    const char* name;
    std::function<void(Collider3D& trigger, Collider3D& other)> leave;
    std::function<void(Collider3D& trigger, Collider3D& other)> back;
  };
  const Case cases[] = {
      {"other deactivated", [](Collider3D&, Collider3D& o) { o.gameObject().SetActive(false); },
       [](Collider3D&, Collider3D& o) { o.gameObject().SetActive(true); }},
      {"trigger deactivated", [](Collider3D& t, Collider3D&) { t.gameObject().SetActive(false); },
       [](Collider3D& t, Collider3D&) { t.gameObject().SetActive(true); }},
      {"trigger's parent deactivated",
       [](Collider3D& t, Collider3D&) { t.transform().parent()->gameObject().SetActive(false); },
       [](Collider3D& t, Collider3D&) { t.transform().parent()->gameObject().SetActive(true); }},
      {"trigger collider disabled", [](Collider3D& t, Collider3D&) { t.SetEnabled(false); },
       [](Collider3D& t, Collider3D&) { t.SetEnabled(true); }},
      {"other collider disabled", [](Collider3D&, Collider3D& o) { o.SetEnabled(false); },
       [](Collider3D&, Collider3D& o) { o.SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& holder = Object("Holder", {}, false);
    BoxCollider& unit = Box("Unit", {0, 0, 0}, {1, 2, 1});
    SphereCollider& sensor = Sphere("Sensor", {0, 0, 0}, 2.0f, true);
    sensor.transform().SetParent(&holder.transform());
    Step();
    EXPECT_EQ(Take(), (Log{"Sensor enter Unit", "Unit enter Sensor"}));

    c.leave(sensor, unit);
    Step(2);
    EXPECT_EQ(Take(), Log{});

    c.back(sensor, unit);
    Step();
    EXPECT_EQ(Take(), (Log{"Sensor enter Unit", "Unit enter Sensor"}));
    Step();
    EXPECT_EQ(Take(), Log{});

    // Out and back between two steps (a pooled object reused at once) is a new contact too.
    c.leave(sensor, unit);
    c.back(sensor, unit);
    Step();
    EXPECT_EQ(Take(), (Log{"Sensor enter Unit", "Unit enter Sensor"}));

    engine.scene().Destroy(unit.gameObject());
    Step(2);
    EXPECT_EQ(Take(), Log{});
    engine.scene().Destroy(holder);
    Step();
  }
}

TEST_F(TriggerContactsTest, PairsThatNeverReport) {
  // Two triggers, a trigger and a collider of its own object, and layers the matrix keeps apart.
  Sphere("SensorA", {0, 0, 0}, 1.0f, true);
  Sphere("SensorB", {0.5f, 0, 0}, 1.0f, true);
  GameObject& unit = Object("Unit", {5, 0, 0});
  unit.AddComponent<CapsuleCollider>();
  unit.AddComponent<SphereCollider>().isTrigger = true;
  SphereCollider& ghost = Sphere("Ghost", {10, 0, 0}, 0.5f, true);
  BoxCollider& wall = Box("Wall", {10, 0, 0}, {1, 1, 1});
  ghost.gameObject().SetLayer(3);
  wall.gameObject().SetLayer(7);
  world().SetLayerCollision(7, 3, false);
  EXPECT_FALSE(world().GetLayerCollision(3, 7));
  EXPECT_TRUE(world().GetLayerCollision(3, 3));
  Step(2);
  EXPECT_EQ(Take(), Log{});

  world().SetLayerCollision(3, 7, true);
  Step();
  EXPECT_EQ(Take(), (Log{"Ghost enter Wall", "Wall enter Ghost"}));

  // Turning the layers apart while they overlap ends the contact.
  world().SetLayerCollision(3, 7, false);
  Step();
  EXPECT_EQ(Take(), (Log{"Ghost exit Wall", "Wall exit Ghost"}));
}

// Moves its object in the frame update, as bullets do.
class Flyer : public engine::Component {
 public:
  Vector3 velocity;

 protected:
  void Update() override { transform().Translate(velocity * engine().time().deltaTime()); }
};

TEST_F(TriggerContactsTest, FastSphereIsSweptAndMeetsTheNearestFirst) {
  Box("Wall", {5, 0, 0}, {0.02f, 2, 2});
  Mover("Unit", {7, 0, 0});
  SphereCollider& bullet = Sphere("Bullet", {0, 0, 0}, 0.1f, true);
  auto& flyer = bullet.gameObject().AddComponent<Flyer>();
  flyer.velocity = {150, 0, 0};  // 3 units a frame: the wall is never under it at a step
  Step(2);
  EXPECT_EQ(Take(), Log{});
  Step();  // from x = 3 to x = 6: through the wall
  EXPECT_EQ(Take(), (Log{"Bullet enter Wall", "Wall enter Bullet"}));
  Step();  // 6 to 9: through the unit, and the wall is behind
  EXPECT_EQ(Take(), (Log{"Bullet exit Wall", "Wall exit Bullet", "Bullet enter Unit", "Unit enter Bullet"}));
}

TEST_F(TriggerContactsTest, ABulletStoppedByTheWallGetsNothingFromTheUnitBehindIt) {
  Box("Wall", {5, 0, 0}, {0.02f, 2, 2});
  Mover("Unit", {6, 0, 0});
  SphereCollider& bullet = Sphere("Bullet", {0, 0, 0}, 0.1f, true);
  bullet.GetComponent<ContactRecorder>()->onEnter = [&](Collider3D& other) {
    if (other.gameObject().name() == "Wall") bullet.gameObject().SetActive(false);  // back to its pool
  };
  Step();
  bullet.transform().SetPosition({10, 0, 0});  // past the wall and the unit in one step
  Step();
  EXPECT_EQ(Take(), Log{"Bullet enter Wall"});
  Step(2);
  EXPECT_EQ(Take(), Log{});
}

TEST_F(TriggerContactsTest, ASphereIsSweptOnlyFromWhereTheLastPassSawIt) {
  Box("Wall", {5, 0, 0}, {0.02f, 2, 2});
  // Made at the origin and placed beyond the wall before any step: it never flew through it.
  SphereCollider& bullet = Sphere("Bullet", {0, 0, 0}, 0.1f, true);
  bullet.transform().SetPosition({8, 0, 0});
  Step();
  EXPECT_EQ(Take(), Log{});

  // The same after a trip through its pool: it comes back where it is spawned.
  bullet.gameObject().SetActive(false);
  bullet.transform().SetPosition({0, 0, 0});
  bullet.gameObject().SetActive(true);
  Step();
  EXPECT_EQ(Take(), Log{});
  bullet.transform().SetPosition({8, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Log{"Bullet enter Wall", "Wall enter Bullet"}));
}

}  // namespace
}  // namespace physics3d_test
