#pragma once
// The home screen as the scene holds it: the canvas with the currency bar, the hero's card, the
// gear grid and stats, the buttons, and the hero and dummy in the world between them.
namespace engine {
class AssetLoader;
class Scene;
}  // namespace engine

class HomeSceneManager;

// The home windows' templates, registered by class name for the popup manager.
void RegisterHomePopups(engine::AssetLoader& loader);
HomeSceneManager& AddHomeScreen(engine::Scene& scene);
