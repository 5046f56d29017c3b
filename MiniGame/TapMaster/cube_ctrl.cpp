/*
 * Puts a CubeBlock on screen: the block decides what a tap does, while this class keeps a position
 * and a velocity for each cube, indexed by cube ID. SpawnCube makes a clearable block, places it
 * and aims the camera. TapCube passes a tap to the rules and answers with sound, then flight or a
 * vanishing effect, and Update carries the flying cubes along.
 */
#include "MiniGame/TapMaster/cube_ctrl.h"

#include <algorithm>
#include <string>

#include "MiniGame/TapMaster/camera_controller.h"
#include "MiniGame/TapMaster/clearable_block.h"
#include "MiniGame/TapMaster/game_scene_manager.h"
#include "MiniGame/TapMaster/level_manager.h"
#include "MiniGame/TapMaster/sound_manager.h"
#include "engine/core/engine.h"
#include "engine/core/links.h"
#include "engine/core/random.h"
#include "engine/log/log.h"

namespace TapMaster {

namespace {

// A pushed cube of unit mass: the push over one physics step, as speed.
constexpr float kPushToSpeed = 0.02f;

engine::Vector3 ToVector(CubeDirection dir) {
  const GridStep s = DirectionVector(dir);
  return {static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.z)};
}

// Comes to -0.5 * spacing * (count - 2): 0 for two cubes, and -0.1 for four at a spacing of 0.1.
float GroupOffset(int count, float spacing) { return -0.5f * ((static_cast<float>(count) - 1.0f) * spacing - spacing); }

}  // namespace

void CubeCtrl::Awake() {
  // Owned by this block: a later game's delete button never reaches a destroyed block.
  GameSceneManager::OnClickSpell.Subscribe(this, &CubeCtrl::CastSpell);
  GameSceneManager::OnClickCancelSpell.Subscribe(this, &CubeCtrl::CancelSpell);
}

engine::Vector3 CubeCtrl::CubeWorldHome(const Cube& cube) const {
  const auto home = [this](int i) { return static_cast<float>(i) - static_cast<float>(i) * spacing; };
  return cubeGroup_ + engine::Vector3{home(cube.x), home(cube.y), home(cube.z)};
}

void CubeCtrl::SpawnCube(const LevelData& level) {
  engine::Random& random = engine().random();
  const BlockReport made = SpawnClearable(block_, level, [&random](int a, int b) { return random.RangeInclusive(a, b); });
  if (made.tries > 1 || made.fallback)
    engine::LogInfo("TapMaster: the block was made " + std::to_string(made.tries) + " times" +
                    (made.fallback ? ", then its arrows turned outward," : "") + " until it could be cleared with its spells");
  // Must be set before ResetMap, which adds it to each cube's home position.
  cubeGroup_ = {GroupOffset(level.countX, spacing), GroupOffset(level.countY, spacing), GroupOffset(level.countZ, spacing)};
  ResetMap();
  const auto& cubes = block_.cubes();
  // The first cube is cell (0, 0, 0) and the last the highest cell on each axis, so their midpoint
  // is the block's centre.
  if (!cubes.empty()) camTarget_ = (CubeWorldHome(cubes.front()) + CubeWorldHome(cubes.back())) * 0.5f;
  cameraController->target = camTarget_;
  // Far enough back that the largest side fills about half the view.
  const float side = static_cast<float>(std::max({level.countX, level.countY, level.countZ})) * (1.0f - spacing);
  // Five cells at a spacing of 0.1 make a side of 4.5 and a distance of 2 + 9.9 = 11.9.
  cameraController->distanceFromTarget = 2.0f + side * 2.2f;
}

// Brings flown and removed cubes back with their arrows kept, and clears old velocities. Needs
// cubeGroup_ to be set; on a fresh block it serves to size both arrays.
void CubeCtrl::ResetMap() {
  block_.Restart();
  const auto& cubes = block_.cubes();
  positions_.assign(cubes.size(), {});
  velocities_.assign(cubes.size(), {});
  for (const Cube& cube : cubes) positions_[static_cast<size_t>(cube.ID)] = CubeWorldHome(cube);
}

bool CubeCtrl::CubeShown(int id) const {
  const Cube& cube = block_.cubes()[static_cast<size_t>(id)];
  if (cube.state == CubeState::Removed) return false;
  // A cube farther than flightRange from the block's centre counts as gone from view, though its
  // state stays Flying.
  return (positions_[static_cast<size_t>(id)] - camTarget_).Magnitude() < flightRange;
}

void CubeCtrl::TapCube(int id) {
  // Checked here because the log line below indexes the cubes before Tap can refuse a bad id.
  if (id < 0 || id >= static_cast<int>(block_.cubes().size())) return;
  engine::LogInfo(std::string("Direction: ") + DirectionName(block_.cubes()[static_cast<size_t>(id)].direction));
  DrawRayCast(id);
}

// Casts no ray: the block's grid rules say whether the way is clear, and a refused tap returns
// without sound or effect.
void CubeCtrl::DrawRayCast(int id) {
  const TapResult result = block_.Tap(id);
  if (result == TapResult::Ignored || result == TapResult::Blocked) return;
  if (result == TapResult::Flew) {
    soundManager->PlayRandomSound();
    // Set once at take-off and constant from then on; a speed of 500 gives 500 * 0.02 = 10 units a
    // second.
    velocities_[static_cast<size_t>(id)] = ToVector(block_.cubes()[static_cast<size_t>(id)].direction) * (speed * kPushToSpeed);
  } else {
    sceneManager->ShowSelectUI(false);
    soundManager->PlaySound(SoundName::Cast_Spell, 0.4f);
    hideFx_.push_back({positions_[static_cast<size_t>(id)], engine().time().time()});
  }
  // Both follow Tap, which has already lowered the counts. The win is checked at take-off, so the
  // last cube may still be in flight.
  levelManager->SetTextSpellAmount();
  levelManager->CheckWin();
}

void CubeCtrl::CastSpell() { block_.ArmSpell(); }

void CubeCtrl::CancelSpell() { block_.CancelSpell(); }

float CubeCtrl::HideFxProgress(const HideFx& fx) const {
  const double age = engine().time().time() - fx.start;
  // Can pass 1, which is how Update finds finished effects: 0.25 s into a 0.5 s effect is 0.5. A
  // length of 0 counts as finished and avoids the division.
  return hideFxSeconds > 0.0f ? static_cast<float>(age / hideFxSeconds) : 1.0f;
}

void CubeCtrl::Update() {
  std::erase_if(hideFx_, [this](const HideFx& fx) { return HideFxProgress(fx) >= 1.0f; });
  const float dt = engine().time().deltaTime();
  // Cubes out of range are no longer moved, so each stops just past flightRange.
  for (size_t i = 0; i < positions_.size(); ++i)
    if (block_.cubes()[i].state == CubeState::Flying && CubeShown(static_cast<int>(i)))
      positions_[i] = positions_[i] + velocities_[i] * dt;
}

void CubeCtrl::RequiredLinks(engine::LinkList& links) {
  links.Add("levelManager", levelManager);
  links.Add("sceneManager", sceneManager);
  links.Add("soundManager", soundManager);
  links.Add("cameraController", cameraController);
}

}  // namespace TapMaster
