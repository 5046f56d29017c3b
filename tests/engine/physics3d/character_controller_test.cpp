#include <algorithm>

#include "engine/log/log.h"
#include "tests/engine/physics3d/physics3d_fixture.h"

namespace physics3d_test {
namespace {

using CharacterControllerTest = Physics3DTest;

TEST_F(CharacterControllerTest, SlidesAlongAWallAndReportsIt) {
  Box("Bound", {0, 0, 2}, {20, 4, 0.2f});
  CharacterController3D& hero = Mover("Hero", {0, 0, 0});
  Step();

  // Diagonally into the wall: the part into it is lost, the part along it is kept.
  const uint8_t flags = hero.Move({3, 0, 3});
  const Vector3 p = hero.transform().position();
  EXPECT_NEAR(p.x, 3.0f, 1e-4f);
  EXPECT_NEAR(p.z, 1.4f, 1e-4f);  // face at 1.9, radius 0.5
  EXPECT_NEAR(p.y, 0.0f, 1e-6f);
  EXPECT_EQ(flags, kCollidedSides);
  ASSERT_EQ(hero.lastHits().size(), 1u);
  const ControllerColliderHit3D hit = hero.lastHits()[0];
  EXPECT_EQ(hit.collider->gameObject().name(), "Bound");
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 1.9f, 1e-4f);
  EXPECT_EQ(Take(), Log{"Hero hit Bound"});

  // Along the wall without pressing into it touches nothing.
  EXPECT_EQ(hero.Move({2, 0, 0}), kCollidedNone);
  EXPECT_NEAR(hero.transform().position().x, 5.0f, 1e-4f);
  EXPECT_TRUE(hero.lastHits().empty());

  // Pressing straight on while touching reports the wall again without moving.
  EXPECT_EQ(hero.Move({0, 0, 0.3f}), kCollidedSides);
  EXPECT_NEAR(hero.transform().position().z, 1.4f, 1e-4f);
  EXPECT_EQ(Take(), Log{"Hero hit Bound"});
}

TEST_F(CharacterControllerTest, StopsInACornerAndAgainstAnotherMover) {
  Box("North", {0, 0, 2}, {20, 4, 0.2f});
  Box("East", {2, 0, 0}, {0.2f, 4, 20});
  CharacterController3D& hero = Mover("Hero", {0, 0, 0});
  CharacterController3D& enemy = Mover("Enemy", {-3, 0, 0});
  hero.Move({5, 0, 5});
  EXPECT_NEAR(hero.transform().position().x, 1.4f, 1e-3f);
  EXPECT_NEAR(hero.transform().position().z, 1.4f, 1e-3f);
  EXPECT_EQ(hero.lastHits().size(), 2u);

  // Straight at the other unit: stops with the two capsules touching, neither pushed.
  hero.Teleport({0, 0, 0});
  EXPECT_TRUE(hero.lastHits().empty());
  EXPECT_EQ(hero.Move({-5, 0, 0}), kCollidedSides);
  EXPECT_NEAR(hero.transform().position().x, -2.0f, 1e-3f);
  EXPECT_NEAR(enemy.transform().position().x, -3.0f, 1e-6f);
  ASSERT_EQ(hero.lastHits().size(), 1u);
  EXPECT_EQ(hero.lastHits()[0].collider, &enemy);
}

TEST_F(CharacterControllerTest, AFastMoveDoesNotPassThroughAThinWall) {
  Box("Bound", {0, 0, 2}, {20, 4, 0.02f});
  CharacterController3D& hero = Mover("Hero", {0, 0, 0});
  hero.Move({0, 0, 40});
  EXPECT_NEAR(hero.transform().position().z, 1.49f, 1e-3f);
}

TEST_F(CharacterControllerTest, IgnoresTriggersItsOwnCollidersAndLayersKeptApart) {
  Box("Zone", {0, 0, 1}, {4, 4, 0.5f}, true);
  GameObject& far = Object("Far", {0, 0, 3});
  far.AddComponent<BoxCollider>().size = {4, 4, 0.5f};
  far.SetLayer(5);
  CharacterController3D& hero = Mover("Hero", {0, 0, 0});
  hero.gameObject().AddComponent<SphereCollider>().radius = 3.0f;  // its own sensing sphere
  hero.gameObject().SetLayer(4);
  world().SetLayerCollision(4, 5, false);
  EXPECT_EQ(hero.Move({0, 0, 6}), kCollidedNone);
  EXPECT_NEAR(hero.transform().position().z, 6.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, CollisionEnterOncePerContactToBothObjects) {
  Box("Bound", {0, 0, 2}, {20, 4, 0.2f});
  CharacterController3D& hero = Mover("Hero", {0, 0, 1.0f});
  // Pushes towards the wall every physics step, as the joystick mover does.
  Vector3 push{0, 0, 0.1f};
  struct Pusher : engine::Component {
    CharacterController3D* mover = nullptr;
    Vector3* push = nullptr;
    void FixedUpdate() override { mover->Move(*push); }
  };
  auto& pusher = hero.gameObject().AddComponent<Pusher>();
  pusher.mover = &hero;
  pusher.push = &push;
  Step(6);
  Log got = Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Hero collide Bound"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Bound collide Hero"), 1);
  EXPECT_GE(std::count(got.begin(), got.end(), "Hero hit Bound"), 2);  // every move that touches it

  push = {0, 0, -0.1f};  // away: the contact ends
  Step(2);
  Take();
  push = {0, 0, 0.5f};
  Step(2);
  got = Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Hero collide Bound"), 1);

  // Re-activated while pressed against it: a new contact.
  hero.gameObject().SetActive(false);
  hero.gameObject().SetActive(true);
  Step();
  got = Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Bound collide Hero"), 1);
}

TEST_F(CharacterControllerTest, AnInactiveMoverDoesNotMove) {
  CharacterController3D& hero = Mover("Hero", {0, 0, 0});
  hero.gameObject().SetActive(false);
  engine::LogCapture logs;
  EXPECT_EQ(hero.Move({1, 0, 0}), kCollidedNone);
  EXPECT_EQ(hero.transform().position(), Vector3(0, 0, 0));
  EXPECT_TRUE(logs.ContainsError("'Hero' is not active"));
}

}  // namespace
}  // namespace physics3d_test
