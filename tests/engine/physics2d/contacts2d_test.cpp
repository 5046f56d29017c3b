// Contacts of the 2D world: delivered after the step to the right objects, filtered by the
// 32-layer matrix, and found by our own sensor pass where Box2D makes no contact.
#include <cmath>

#include "tests/engine/physics2d/physics2d_fixture.h"

namespace physics2d_test {
namespace {

using Contacts2DTest = Physics2DTest;

TEST_F(Contacts2DTest, LandingIsHeardByBothSidesWithTheNormalTowardsTheHearer) {
  Body("Ground", BodyType::Static, {0, 0}, Box(5, 0.5f));
  const BodyId ball = Body("Ball", BodyType::Dynamic, {0, 2}, Ball(0.5f));
  ASSERT_TRUE(host.StepUntil([&] { return !log.empty(); }, 200));
  EXPECT_EQ(Take(), (Log{"Ground collide Ball", "Ball collide Ground"}));  // the earlier-made side first

  auto& ballSide = world().GetObject(ball)->GetComponent<ContactRecorder>()->collisions.at(0);
  EXPECT_NEAR(ballSide.normal.x, 0.0f, 1e-4f);
  EXPECT_NEAR(ballSide.normal.y, 1.0f, 1e-4f);  // from the ground up into the ball
  EXPECT_EQ(ballSide.otherTag, "Untagged");
  EXPECT_EQ(ballSide.selfBody, ball);
  Step(30);
  EXPECT_EQ(Take(), Log{});  // resting: no second enter
}

// Box2D refuses to create or destroy bodies from inside its step (it asserts); a listener that
// does both proves the delivery comes after it.
TEST_F(Contacts2DTest, ListenersMayChangeTheWorldBecauseEventsComeAfterTheStep) {
  const BodyId ground = Body("Ground", BodyType::Static, {0, 0}, Box(5, 0.5f));
  const BodyId ball = Body("Ball", BodyType::Dynamic, {0, 2}, Ball(0.5f));
  BodyId madeInCallback;
  world().GetObject(ground)->GetComponent<ContactRecorder>()->onCollide = [&](const Contact2D& c) {
    if (madeInCallback) return;  // once
    world().DestroyBody(c.otherBody);
    madeInCallback = Body("Spawned", BodyType::Dynamic, {0, 3}, Ball(0.2f));
  };
  ASSERT_TRUE(host.StepUntil([&] { return madeInCallback.generation != 0; }, 200));
  EXPECT_TRUE(world().IsValid(madeInCallback));
  EXPECT_FALSE(world().IsValid(ball));
  // The ball went before its own side heard: a contact is not delivered to a dead fixture.
  EXPECT_EQ(Take(), (Log{"Ground collide Ball"}));
  Step(60);  // the new one lands in turn
  EXPECT_EQ(Take(), (Log{"Ground collide Spawned", "Spawned collide Ground"}));
}

TEST_F(Contacts2DTest, AChildColliderTellsItsOwnObjectAndTheBodysObject) {
  Body("Ground", BodyType::Static, {0, 0}, Box(5, 0.5f));
  GameObject& hero = Object("Hero");
  GameObject& head = Object("Head");
  head.SetTag("HeadPlayer");
  head.transform().SetParent(&hero.transform());
  BodyDef def;
  def.type = BodyType::Dynamic;
  def.position = {0, 2};
  def.object = hero.ref();
  const BodyId body = world().CreateBody(def);
  FixtureDef fd;
  fd.shape = Ball(0.4f);
  fd.object = head.ref();
  world().CreateFixture(body, fd);
  ASSERT_TRUE(host.StepUntil([&] { return !log.empty(); }, 200));
  EXPECT_EQ(Take(), (Log{"Ground collide Head", "Head collide Ground", "Hero collide Ground"}));
  EXPECT_EQ(world().GetObject(FirstFixture(body)), &head);
  EXPECT_NEAR(hero.transform().position().y, world().GetPosition(body).y, 1e-5f);  // the body moves its object
}

// Layers past Box2D's 16 category bits: a filter that folded 17 onto 1 would let the first ball
// land and stop the second.
TEST_F(Contacts2DTest, TheMatrixCoversAll32LayersAndALayerChangeIsFilteredAgain) {
  world().SetLayerCollision(17, 1, false);
  world().SetLayerCollision(31, 30, false);
  struct Case {
    int ball, ground;
    bool lands;
  };
  const Case cases[] = {{17, 1, false}, {1, 1, true}, {1, 17, false}, {17, 17, true}, {31, 30, false}, {30, 31, false},
                        {31, 31, true}, {15, 31, true}};
  float x = 0.0f;
  std::vector<std::pair<BodyId, bool>> balls;
  for (const Case& c : cases) {
    Body("Ground", BodyType::Static, {x, 0}, Box(0.9f, 0.5f), false, c.ground);
    balls.emplace_back(Body("Ball", BodyType::Dynamic, {x, 1.5f}, Ball(0.4f), false, c.ball), c.lands);
    x += 3.0f;
  }
  Step(100);
  for (size_t i = 0; i < balls.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "ball layer " << cases[i].ball << ", ground layer " << cases[i].ground);
    EXPECT_EQ(world().GetPosition(balls[i].first).y > 0.5f, balls[i].second);
  }

