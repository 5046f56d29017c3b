/*
 * Checks a pool that hands out copies of a template and takes them back for reuse. A returned copy
 * is switched off and waits in a stack; a spawn takes the most recently returned copy that still
 * exists, and makes and numbers a new one only when none is waiting. The tests tell reuse from
 * creation by the object's address, the number in its name and the scene's object count. The pools
 * belong to the engine in use, so a new engine starts with empty pools and numbering from 1.
 */
#include "foundation/pool/simple_pool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/platform/headless_host.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Counts how often the copy is enabled: once for its first spawn and once more for a respawn after
// a return.
struct Projectile : engine::Component {
  int enables = 0;

 protected:
  void OnEnable() override { ++enables; }
};

engine::Template ProjectileTemplate(std::string name) {
  // The name is captured by value because the builder runs after this function has returned.
  return {name, [name](engine::Scene& scene, engine::Transform* parent) -> GameObject& {
            GameObject& root = scene.CreateObject(name, parent);
            root.AddComponent<Projectile>();
            scene.CreateObject("Trail", &root.transform());
            return root;
          }};
}

class SimplePoolTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Built from the engine, so it must be declared after it. Members are constructed in the order
  // they are declared and destroyed in reverse.
  engine::HeadlessHost host{engine};
  engine::Template bullet = ProjectileTemplate("Bullet");

  GameObject& SpawnBullet(Vector3 at = {}) {
    GameObject* obj = SimplePool::Spawn(bullet, at, Quaternion::Identity());
    EXPECT_NE(obj, nullptr);
    return *obj;
  }
};

TEST_F(SimplePoolTest, NamesCopiesPerTemplateAndReusesAReturnedCopyInsteadOfMakingAnother) {
  GameObject& a = SpawnBullet();
  GameObject& b = SpawnBullet();
  GameObject& c = SpawnBullet();
  EXPECT_EQ(a.name(), "Bullet (1)");
  EXPECT_EQ(b.name(), "Bullet (2)");
  EXPECT_EQ(c.name(), "Bullet (3)");
  // Numbering is kept per template, so the first Spark is 1 although three Bullets exist.
  EXPECT_EQ(SimplePool::Spawn(ProjectileTemplate("Spark"), {}, Quaternion::Identity())->name(), "Spark (1)");
  // Taken once all four copies exist. An unchanged count after the next spawn shows that reuse
  // created no object.
  size_t objects = engine.scene().ObjectCount();

  SimplePool::Despawn(b, true);
  EXPECT_FALSE(b.activeSelf());
  GameObject& again = SpawnBullet(Vector3{4, 5, 6});
  EXPECT_EQ(&again, &b);
  EXPECT_TRUE(again.activeSelf());
  EXPECT_EQ(again.transform().position(), (Vector3{4, 5, 6}));
  EXPECT_EQ(again.GetComponent<Projectile>()->enables, 2) << "a reused copy is enabled again";
  EXPECT_EQ(engine.scene().ObjectCount(), objects);
  // The only returned copy is out again, so the stack is empty and a fourth Bullet has to be made.
  EXPECT_EQ(SpawnBullet().name(), "Bullet (4)");
}

// Every way of returning a copy twice leaves it in the stack once, so two spawns never hand out
// the same object.
TEST_F(SimplePoolTest, ACopyReturnedTwiceIsHandedOutOnlyOnce) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> first, second;
    bool secondIsLogged;  // an inactive copy despawned with resetParent is left alone quietly
  };
  auto despawnKeep = [](GameObject& o) { SimplePool::Despawn(o, true); };
  auto despawnAny = [](GameObject& o) { SimplePool::Despawn(o, false); };
  auto force = [](GameObject& o) { SimplePool::ForceDespawn(o); };
  const std::vector<Case> cases = {
      {"Despawn(true) twice", despawnKeep, despawnKeep, false},
      {"Despawn(false) twice", despawnAny, despawnAny, true},
      {"ForceDespawn twice", force, force, true},
      {"Despawn(true) then ForceDespawn", despawnKeep, force, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets an engine of its own, so its pool is empty and its first copy is "Bullet
    // (1)". The log text and the final name check both rely on that.
    engine::Engine fresh;
    engine::LogCapture log;
    GameObject& copy = *SimplePool::Spawn(bullet, {}, Quaternion::Identity());
    c.first(copy);
    c.second(copy);
    EXPECT_EQ(log.ContainsError("'Bullet (1)' is already back in its pool"), c.secondIsLogged);
    // The first spawn takes the single waiting copy and the second finds the stack empty, so it
    // makes "Bullet (2)". If the second return had stacked the copy again, both spawns would give
    // the same object.
    GameObject* one = SimplePool::Spawn(bullet, {}, Quaternion::Identity());
    GameObject* two = SimplePool::Spawn(bullet, {}, Quaternion::Identity());
    EXPECT_EQ(one, &copy);
    EXPECT_NE(two, one);
    EXPECT_EQ(two->name(), "Bullet (2)");
  }
}

// Being active does not prove that a copy is out of the pool. Here it is switched on while still
// in the stack, so the second return must find it already there, or the two spawns at the end
// would share one object.
TEST_F(SimplePoolTest, AnActiveCopyWaitingInTheStackIsNotStackedAgain) {
  GameObject& copy = SpawnBullet();
  SimplePool::Despawn(copy, true);
  copy.SetActive(true);  // someone switched it on behind the pool's back
  SimplePool::Despawn(copy, true);
  EXPECT_EQ(&SpawnBullet(), &copy);
  EXPECT_NE(&SpawnBullet(), &copy);
}

