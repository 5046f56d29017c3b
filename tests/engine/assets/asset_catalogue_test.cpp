/*
 * Writes deliberately faulty catalogue files into a temporary data root, starts an engine on it,
 * then compares the captured log and the resulting catalogue with what should survive. A fault
 * costs as little as it can: a bad entry is dropped alone, while a file that cannot be parsed is
 * dropped whole. Reading happens inside StartEngine(), so files and log capture have to exist
 * before that call. The last test reads the shipped data directory through a bare AssetCatalogue,
 * without an engine.
 */
#include "engine/assets/asset_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/engine/assets/asset_test_fixture.h"

namespace {

using asset_test::AssetFixture;
using asset_test::Level;
using engine::AsyncOperationStatus;

class AssetCatalogueTest : public AssetFixture {};

TEST_F(AssetCatalogueTest, BadFilesAndEntriesAreReportedWithFileAndEntryAndTheGoodOnesStillLoad) {
  // This file is read before those under catalog/, which is why its Level/1 counts as the first
  // definition and the one in shape.json as the duplicate.
  Write("catalog.json", R"({"assets": [{"address": "Level/1", "file": "levels/1.txt"}]})");
  Write("catalog/broken.json", "{ \"assets\": [ not json");
  Write("catalog/list.json", "[]");
  Write("catalog/notes.txt", "not a catalogue, not read");
  // The reports below name entries by their index here, so a new entry belongs at the end, or the
  // assets[n] texts must shift with it.
  Write("catalog/shape.json", R"({
    "assets": [
      {"address": "Level/1", "file": "levels/other.txt"},
      {"file": "levels/1.txt"},
      {"address": "Slow", "file": "levels/2.txt", "frames": 0},
      {"address": "Escape", "file": "../secret.txt"},
      {"address": "Rooted", "file": "/etc/hostname"},
      {"address": "Typo", "file": "levels/2.txt", "lables": ["x"]},
      {"address": "Both", "builder": "Board", "type": "Level"},
      {"address": "Nothing"},
      {"address": "BadLabels", "file": "levels/2.txt", "labels": "Levels"},
      42,
      {"address": "Level/2", "file": "levels/2.txt", "labels": ["Good"]}
    ],
    "resources": {"path": "x", "file": "y"},
    "extra": true
  })");
  Write("levels/1.txt", "1");
  Write("levels/2.txt", "2");

  engine::LogCapture capture;
  auto& assets = StartEngine();
  // Starts partway through the path, so the match does not depend on where the temporary directory
  // lies.
  const std::string shape = "catalog/shape.json': ";
  const std::vector<std::string> reports = {
      "catalog/broken.json': not JSON",
      "catalog/list.json': must be a JSON object",
      shape + "assets[0] 'Level/1': duplicate address, first defined in '",
      shape + "assets[1]: no \"address\"",
      shape + "assets[2] 'Slow': \"frames\" must be an integer from 1 to 600",
      shape + "assets[3] 'Escape': \"file\" '../secret.txt' must be relative to the data root",
      shape + "assets[4] 'Rooted': \"file\" '/etc/hostname' must be relative to the data root",
      shape + "assets[5] 'Typo': unknown key \"lables\"",
      shape + "assets[6] 'Both': \"type\" is for decoded files",
      shape + "assets[7] 'Nothing': needs a \"file\" or a \"builder\"",
      shape + "assets[8] 'BadLabels': \"labels\" must be an array",
      shape + "assets[9]: not a JSON object",
      shape + "\"resources\" must be an array",
      shape + "unknown section \"extra\"",
  };
  for (const auto& report : reports) EXPECT_TRUE(capture.ContainsError(report)) << report;
  EXPECT_FALSE(capture.Contains("notes.txt"));
  for (const auto& address : {"Slow", "Escape", "Rooted", "Typo", "Both", "Nothing", "BadLabels"})
    EXPECT_EQ(assets.catalogue().FindAddress(address), nullptr) << address;
  // One from catalog.json plus one from shape.json, where ten of the eleven entries are refused.
  EXPECT_EQ(assets.catalogue().AssetCount(), 2u);

  // The first definition stands; the good entry of the bad file works.
  auto first = assets.LoadAsync<Level>("Level/1");
  auto second = assets.LoadAsync<Level>("Level/2");
  auto labelled = assets.LoadResourceLocations("Good");
  Step();
  ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
  // The duplicate points at levels/other.txt, which is not written, so this load would fail if the
  // later definition had won.
  EXPECT_EQ(first.Result()->number, 1);
  ASSERT_EQ(second.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(second.Result()->number, 2);
  EXPECT_EQ(*labelled.Result(), (std::vector<std::string>{"Level/2"}));
}

TEST_F(AssetCatalogueTest, ANumberPastTheDoubleRangeOrADeepValueSkipsOnlyItsFile) {
  Write("catalog.json", R"({"assets": [{"address": "Level/1", "file": "levels/1.txt"}]})");
  // A double ends near 1.8e308, so 1e999 has no finite value.
  Write("catalog/bare.json", "1e999");
  // The assets list here is well formed; the unusable number in another key still costs the file
  // its Level/2.
  Write("catalog/note.json", R"({"note": 1e999, "assets": [{"address": "Level/2", "file": "levels/2.txt"}]})");
  // The brackets are left unclosed as well, yet the report expected below is the one about depth.
  Write("catalog/deep.json", "{\"assets\": [], \"x\": " + std::string(100000, '[') + "}");
  Write("levels/1.txt", "1");

  engine::LogCapture capture;
  auto& assets = StartEngine();
  EXPECT_TRUE(capture.ContainsError("catalog/bare.json': not JSON ("));
  EXPECT_TRUE(capture.ContainsError("catalog/note.json': not JSON ("));
  EXPECT_TRUE(capture.ContainsError("catalog/deep.json': not JSON (nested deeper than 256 levels"));
  EXPECT_EQ(assets.catalogue().FindAddress("Level/2"), nullptr);
  auto first = assets.LoadAsync<Level>("Level/1");
  Step();
  ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(first.Result()->number, 1);
}

TEST_F(AssetCatalogueTest, ShippedCatalogueIsValid) {
  // The game's own catalogue reads without errors (whatever its content).
  engine::LogCapture capture;
  engine::AssetCatalogue catalogue;
  catalogue.LoadFromDataRoot(HT_SOURCE_DIR "/data");
  // Asking for Info, rather than for no errors, makes a record of any other level fail too.
  for (const auto& record : capture.Records()) EXPECT_EQ(record.level, engine::LogLevel::Info) << record.message;
}

}  // namespace
