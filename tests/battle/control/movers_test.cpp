/*
 * Checks the two movers, one led by stick vectors from a channel and one that heads for a
 * destination and publishes its direction. Both move their unit through a character controller, so
 * positions change when the host is stepped, while raising an event changes the player mover's
 * state at once. The channels belong to the fixture, so a test can feed the hero or listen to the
 * challenger.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/control/enemy_mover.h"
#include "battle/control/event_channels.h"
#include "battle/control/player_mover.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics3d/character_controller_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/platform/headless_host.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::physics3d::BoxCollider;
using engine::physics3d::CharacterController3D;

// One physics step per frame: frames of exactly 0.02 s.
class MoversTest : public ::testing::Test {
 protected:
  // At this step the hero's 5 units a second make 0.1 a step, and the challenger's 2 make 0.04.
  static constexpr float kStep = 0.02f;

  // Both builders call this with their build scope already open, so the body waits with the mover
  // until the wiring is done.
  CharacterController3D& Unit(const char* name, Vector3 at) {
    GameObject& go = engine.scene().CreateObject(name);
    go.transform().SetPosition(at);
    return go.AddComponent<CharacterController3D>();
  }
  // Each builder wires its object inside a build scope, as a template does, so that the enable
  // steps see the wired fields.
  PlayerMover& Hero(Vector3 at = {}) {
    engine::BuildScope build(engine.scene());
    auto& body = Unit("Hero", at);
    auto& mover = body.gameObject().AddComponent<PlayerMover>();
    mover.movementSpeed = 5.0f;
    mover.controller = body.RefAs<CharacterController3D>();
    mover.moveVectorChannel = heroMove;
    return mover;
  }
  EnemyMover& Challenger(Vector3 at) {
    engine::BuildScope build(engine.scene());
    auto& body = Unit("Challenger", at);
    auto& mover = body.gameObject().AddComponent<EnemyMover>();
    mover.speed = 2.0f;
    mover.controller = body.RefAs<CharacterController3D>();
    mover.enemyMovementEventChannel = enemyMove;
    return mover;
  }
  // The position is the centre of the box, so half of the size lies on either side. The tag lets a
  // test recognise the wall among the hits of a controller.
  void Wall(Vector3 at, Vector3 size) {
    GameObject& go = engine.scene().CreateObject("Bound");
    go.SetTag("Bound");
    go.transform().SetPosition(at);
    go.AddComponent<BoxCollider>().size = size;
  }

  // The host refers to the engine, so the engine is declared before it and outlives it.
  engine::Engine engine;
  engine::HeadlessHost host{engine, kStep};
  std::shared_ptr<Vector3EventChannel> heroMove = std::make_shared<Vector3EventChannel>();
  std::shared_ptr<Vector3EventChannel> enemyMove = std::make_shared<Vector3EventChannel>();
};

TEST_F(MoversTest, PlayerMoverIsIdleOnlyForTheExactZeroVector) {
  PlayerMover& hero = Hero();
  host.Step();
  struct Case {
    Vector3 input;
    MoveState expected;
  };
  // There is no dead zone: a millionth of a unit counts as moving, and so does a vector that
  // points straight up. The second zero comes after movement, to show that the state goes back to
  // idle.
  const Case cases[] = {
      {{0, 0, 0}, MoveState::IDLE},   {{1, 0, 0}, MoveState::MOVING},    {{0, 0, -0.2f}, MoveState::MOVING},
      {{0, 0, 0}, MoveState::IDLE},   {{1e-6f, 0, 0}, MoveState::MOVING}, {{0, 0.5f, 0}, MoveState::MOVING},
  };
  for (const Case& c : cases) {
    // No step follows, so the state has to change within the raise itself.
    heroMove->RaiseEvent(c.input);
    EXPECT_EQ(hero.GetCurrentState(), c.expected) << c.input.x << "," << c.input.y << "," << c.input.z;
  }
}

TEST_F(MoversTest, PlayerMoverWalksByTheStickThroughTheCharacterMoverAndSlidesAlongAWall) {
  PlayerMover& hero = Hero();
  Wall({0, 0, 2.0f}, {20, 4, 0.2f});  // face at z = 1.9
  host.Step();

  heroMove->RaiseEvent(Vector3(1, 0, 0));
  host.Step(10);  // 10 physics steps of 5 units/s × 0.02 s
  EXPECT_NEAR(hero.transform().position().x, 1.0f, 1e-4f);

  heroMove->RaiseEvent(Vector3(0.6f, 0, 0.8f));
  // Without the wall, 50 steps would carry the hero 50 × 0.08 = 4 units in z. It gets 1.4, while x
  // gains the full 50 × 0.06 = 3.
  host.Step(50);
  Vector3 p = hero.transform().position();
  EXPECT_NEAR(p.z, 1.4f, 1e-3f) << "stopped at the wall, radius 0.5 from its face";
  EXPECT_NEAR(p.x, 1.0f + 50 * 0.6f * 5.0f * kStep, 1e-2f) << "kept the part of the move along the wall";
  ASSERT_FALSE(hero.controller->lastHits().empty());
  EXPECT_TRUE(hero.controller->lastHits().front().collider->gameObject().CompareTag("Bound"));
  EXPECT_EQ(hero.GetCurrentState(), MoveState::MOVING) << "blocked, but the stick is still held";

  heroMove->RaiseEvent(Vector3::Zero());
  // Taken after the stick is released and before any step, so that even one more step of movement
  // would show.
  const Vector3 stopped = hero.transform().position();
  host.Step(5);
  EXPECT_EQ(hero.transform().position(), stopped);
  EXPECT_EQ(hero.GetSpeed(), 5.0f);
}

TEST_F(MoversTest, StaleStickInputIsClearedWhenTheMoverIsSwitchedOff) {
  PlayerMover& hero = Hero();
  host.Step();
  heroMove->RaiseEvent(Vector3(0, 0, 1));  // the stick is held as the battle ends
  // Switching off must do two things: end the subscription, checked next, and forget the held
  // vector, checked after the hero is switched on again.
  hero.gameObject().SetActive(false);
  EXPECT_EQ(heroMove->Vector3Event.Count(), 0u);

  // The next battle is a campaign one: no joystick publishes anything.
  hero.gameObject().SetActive(true);
  const Vector3 start = hero.transform().position();
  // A vector kept from before would carry the hero 1 unit forward in these ten steps.
  host.Step(10);
  EXPECT_EQ(hero.transform().position(), start);
  EXPECT_EQ(hero.GetCurrentState(), MoveState::IDLE);
  EXPECT_EQ(heroMove->Vector3Event.Count(), 1u) << "one subscription after re-activation";
}

TEST_F(MoversTest, EnemyMoverHeadsForItsDestinationAndStopsWithinOneUnit) {
  EnemyMover& challenger = Challenger({0, 0, 0});
  std::vector<Vector3> published;
  enemyMove->Vector3Event.Subscribe([&](Vector3 v) { published.push_back(v); });
  // The destination is 5 units away, so the direction published has length one: 3/5 and 4/5.
  challenger.SetDestination({3, 0, 4});
  host.Step();
  EXPECT_EQ(challenger.initialPosition, Vector3(0, 0, 0));
  EXPECT_EQ(challenger.GetCurrentState(), MoveState::MOVING);
  ASSERT_EQ(published.size(), 1u);
  EXPECT_NEAR(published[0].x, 0.6f, 1e-5f);
  EXPECT_NEAR(published[0].z, 0.8f, 1e-5f);
  EXPECT_NEAR(challenger.transform().position().x, 0.6f * 2.0f * kStep, 1e-5f);

  // It stops 1 unit short, so there are about 4 units to walk at 0.04 a step, roughly 100 steps.
  // The limit of 500 ends the wait if it does not arrive.
  host.StepUntil([&] { return challenger.GetCurrentState() == MoveState::IDLE; }, 500);
  EXPECT_LE((Vector3(3, 0, 4) - challenger.transform().position()).SqrMagnitude(), 1.0f);
  // Stopping is published too, as a zero vector, so listeners learn that the movement is over.
  EXPECT_EQ(published.back(), Vector3::Zero());

  challenger.ResetPath();
  EXPECT_EQ(challenger.destination, Vector3(0, 0, 0));
}

TEST_F(MoversTest, AChallengerExactlyOneUnitAwayStopsAndADisabledOneNeitherMovesNorPublishes) {
  EnemyMover& challenger = Challenger({0, 0, 0});
  int published = 0;
  enemyMove->Vector3Event.Subscribe([&](Vector3) { ++published; });
  // The stopping distance includes its edge: at exactly 1 unit the challenger does not set off.
  challenger.SetDestination({0, 0, 1});
  host.Step();
  EXPECT_EQ(challenger.GetCurrentState(), MoveState::IDLE);
  EXPECT_EQ(challenger.transform().position(), Vector3(0, 0, 0));
  // Standing still publishes as well; the event goes out for the step even though the position
  // stays the same.
  EXPECT_EQ(published, 1);

  challenger.SetDestination({5, 0, 0});
  // The new destination is well out of stopping range, so it is the disabling that keeps the
  // challenger in place and the count at one.
  challenger.SetEnabled(false);  // a campaign battle
  host.Step(5);
  EXPECT_EQ(challenger.transform().position(), Vector3(0, 0, 0));
  EXPECT_EQ(published, 1);
}

}  // namespace
