#include "battle/flow/battle_arena.h"

#include "battle/control/battle_camera.h"
#include "battle/control/event_channels.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_map_data.h"
#include "battle/flow/battle_ui.h"
#include "battle/flow/battle_ui_template.h"
#include "battle/flow/battle_unit_templates.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"

BattleArena BuildBattleArena(engine::Scene& scene, const std::shared_ptr<BattleAssets>& assets,
                             const std::string& dataRoot, const std::string& challengerSkeleton) {
  engine::GameObject& cam = scene.CreateObject("Main Camera");
  auto& camera = cam.AddComponent<engine::render::Camera>();
  camera.isMain = true;
  auto& battleCamera = cam.AddComponent<BattleCamera>();
  battleCamera.camera = camera.RefAs<engine::render::Camera>();
  // The battle view: high above the arena, looking down at it.
  engine::GameObject& pose = scene.CreateObject("BattleCameraPos");
  pose.transform().SetPosition({0.0f, 18.0f, -14.0f});
  pose.transform().SetEulerAngles({52.0f, 0.0f, 0.0f});
  battleCamera.cameraPos = pose.ref();

  engine::GameObject& ui = engine::Instantiate(scene, MakeBattleUITemplate(assets->heroMove));
  ui.SetName("BattleUI");
  ui.SetActive(false);
  engine::GameObject& bullets = scene.CreateObject("Bullets");

  auto& controller = scene.CreateObject("BattleController").AddComponent<BattleController>();
  controller.battleEventChannelSo = std::make_shared<BattleEventChannelSO>();
  controller.enemyMoveEventChannelSO = assets->challengerMove;
  controller.bulletHolder = bullets.ref();
  controller.battleUi = ui.GetComponent<BattleUI>()->RefAs<BattleUI>();
  controller.battleCamera = battleCamera.RefAs<BattleCamera>();
  controller.map = MakeBattleMapTemplate(dataRoot + "/battle/battle_map.json");
  controller.player = MakeHeroUnitTemplate(assets);
  controller.enemy = MakeChallengerUnitTemplate(assets, challengerSkeleton);
  return {controller, battleCamera};
}
