#pragma once
namespace engine {
class Engine;
}

namespace app {

// Builds the home scene: every object exists before any creation step runs.
void BuildGameScene(engine::Engine& engine);

}  // namespace app
