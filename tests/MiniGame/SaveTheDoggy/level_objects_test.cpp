// The level's objects in a bare world: the four ways a dog dies, dogs that hang until the level
// starts, a hive's nine bees, a bee that only wanders where there is no dog, glass that falls on
// any release.
#include <gtest/gtest.h>

#include <algorithm>

#include "MiniGame/SaveTheDoggy/level_objects.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/headless_host.h"
#include "engine/render/sprite_renderer.h"

namespace SaveTheDoggy {
namespace {

// Runs level objects inside a real engine without a window. World wraps the objects a test passes
// in as JSON into a level that has a Bee template, builds the scene from it, adds the controller
// and steps one frame. Tests subscribe or script random numbers first, then call ActiveLevelStart,
// step the host and read counters, sprites or physics. The glass test alone never starts the level
// and injects pointer input instead. The host is built from the engine, so engine has to stay
// declared before it.
struct World {
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  engine::GameObject* root = nullptr;

  // The text goes inside a JSON array: several objects are joined by commas, with none at the end.
  explicit World(const std::string& objects) {
    std::string error;
    auto level = ReadLevel(R"({"objects": [)" + objects + R"(], "templates": {"Bee": {"name": "Bee", "tag": "Bee",
        "body": {"type": "dynamic", "gravityScale": 0, "fixedRotation": true},
        "colliders": [{"shape": "circle", "radius": 0.2}], "components": [{"type": "Bee"}]}}})",
                           error);
    EXPECT_TRUE(level) << error;
    // The failure is already recorded above; root stays null here, so level() and dog() cannot be
    // used afterwards.
    if (!level) return;
    auto shared = std::make_shared<engine::scene_description::SceneDesc>(std::move(*level));
    root = &engine::scene_description::BuildScene(engine.scene(), *shared, "Level", nullptr, *LevelFactories(shared));
    root->AddComponent<LevelController>();
    host.Step(1);
  }
  LevelController& level() { return *root->GetComponent<LevelController>(); }
  Doghead& dog() { return *level().dogs().at(0); }
  bool spriteShown() { return dog().GetComponent<engine::render::SpriteRenderer>()->enabled(); }
};

// The circle's lowest point starts at 2 - 0.45 = 1.55, clear of what the cases put beneath it, so
// a death needs a fall first.
const char* kDog = R"({"name": "Dog", "tag": "Dog", "position": [0, 2], "sprite": {"image": "doggy_dog"},
    "body": {"type": "dynamic"}, "colliders": [{"shape": "circle", "radius": 0.45}], "components": [{"type": "Doghead"}]})";

