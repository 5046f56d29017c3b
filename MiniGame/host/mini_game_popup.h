#pragma once
// The window of the launch buttons, one for each row of the mini-game table, opened from the home
// screen. No behaviour of its own:
// the buttons' listeners and the scene's APIInput (on the window's root) do the work.
#include "engine/core/template.h"
#include "MiniGame/host/mini_game_row.h"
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

// One launch button "Btn<title>" under `parent`: caption, "LevelText", and "Loading" with its
// filled "Bar"; its listener is configured by `row` and linked to the game's channels.
engine::GameObject& BuildLaunchButton(engine::Scene& scene, engine::GameObject& parent, const MiniGameRow& row,
                                      const CommsChannels& channels, APIInput& api);

// The one place a game's template is registered, under the row's address: the host's panel for
// the row, with the plug's objects built on it; and the plug's data readers.
// A row without a plug registers nothing (its button's load then fails and can be retried).
void RegisterGame(engine::AssetLoader& loader, const MiniGameRow& row);

// Registers the channels resource, the popup's template and every game of the table.
void RegisterMiniGameHost(engine::AssetLoader& loader, engine::Scene& scene);

}  // namespace Communication
