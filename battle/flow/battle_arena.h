#pragma once
// The battle's standing objects beside the home: the main camera with the battle camera and its
// battle pose, the battle interface (hidden until a battle), the bullets' holder, the damage
// numbers' world canvas, and the battle controller wired to the shipped map and unit templates.
#include <memory>
#include <string>

namespace engine {
class Scene;
}
namespace engine::render {
class Camera;
}
class BattleCamera;
class BattleController;
struct BattleAssets;

struct BattleArena {
  BattleController& controller;
  BattleCamera& camera;
};

// Call inside a build scope. `challengerSkeleton` names the opponent's look. Given `viewCamera`
// (the home screen's), the battle takes that camera to its battle pose and back instead of
// making a camera of its own.
BattleArena BuildBattleArena(engine::Scene& scene, const std::shared_ptr<BattleAssets>& assets,
                             const std::string& dataRoot, const std::string& challengerSkeleton = "knight",
                             engine::render::Camera* viewCamera = nullptr);
