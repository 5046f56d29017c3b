// The shipped levels through the real asset loader, what every level must hold, and level files
// that are refused with what and where.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "MiniGame/SaveTheDoggy/level_objects.h"
#include "MiniGame/SaveTheDoggy/level_manager.h"
#include "MiniGame/SaveTheDoggy/save_the_doggy_plug.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/platform/headless_host.h"
#include "tests/support/shipped_file.h"

namespace SaveTheDoggy {
namespace {

using engine::scene_description::ObjectDesc;
using engine::scene_description::SceneDesc;

// Visits a parent before its children, at every depth, so a dog or hive nested under another
// object is still counted. An empty child list ends the recursion.
void Walk(const std::vector<ObjectDesc>& objects, const std::function<void(const ObjectDesc&)>& visit) {
  for (const ObjectDesc& o : objects) {
    visit(o);
    Walk(o.children, visit);
  }
}
// Looks at the object's own components only; Walk brings the children. The bool adds 0 or 1 to a
// count, so an object with two matching components counts once.
bool Has(const ObjectDesc& o, const std::string& type) {
  for (const auto& c : o.components)
    if (c.type == type) return true;
  return false;
}

TEST(DoggyLevels, EveryShippedLevelLoadsWithDogsForItsHivesAndTheGamesTagsOnly) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  auto& loader = engine.Get<engine::AssetLoader>();
  RegisterLevelReader(loader);
  const auto entries = loader.catalogue().AssetsWithLabel(kLevelLabel);
  // Tied to the 1 to 10 loop below: another shipped level means changing both.
  ASSERT_EQ(entries.size(), 10u);
  const std::set<std::string> tags = {"Untagged", "Obstacle", "Dog", "Water", "ToxicWater", "Bee", "Spike", "BorderLine"};
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("DoggyLevel" + std::to_string(n));
    // Asset names count from 1 while the game's level index counts from 0, so index 0 plays
    // DoggyLevel1.
    auto handle = loader.LoadAsync<SceneDesc>("DoggyLevel" + std::to_string(n));
    // Loading finishes over stepped frames, so the result is read only once the handle is done,
    // within 60 steps.
    ASSERT_TRUE(host.StepUntil([&] { return handle.IsDone(); }, 60));
    auto level = handle.Result();
    ASSERT_TRUE(level) << handle.OperationException();
    int dogs = 0, hives = 0;
    Walk(level->objects, [&](const ObjectDesc& o) {
      EXPECT_TRUE(tags.count(o.tag)) << o.name << " is tagged " << o.tag;
      // Both conditions must hold on the same object: a Doghead under another tag adds nothing.
      dogs += Has(o, "Doghead") && o.tag == "Dog";
      hives += Has(o, "Stup");
    });
    EXPECT_GE(hives, 1);
    EXPECT_GE(dogs, 1);  // a bee picks a dog when it is made: a hive needs one
  }
}

std::string Shipped(int n) { return test_support::ShippedFile("save_the_doggy/level" + std::to_string(n) + ".json"); }

TEST(DoggyLevels, BadFilesAreRefusedWithWhatAndWhere) {
  const std::string good = Shipped(1);
  // With an empty file the halved text below would be empty too, and no longer a level cut off
  // midway.
  ASSERT_FALSE(good.empty());
  struct Case {
    std::string text;
    const char* error;
  };
  // The first text loses its closing brackets; the others parse as JSON, so their refusal comes
  // from the content.
  const Case cases[] = {
      {good.substr(0, good.size() / 2), "not JSON"},
      {R"({"objects": [{"name": "Hive", "components": [{"type": "Stup", "bee": "Wasp"}]}]})",
       "Hive: the hive's bee \"Wasp\" is no template with a body"},
      {R"({"objects": [{"name": "Dog", "tag": "Dog", "components": [{"type": "Doghead"}]}]})",
       "Dog: a Doghead needs a body"},
      {R"({"objects": [{"name": "Dog", "components": [{"type": "Cat"}]}]})", "no component \"Cat\" in this game"},
      {R"({"objects": [{"name": "Hive", "components": [{"type": "Stup", "bees": 9}]}]})", "has no parameter \"bees\""},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so an earlier message cannot satisfy a later check.
    std::string error;
    EXPECT_FALSE(ReadLevel(c.text, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace SaveTheDoggy
