#pragma once
// The foundation's manager objects of the game scene: GameConfigManager, GameDataManager (with
// its editor lists), UIManager (with the foundation's popups), SoundManager, AdsManager,
// TrackingManager and PurchaseManager. Call inside the scene's build scope, so
// that every object exists before any creation step runs.
namespace engine {
class Scene;
}

void AddFoundationManagers(engine::Scene& scene);
