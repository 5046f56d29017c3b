#include "app/game_scene.h"

#include "engine/core/engine.h"

namespace app {

void BuildGameScene(engine::Engine& engine) {
  engine::Scene& scene = engine.scene();
  engine::BuildScope build(scene);
  scene.CreateObject("Home");
}

}  // namespace app
