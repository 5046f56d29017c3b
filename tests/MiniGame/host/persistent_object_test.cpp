// The keep-alive component: the first copy stays across scene loads, later copies remove
// themselves.
#include <gtest/gtest.h>

#include "MiniGame/host/persistent_object.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "tests/support/game_driver.h"

namespace {

TEST(PersistentObject, FirstCopySurvivesSceneLoadsLaterCopiesGo) {
  test_support::GameDriver driver;
  engine::Scene& scene = driver.scene();
  engine::GameObject& first = scene.CreateObject("Keeper");
  first.AddComponent<Communication::PersistentObject>();
  engine::GameObject& second = scene.CreateObject("Keeper");
  second.AddComponent<Communication::PersistentObject>();
  engine::Ref<engine::GameObject> firstRef = first.ref();
  engine::Ref<engine::GameObject> secondRef = second.ref();
  driver.Step(1);
  EXPECT_TRUE(firstRef);
  EXPECT_FALSE(secondRef);
  scene.UnloadNonPersistent();
  driver.Step(1);
  EXPECT_TRUE(firstRef);

  // Once the registered copy is gone, a new copy takes its place.
  scene.Destroy(first);
  driver.Step(1);
  engine::GameObject& third = scene.CreateObject("Keeper");
  third.AddComponent<Communication::PersistentObject>();
  engine::Ref<engine::GameObject> thirdRef = third.ref();
  driver.Step(1);
  EXPECT_TRUE(thirdRef);
  scene.Destroy(third);
  driver.Step(1);
}

}  // namespace