TEST(DoggyLevelObjects, TheFourWaysADogDies) {
  struct Case {
    const char* name;
    std::string below;  // what lies under the falling dog
    // Whether the dog's sprite is still enabled after the death: spikes and bees leave it, the
    // border line and the water hide it.
    bool spriteShown;
  };
  const Case cases[] = {
      {"spike", R"({"name": "S", "tag": "Spike", "colliders": [{"shape": "box", "size": [4, 0.5]}]})", true},
      {"border line", R"({"name": "B", "tag": "BorderLine", "colliders": [{"shape": "edge", "points": [[-4, 0], [4, 0]]}]})", false},
      {"toxic water", R"({"name": "T", "tag": "ToxicWater", "colliders": [{"shape": "box", "size": [4, 1], "trigger": true}]})", false},
      {"a bee", R"({"name": "B", "tag": "Bee", "colliders": [{"shape": "box", "size": [4, 0.5]}]})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w(std::string(kDog) + "," + c.below);
    int deaths = 0;
    w.dog().OnDie.Subscribe([&] { ++deaths; });
    int lost = 0;
    w.level().DogDeadAction.Subscribe([&] { ++lost; });
    w.host.Step(60);
    EXPECT_EQ(deaths, 0) << "it hangs until the level starts";
    w.level().ActiveLevelStart();
    w.host.Step(90);
    // A fall may raise OnDie more than once, so the count only has a lower bound; the next check
    // demands one DogDeadAction for each.
    EXPECT_GE(deaths, 1);
    EXPECT_EQ(lost, deaths) << "every death reaches the level";
    EXPECT_EQ(w.spriteShown(), c.spriteShown);
  }
  // The control case: the same fall onto a plain obstacle, without which a dog dying on any
  // contact would pass all four cases.
  World safe(std::string(kDog) + R"(, {"name": "G", "tag": "Obstacle", "colliders": [{"shape": "box", "size": [4, 0.5]}]})");
  safe.level().ActiveLevelStart();
  safe.host.Step(90);
  EXPECT_FALSE(safe.dog().died) << "ground is not a death";
}

TEST(DoggyLevelObjects, AHiveLetsOutNineBeesAndWithoutADogTheyOnlyWander) {
  World w(R"({"name": "Hive", "position": [0, 0], "components": [{"type": "Stup", "bee": "Bee"}]})");
  w.level().ActiveLevelStart();
  w.host.AdvanceSeconds(3.0f);
  const auto bees = w.engine.scene().FindObjectsOfType<Bee>();
  EXPECT_EQ(bees.size(), 9u);
  EXPECT_EQ(w.level().hives().at(0)->beeCount(), 9);
  // The last bee leaves after about 1.6 s, so by 8 s each is well past the three seconds after
  // which a dog would draw it.
  w.host.AdvanceSeconds(5.0f);
  for (Bee* b : bees) EXPECT_FALSE(b->steering()->isFlyingToDog());
}

TEST(DoggyLevelObjects, ABeeReboundsFromWhatItHits) {
  World w(R"({"name": "Hive", "position": [0, 0], "components": [{"type": "Stup", "bee": "Bee"}]},
             {"name": "Wall", "tag": "Obstacle", "position": [1.0, 0], "colliders": [{"shape": "box", "size": [0.4, 4]}]})");
  w.engine.random().ScriptFloats({0.0f, 1.0f});  // the first bee wanders along +x, into the wall
  w.level().ActiveLevelStart();
  w.host.Step(1);
  auto& world = w.engine.Get<engine::physics2d::PhysicsWorld2D>();
  const auto bee = BodyOf(w.engine.scene().FindObjectsOfType<Bee>().at(0)->gameObject());
  // Keeps the lowest x velocity of the whole run, so the bounce counts in whichever frame it
  // comes.
  float fastestBack = 0.0f;
  for (int frame = 0; frame < 180; ++frame) {
    w.host.Step(1);
    fastestBack = std::min(fastestBack, world.GetLinearVelocity(bee).x);
  }
  EXPECT_LT(fastestBack, -0.5f) << "the impulse along the contact's normal throws it back";
  // The wall's near face is at 1.0 - 0.4 / 2 = 0.8; a smaller x means the bee is still on the
  // hive's side.
  EXPECT_LT(world.GetPosition(bee).x, 0.8f);
}

TEST(DoggyLevelObjects, GlassFallsOnAnyRelease) {
  World w(R"({"name": "Glass", "position": [0, 3], "body": {"type": "dynamic"},
      "colliders": [{"shape": "box", "size": [1, 0.4]}], "components": [{"type": "Glass"}]})");
  auto& world = w.engine.Get<engine::physics2d::PhysicsWorld2D>();
  const auto body = BodyOf(*w.engine.scene().Find("Level/Glass"));
  w.host.Step(30);
  EXPECT_FLOAT_EQ(world.GetPosition(body).y, 3.0f);
  auto& input = w.engine.Get<engine::Input>();
  input.InjectPointerDown(0, {10, 10});
  // A frame between press and release keeps them from arriving together.
  w.host.Step(1);
  input.InjectPointerUp(0, {10, 10});  // a tap: no stroke, yet it falls
  w.host.Step(30);
  EXPECT_LT(world.GetPosition(body).y, 2.5f);
}

}  // namespace
}  // namespace SaveTheDoggy
