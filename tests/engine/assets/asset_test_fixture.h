#pragma once
// A temporary data root with its own catalogue, and an engine reading it. Tests write the
// catalogue files first, then call StartEngine().
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/platform/headless_host.h"
#include "tests/support/temp_dir.h"

namespace asset_test {

// What the test decoder makes of "<number> <name>".
struct Level {
  int number = 0;
  std::string name;
};
struct Sprite {
  std::string shape;
};

class AssetFixture : public ::testing::Test {
 protected:
  ~AssetFixture() override {
    host.reset();
    engine.reset();
  }

  void Write(const std::string& relative, const std::string& text) {
    const auto path = root.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // Starts the engine on the data root and registers the test decoders.
  engine::AssetLoader& StartEngine() {
    engine::EngineConfig config;
    config.dataRoot = root.string();
    engine = std::make_unique<engine::Engine>(config);
    host = std::make_unique<engine::HeadlessHost>(*engine);
    loader = &engine->Get<engine::AssetLoader>();
    loader->RegisterDecoder<Level>("Level", [](const std::string& text, const std::string&) -> std::shared_ptr<Level> {
      if (text.empty()) return nullptr;
      std::istringstream in(text);
      auto level = std::make_shared<Level>();
      if (!(in >> level->number)) throw std::runtime_error("no level number");
      in >> level->name;
      return level;
    });
    loader->RegisterDecoder<Sprite>("Sprite", [](const std::string& text, const std::string&) {
      return std::make_shared<Sprite>(Sprite{text});
    });
    return *loader;
  }

  void Step(int frames = 1) { host->Step(frames); }

  test_support::TempDir root{"ht-assets"};  // first, so it outlives the engine reading it
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::HeadlessHost> host;
  engine::AssetLoader* loader = nullptr;
};

}  // namespace asset_test
