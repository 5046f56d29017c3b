/*
 * Checks the synchronous side of the loader, where LoadResource and LoadAllResources return
 * results directly and no frame is stepped. A single path must match and hold the type asked for,
 * or an error is logged and null comes back. A folder load is more lenient: it passes over other
 * types, and leaves out entries that fail while logging them.
 */
#include "engine/assets/asset_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/core/template.h"
#include "tests/engine/assets/asset_test_fixture.h"

namespace {

using asset_test::AssetFixture;
using asset_test::Level;
using asset_test::Sprite;

class AssetResourcesTest : public AssetFixture {};

// Reduces a result list to its level numbers, so one comparison covers content, order and length.
// It dereferences each entry, so the list must hold no nulls.
std::vector<int> Numbers(const std::vector<std::shared_ptr<Level>>& levels) {
  std::vector<int> out;
  for (const auto& level : levels) out.push_back(level->number);
  return out;
}

TEST_F(AssetResourcesTest, LoadByPathAtOnceAndByFolderInCatalogueOrder) {
  // Level 1 is listed ahead of Level 0 so that catalogue order and name order differ.
  Write("catalog.json", R"({"resources": [
    {"path": "Levels/Level 1", "file": "levels/1.txt", "type": "Level"},
    {"path": "Levels/Icon", "file": "sprites/icon.txt", "type": "Sprite"},
    {"path": "Levels/Level 0", "file": "levels/0.txt", "type": "Level"},
    {"path": "Levels/Board", "builder": "Board"},
    {"path": "LevelsExtra/Level 5", "file": "levels/5.txt", "type": "Level"}
  ]})");
  Write("catalog/hard.json", R"({"resources": [{"path": "Levels/Hard/Level 9", "file": "levels/9.txt", "type": "Level"}]})");
  for (int n : {0, 1, 5, 9}) Write("levels/" + std::to_string(n) + ".txt", std::to_string(n));
  Write("sprites/icon.txt", "star");
  auto& assets = StartEngine();
  assets.RegisterTemplate("Board", engine::Template{"Board", nullptr});

  engine::LogCapture capture;
  auto zero = assets.LoadResource<Level>("Levels/Level 0");
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->number, 0);
  // A repeated load gives the same object while zero still holds it.
  EXPECT_EQ(assets.LoadResource<Level>("Levels/Level 0").get(), zero.get());
  ASSERT_NE(assets.LoadResource<engine::Template>("Levels/Board"), nullptr);

  // In a folder of several types, entries of other types are passed over; subfolders count, a sibling folder with the same
  // prefix does not.
  auto levels = assets.LoadAllResources<Level>("Levels");
  // Level 1 and Level 0 come from catalog.json in listed order, then Level 9 from the subfolder in
  // hard.json. Level 5 is in LevelsExtra, which shares the prefix but is another folder.
  EXPECT_EQ(Numbers(levels), (std::vector<int>{1, 0, 9}));
  EXPECT_EQ(levels[1].get(), zero.get());
  EXPECT_EQ(Numbers(assets.LoadAllResources<Level>("Levels/")), (std::vector<int>{1, 0, 9}));
  EXPECT_EQ(Numbers(assets.LoadAllResources<Level>("Levels/Hard")), (std::vector<int>{9}));
  auto sprites = assets.LoadAllResources<Sprite>("Levels");
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0]->shape, "star");
  EXPECT_TRUE(assets.LoadAllResources<Level>("Nothing").empty());
  // Has to stay ahead of the failing loads below, whose errors land in the same capture. It also
  // shows that the empty folder "Nothing" is no error.
  for (const auto& record : capture.Records()) EXPECT_NE(record.level, engine::LogLevel::Error) << record.message;

  EXPECT_EQ(assets.LoadResource<Level>("Levels/Nope"), nullptr);
  EXPECT_TRUE(capture.ContainsError("Resource 'Levels/Nope' failed to load: no catalogue resource has this path"));
  // The same Icon entry was passed over quietly in the folder load; asked for by its own path, the
  // wrong type is an error.
  EXPECT_EQ(assets.LoadResource<Level>("Levels/Icon"), nullptr);
  EXPECT_TRUE(capture.ContainsError("Resource 'Levels/Icon' failed to load: it holds a Sprite, not the Level asked for"));
}

TEST_F(AssetResourcesTest, FolderEntriesThatFailAreLoggedAndLeftOut) {
  // These entries state no type, so they are tried as the Level asked for instead of being passed
  // over.
  Write("catalog.json", R"({"resources": [
    {"path": "ScriptableObjects/Level 2", "file": "2.txt"},
    {"path": "ScriptableObjects/Broken", "file": "broken.txt"},
    {"path": "ScriptableObjects/Missing", "file": "missing.txt"},
    {"path": "ScriptableObjects/Level 3", "file": "3.txt"}
  ]})");
  Write("2.txt", "2");
  Write("3.txt", "3");
  // The decoder reads a number first, so this text makes it throw.
  Write("broken.txt", "not a level");
  auto& assets = StartEngine();

  engine::LogCapture capture;
  EXPECT_EQ(Numbers(assets.LoadAllResources<Level>("ScriptableObjects")), (std::vector<int>{2, 3}));
  EXPECT_TRUE(capture.ContainsError("Resource 'ScriptableObjects/Broken' failed to load: "));
  EXPECT_TRUE(capture.ContainsError("Resource 'ScriptableObjects/Missing' failed to load: "));
}

}  // namespace
