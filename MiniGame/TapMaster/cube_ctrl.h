#pragma once
// The cube block in play: the rules' block, where each cube stands and flies, taps and spells.
// The rules decide; this moves the cubes, plays the sounds and tells the level when one is gone.
#include <vector>

#include "MiniGame/TapMaster/cube_block.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace TapMaster {

class CameraController;
class GameSceneManager;
class LevelManager;
class SoundManager;

class CubeCtrl : public engine::Component {
 public:
  float spacing = 0.5f;
  float cubeSize = 0.44f;  // under the spacing's 0.5, so a line never touches the next one
  float speed = 400.0f;    // the push of a freed cube
  float flightRange = 40.0f;  // a cube this far from the block is out of the picture
  float hideFxSeconds = 0.5f;  // how long the burst of a spelled cube lasts
  // Set by the template, always: checked once when it is built, then used as they are.
  engine::Ref<LevelManager> levelManager;
  engine::Ref<GameSceneManager> sceneManager;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<CameraController> cameraController;

  // A new block of `level`, arrows drawn from the game's random source.
  void SpawnCube(const LevelData& level);
  // Every cube home with its arrow; the spells given back.
  void ResetMap();
  // A tap on cube `id` (press and release on it).
  void TapCube(int id);
  void CastSpell();
  void CancelSpell();

  void RequiredLinks(engine::LinkList& links) override;

  const CubeBlock& block() const { return block_; }
  bool isSpellReady() const { return block_.spellReady(); }
  engine::Vector3 camTarget() const { return camTarget_; }
  // Where cube `id` is drawn now, and whether it is drawn at all.
  engine::Vector3 CubePosition(int id) const { return positions_[static_cast<size_t>(id)]; }
  bool CubeShown(int id) const;
  engine::Vector3 CubeWorldHome(const Cube& cube) const;

  // The bursts of spelled cubes still showing: where, and how far through (0 to 1).
  struct HideFx {
    engine::Vector3 at;
    double start = 0.0;
  };
  const std::vector<HideFx>& hideFx() const { return hideFx_; }
  float HideFxProgress(const HideFx& fx) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void DrawRayCast(int id);

  CubeBlock block_;
  engine::Vector3 cubeGroup_;
  engine::Vector3 camTarget_;
  std::vector<engine::Vector3> positions_;
  std::vector<engine::Vector3> velocities_;
  std::vector<HideFx> hideFx_;
};

}  // namespace TapMaster
