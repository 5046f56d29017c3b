#pragma once
// The demonstration scenes a user can open with `hero-trainer --scene NAME`: small scenes of
// their own, apart from the game, that show the behaviour-tree agents at work.
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace demonstration {

const std::vector<std::string>& SceneNames();
// The names, comma-separated, for a message.
std::string SceneList();
// False, with nothing built, for a name that is not in the list.
bool BuildScene(engine::Scene& scene, const std::string& name);

}  // namespace demonstration
