// SaveTheDoggy's level files: any text through the reader; a level it takes must build into the
// world without a refused collider, and its hives must find their bee.
#include "MiniGame/SaveTheDoggy/level_objects.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzDoggyLevels(const uint8_t* data, size_t size) {
  std::string error;
  auto level = SaveTheDoggy::ReadLevel(std::string(Text(data, size)), error);
  Check(level.has_value() || !error.empty(), "a refused level says why");
  if (!level) return 0;
  engine::Engine engine;
  engine::LogCapture log;
  auto shared = std::make_shared<engine::scene_description::SceneDesc>(std::move(*level));
  engine::scene_description::BuildScene(engine.scene(), *shared, "Level", nullptr, *SaveTheDoggy::LevelFactories(shared));
  for (const auto& record : log.Records())
    Check(record.message.find("refused") == std::string::npos, "a level the reader takes builds whole");
  for (auto* hive : engine.scene().FindObjectsOfType<SaveTheDoggy::Stup>(true)) Check(hive->bee != nullptr, "a hive has its bee");
  for (int i = 0; i < 5; ++i) engine.Tick(1.0f / 60.0f);
  return 0;
}

}  // namespace fuzz
