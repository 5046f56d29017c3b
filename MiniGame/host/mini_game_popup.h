#pragma once
// The window of the nine launch buttons, opened from the home screen. No behaviour of its own:
// the buttons' listeners and the scene's APIInput (on the window's root) do the work.
#include <string>

#include "engine/core/template.h"
#include "foundation/data/mini_game_type.h"
#include "foundation/ui/popup.h"

namespace engine {
class AssetLoader;
class GameObject;
class Scene;
}  // namespace engine

namespace Communication {
class APIInput;
class CommsChannels;
class CommsListener;
}  // namespace Communication

class MiniGamePopup : public Popup {
 public:
  static engine::Template MakeTemplate();
};

namespace Communication {

// One launch button "Btn<name>" under `parent`: caption, "LevelText", and "Loading" with its
// filled "Bar"; `listener` is added to the button's object and linked to the game's channels.
engine::GameObject& BuildLaunchButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                      CommsListener& (*addListener)(engine::GameObject&), MiniGameType type,
                                      const CommsChannels& channels, APIInput& api);

// Registers the channels resource and the popup's template with the loader.
void RegisterMiniGameHost(engine::AssetLoader& loader, engine::Scene& scene);

}  // namespace Communication