  // A ball resting on ground 1 falls through once its layer turns to 17.
  const BodyId resting = balls[1].first;
  world().GetObject(resting)->SetLayer(17);
  Step(60);
  EXPECT_LT(world().GetPosition(resting).y, -0.5f);
}

TEST_F(Contacts2DTest, SensorPassReportsTriggersBetweenBodiesThatAreNotDynamic) {
  Body("Wall", BodyType::Static, {0, 0}, Box(0.5f, 2));
  Body("Pin", BodyType::Kinematic, {3, 0}, Box(1, 0.2f));
  const BodyId tip = Body("Tip", BodyType::Kinematic, {-3, 0}, Box(0.2f, 0.2f), true);
  Body("StaticSensor", BodyType::Static, {0, 5}, Box(1, 1), true);
  Body("StaticBlock", BodyType::Static, {0, 5.5f}, Box(1, 1));
  Step();
  EXPECT_EQ(Take(), Log{});  // static against static never reports

  world().SetLinearVelocity(tip, {5, 0});  // into the wall, later the pin
  ASSERT_TRUE(host.StepUntil([&] { return !log.empty(); }, 100));
  EXPECT_EQ(Take(), (Log{"Wall enter Tip", "Tip enter Wall"}));
  ASSERT_TRUE(host.StepUntil([&] { return !log.empty(); }, 100));
  EXPECT_EQ(Take(), (Log{"Wall exit Tip", "Tip exit Wall"}));
  ASSERT_TRUE(host.StepUntil([&] { return !log.empty(); }, 100));
  EXPECT_EQ(Take(), (Log{"Pin enter Tip", "Tip enter Pin"}));

  // Hidden, it leaves without a word and comes back with an enter.
  world().SetLinearVelocity(tip, {});
  world().GetObject(tip)->SetActive(false);
  Step(3);
  EXPECT_EQ(Take(), Log{});
  world().GetObject(tip)->SetActive(true);
  Step();
  EXPECT_EQ(Take(), (Log{"Pin enter Tip", "Tip enter Pin"}));
}

TEST_F(Contacts2DTest, AHiddenObjectTakesItsColliderOutAndADestroyedOneItsBody) {
  const BodyId ground = Body("Ground", BodyType::Static, {0, 0}, Box(5, 0.5f));
  const BodyId ball = Body("Ball", BodyType::Dynamic, {0, 2}, Ball(0.5f));
  world().GetObject(ground)->SetActive(false);
  Step(60);
  EXPECT_LT(world().GetPosition(ball).y, -1.0f);
  EXPECT_EQ(Take(), Log{});
  EXPECT_FALSE(world().IsLive(FirstFixture(ground)));

  engine.scene().Destroy(*world().GetObject(ball));
  Step();
  EXPECT_FALSE(world().IsValid(ball));
  EXPECT_TRUE(world().IsValid(ground));
}

TEST_F(Contacts2DTest, StaleIdsReadAsInvalidEvenWhenTheirSlotIsReused) {
  const BodyId first = Body("First", BodyType::Dynamic, {0, 0}, Ball(0.5f));
  const FixtureId firstFixture = FirstFixture(first);
  world().DestroyBody(first);
  const BodyId second = Body("Second", BodyType::Dynamic, {1, 1}, Ball(0.5f));
  EXPECT_EQ(second.index, first.index);
  EXPECT_NE(second, first);
  EXPECT_FALSE(world().IsValid(first));
  EXPECT_FALSE(world().IsValid(firstFixture));
  world().SetLinearVelocity(first, {100, 0});  // reaches nothing
  world().Teleport(first, {50, 50}, 0);
  EXPECT_EQ(world().GetLinearVelocity(second), Vector2{});
  EXPECT_EQ(world().GetPosition(second), (Vector2{1, 1}));
  EXPECT_EQ(world().GetObject(firstFixture), nullptr);
}

TEST_F(Contacts2DTest, BodyControls) {
  const BodyId hanging = Body("Hanging", BodyType::Dynamic, {0, 10}, Ball(0.5f));
  world().SetGravityScale(hanging, 0.0f);
  Step(200);  // long enough for Box2D to put it to sleep
  EXPECT_FLOAT_EQ(world().GetPosition(hanging).y, 10.0f);
  world().SetGravityScale(hanging, 1.0f);
  Step(10);
  EXPECT_LT(world().GetPosition(hanging).y, 9.9f);

  world().Teleport(hanging, {4, 4}, 90);
  EXPECT_EQ(world().GetLinearVelocity(hanging), Vector2{});
  EXPECT_NEAR(world().GetObject(hanging)->transform().position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(world().GetObject(hanging)->transform().eulerAngles().z, 90.0f, 1e-3f);

  const BodyId pushed = Body("Pushed", BodyType::Dynamic, {20, 0}, Ball(0.5f));
  world().SetGravityScale(pushed, 0.0f);
  world().ApplyLinearImpulse(pushed, {world().GetMass(pushed) * 2.0f, 0});
  EXPECT_NEAR(world().GetLinearVelocity(pushed).x, 2.0f, 1e-4f);
  world().ApplyForce(pushed, {world().GetMass(pushed) * 50.0f, 0});  // gathers until the step, then clears
  Step(2);
  EXPECT_NEAR(world().GetLinearVelocity(pushed).x, 3.0f, 1e-3f);

  const BodyId spinner = Body("Spinner", BodyType::Dynamic, {-20, 0}, Box(1, 0.2f));
  world().SetGravityScale(spinner, 0.0f);
  world().SetFixedRotation(spinner, true);
  world().ApplyForceAtPoint(spinner, {0, 100}, {-19, 0});
  Step(5);
  EXPECT_FLOAT_EQ(world().GetAngleDegrees(spinner), 0.0f);
}

TEST_F(Contacts2DTest, ARevoluteJointHoldsItsBodyAndGoesWithIt) {
  const BodyId anchor = Body("Anchor", BodyType::Static, {0, 5}, Ball(0.1f));
  const BodyId bob = Body("Bob", BodyType::Dynamic, {2, 5}, Ball(0.3f));
  RevoluteJointDef jd;
  jd.bodyA = anchor;
  jd.bodyB = bob;
  jd.localAnchorB = {-2, 0};
  const JointId joint = world().CreateRevoluteJoint(jd);
  ASSERT_TRUE(world().IsValid(joint));
  Step(50);
  const Vector2 p = world().GetPosition(bob);
  EXPECT_NEAR(Vector2::Distance(p, {0, 5}), 2.0f, 0.05f);
  EXPECT_LT(p.y, 4.0f);  // it swung down

  world().DestroyBody(bob);
  EXPECT_FALSE(world().IsValid(joint));
  world().DestroyJoint(joint);  // a stale id: nothing
  EXPECT_TRUE(world().IsValid(anchor));
}

}  // namespace
}  // namespace physics2d_test
