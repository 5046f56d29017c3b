/*
 * Adds the foundation managers, the user data manager and the home screen to the engine's scene,
 * all inside one build scope.
 */
#include "app/game_scene.h"

#include "engine/core/engine.h"
#include "foundation/core/foundation_managers.h"
#include "foundation/data/user_data_manager.h"
#include "home/home_screen.h"

namespace app {

void BuildGameScene(engine::Engine& engine) {
  engine::Scene& scene = engine.scene();
  engine::BuildScope build(scene);
  AddFoundationManagers(scene);
  AddUserDataManager(scene);
  AddHomeScreen(scene);
}

}  // namespace app
