// Pin's level files and its level list: any text through the readers; a level they take must
// build into the world without a refused collider, and play a few frames with its minds awake.
#include "MiniGame/Pin/game_manager.h"
#include "MiniGame/Pin/level_objects.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzPinLevels(const uint8_t* data, size_t size) {
  const std::string text(Text(data, size));
  std::string error;
  auto list = Pin::ReadLevelConfig(text, error);
  Check(list.has_value() || !error.empty(), "a refused level list says why");
  error.clear();
  auto level = Pin::ReadLevel(text, error);
  Check(level.has_value() || !error.empty(), "a refused level says why");
  if (!level) return 0;
  engine::Engine engine;
  engine::LogCapture log;
  auto shared = std::make_shared<engine::scene_description::SceneDesc>(std::move(*level));
  engine::GameObject& root =
      engine::scene_description::BuildScene(engine.scene(), *shared, "Level", nullptr, *Pin::LevelFactories(shared));
  for (const auto& record : log.Records())
    Check(record.message.find("refused") == std::string::npos, "a level the reader takes builds whole");
  Pin::PinFlow flow;
  Pin::MapLevelManager* map = root.GetComponentInChildren<Pin::MapLevelManager>(true);
  Check(map != nullptr, "a level the reader takes has its root");
  map->flow = &flow;
  for (auto* group : root.GetComponentsInChildren<Pin::SpawnObject>(true)) group->Author(1);
  map->Collect();
  for (auto* pin : root.GetComponentsInChildren<Pin::StickBarrier>(true)) pin->Pull();
  for (int i = 0; i < 5; ++i) engine.Tick(1.0f / 60.0f);
  return 0;
}

}  // namespace fuzz
