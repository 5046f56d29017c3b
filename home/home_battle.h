#pragma once
// The battle beside the home screen. The arena takes over the home's camera for the fight, and
// a battle hides the home's interface, its figures and the open windows until it ends.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Scene;
}
namespace engine::render {
class Camera;
}
class BattleController;

// Call inside a build scope.
BattleController& AddHomeBattle(engine::Scene& scene, engine::render::Camera& homeCamera,
                                std::vector<engine::Ref<engine::GameObject>> objectsToHide);