TEST_F(SimplePoolTest, ACopyDestroyedWhileWaitingIsSkipped) {
  GameObject& a = SpawnBullet();
  GameObject& b = SpawnBullet();
  GameObject& c = SpawnBullet();
  SimplePool::Despawn(a, true);
  SimplePool::Despawn(b, true);
  SimplePool::Despawn(c, true);  // the stack, top first: c, b, a
  engine.scene().Destroy(c);
  EXPECT_EQ(&SpawnBullet(), &b) << "skipped at once, before the destroy is carried out";
  // With b handed out, a is the only copy left in the stack. Once it is gone too, the next spawn
  // makes a new copy, numbered 4 because destroyed copies do not give their numbers back.
  engine.scene().Destroy(a);
  host.Step();  // the destroyed copies are released
  EXPECT_EQ(SpawnBullet().name(), "Bullet (4)");
}

TEST_F(SimplePoolTest, AnObjectFromNoPoolIsDestroyedWithAnError) {
  engine::LogCapture log;
  GameObject& stray = engine.scene().CreateObject("Stray");
  // A handle can be asked whether its object is still there, and it turns false once the object
  // has been destroyed.
  auto handle = stray.ref();
  SimplePool::Despawn(stray, false);
  EXPECT_TRUE(log.ContainsError("Object 'Stray' wasn't spawned from a pool. Destroying it instead."));
  EXPECT_FALSE(handle);

  GameObject& other = engine.scene().CreateObject("Other");
  SimplePool::ForceDespawn(other);
  EXPECT_TRUE(log.ContainsError("Object 'Other' wasn't spawned from a pool. Destroying it instead."));
  EXPECT_TRUE(other.IsDestroyed());
}

TEST_F(SimplePoolTest, PreloadLeavesInactiveCopiesThatLaterSpawnsReuse) {
  SimplePool::Preload(bullet, 4);
  // The argument includes inactive objects, which the preloaded copies are.
  auto copies = engine.scene().FindObjectsOfType<Projectile>(true);
  ASSERT_EQ(copies.size(), 4u);
  for (Projectile* copy : copies) EXPECT_FALSE(copy->gameObject().activeSelf()) << copy->name();
  EXPECT_EQ(copies.back()->name(), "Bullet (4)");

  size_t objects = engine.scene().ObjectCount();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(SpawnBullet().activeSelf());
  EXPECT_EQ(engine.scene().ObjectCount(), objects) << "four spawns reuse the four preloaded copies";
  EXPECT_EQ(SpawnBullet().name(), "Bullet (5)");
}

TEST_F(SimplePoolTest, TypedSpawnUnderAParentReturnsTheCopysComponentAndDespawnKeepsTheParent) {
  GameObject& holder = engine.scene().CreateObject("Holder");
  // The offset tells world space from local space: if (1, 2, 3) were taken as local to the holder,
  // the copy would stand at (11, 2, 3).
  holder.transform().SetPosition(Vector3{10, 0, 0});

  Projectile* shot = SimplePool::Spawn<Projectile>(bullet, Vector3{1, 2, 3}, Quaternion::Identity(),
                                                   &holder.transform());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->name(), "Bullet (1)");
  EXPECT_EQ(shot->transform().parent(), &holder.transform());
  EXPECT_EQ(shot->transform().position(), (Vector3{1, 2, 3})) << "placed in world space, then parented";

  // Passing true leaves the copy under its holder while it waits. The spawn after it names no
  // parent and still gets the same copy.
  SimplePool::Despawn(shot->gameObject(), true);
  EXPECT_EQ(shot->transform().parent(), &holder.transform());
  EXPECT_EQ(SimplePool::Spawn<Projectile>(bullet, {}, Quaternion::Identity()), shot);

  engine::LogCapture log;
  // The template's builder never adds this type, so the typed spawn has nothing to return and
  // gives null with an error.
  struct Missing : engine::Component {};
  EXPECT_EQ(SimplePool::Spawn<Missing>(bullet, {}, Quaternion::Identity()), nullptr);
  EXPECT_TRUE(log.ContainsError("has no component of the asked type"));
}

TEST_F(SimplePoolTest, ATemplateWithoutABuilderSpawnsNothing) {
  engine::LogCapture log;
  EXPECT_EQ(SimplePool::Spawn(engine::Template{"Nothing", {}}, {}, Quaternion::Identity()), nullptr);
  EXPECT_TRUE(log.ContainsError("template 'Nothing' has no builder"));
}

TEST_F(SimplePoolTest, EachEngineHasItsOwnPools) {
  SpawnBullet();
  SpawnBullet();
  {
    // While this engine lives, spawns go to its pools and its scene, so numbering starts at 1
    // although the outer engine has made two copies. When the block ends, the outer pool goes on
    // at 3.
    engine::Engine other;
    EXPECT_EQ(SimplePool::Spawn(bullet, {}, Quaternion::Identity())->name(), "Bullet (1)");
    EXPECT_EQ(&SimplePool::Spawn(bullet, {}, Quaternion::Identity())->scene(), &other.scene());
  }
  EXPECT_EQ(SpawnBullet().name(), "Bullet (3)") << "the first engine's pool is back in use";
}

}  // namespace
