/*
 * Checks how a manager is found, created, registered and removed through its Singleton base, using
 * one class that keeps the base creation step and one that replaces it. Instance() returns the
 * registered object, else searches the scene, else makes a new one; Existing() only reports what
 * is registered. Each test but the last builds its own engine first, since the lookup works on the
 * running engine's scene.
 */
#include "foundation/core/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/headless_host.h"
#include "foundation/core/game_config_manager.h"

namespace {

// A manager with the base creation step.
class SoundDesk : public Singleton<SoundDesk> {};

// A manager with its own creation step: not registered, duplicates stay.
class Ledger : public Singleton<Ledger> {
 public:
  // Proves the override ran, so an empty registration afterwards is not just a creation step still
  // pending.
  int awoken = 0;

 protected:
  void Awake() override { ++awoken; }
};

TEST(FoundationSingleton, InstanceMakesANamedSurvivingObjectOnceAndReturnsItAfterwards) {
  engine::Engine engine;
  SoundDesk& first = Singleton<SoundDesk>::Instance();
  EXPECT_EQ(first.gameObject().name(), "SoundDesk (Singleton)");
  EXPECT_TRUE(first.gameObject().dontDestroyOnLoad());
  EXPECT_EQ(&Singleton<SoundDesk>::Instance(), &first);
  EXPECT_EQ(engine.scene().FindObjectsOfType<SoundDesk>().size(), 1u);

  // Gone with its object: the next request makes a new one.
  engine.scene().Destroy(first.gameObject());
  // Must come before the next Instance() call, which would register a replacement.
  EXPECT_EQ(Singleton<SoundDesk>::Existing(), nullptr);
  SoundDesk& second = Singleton<SoundDesk>::Instance();
  EXPECT_NE(&second, &first);
}

TEST(FoundationSingleton, AnInstanceStandingInTheSceneIsFoundNotMade) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  SoundDesk* placed = nullptr;
  {
    // While this scope is open the creation step waits, so the component has not registered itself
    // and Instance() must search for it.
    engine::BuildScope build(engine.scene());
    placed = &engine.scene().CreateObject("Sound").AddComponent<SoundDesk>();
    // Found before its creation step has run.
    EXPECT_EQ(&Singleton<SoundDesk>::Instance(), placed);
  }
  // Would be 2 if Instance() had made its own object beside the placed one.
  EXPECT_EQ(engine.scene().ObjectCount(), 1u);
}

TEST(FoundationSingleton, ALaterCopyWithTheBaseCreationStepRemovesItself) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  auto& first = engine.scene().CreateObject("First").AddComponent<SoundDesk>();
  auto& second = engine.scene().CreateObject("Second").AddComponent<SoundDesk>();
  EXPECT_TRUE(second.gameObject().IsDestroyed());
  EXPECT_FALSE(first.gameObject().IsDestroyed());
  EXPECT_TRUE(first.gameObject().dontDestroyOnLoad());
  EXPECT_EQ(&Singleton<SoundDesk>::Instance(), &first);
  host.Step();
  EXPECT_EQ(engine.scene().FindObjectsOfType<SoundDesk>().size(), 1u);
}

TEST(FoundationSingleton, ManagersWithTheirOwnCreationStepAreFoundByTheSearch) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  auto& first = engine.scene().CreateObject("A").AddComponent<Ledger>();
  auto& second = engine.scene().CreateObject("B").AddComponent<Ledger>();
  EXPECT_EQ(first.awoken, 1);
  EXPECT_FALSE(second.gameObject().IsDestroyed());
  EXPECT_FALSE(first.gameObject().dontDestroyOnLoad());
  EXPECT_EQ(Singleton<Ledger>::Existing(), nullptr);  // nothing registered at creation
  EXPECT_EQ(&Singleton<Ledger>::Instance(), &first);  // the first in scene order
  // The search registered its find: Existing() was null two lines earlier.
  EXPECT_EQ(Singleton<Ledger>::Existing(), &first);
}

// The other tests' engines are locals that end with them, so none is running here whatever the
// test order.
TEST(FoundationSingleton, NeedsARunningEngine) {
  EXPECT_THROW(Singleton<SoundDesk>::Instance(), std::logic_error);
}

}  // namespace
