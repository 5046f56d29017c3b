#include "battle/flow/battle_arena.h"

#include "battle/ai/planning/config/planning_config_reader.h"
#include "battle/ai/planning/factories/enemy_agent_type_factory.h"
#include "battle/ai/planning/goap_dependency_injector.h"
#include "battle/control/battle_camera.h"
#include "battle/control/battle_channel_assets.h"
#include "battle/control/event_channels.h"
#include "battle/control/look_at_camera.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_map_data.h"
#include "battle/flow/battle_ui.h"
#include "battle/flow/battle_ui_template.h"
#include "battle/flow/battle_unit_templates.h"
#include "battle/flow/hide_object_controller.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/planning/goap_runner.h"
#include "engine/core/template.h"
#include "battle/units/battle_stage_templates.h"
#include "battle/units/effect_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

BattleArena BuildBattleArena(engine::Scene& scene, const std::shared_ptr<BattleAssets>& assets,
                             const std::string& dataRoot, const std::string& challengerSkeleton,
                             engine::render::Camera* viewCamera) {
  if (!viewCamera) {
    viewCamera = &scene.CreateObject("Main Camera").AddComponent<engine::render::Camera>();
    viewCamera->isMain = true;
  }
  auto& battleCamera = viewCamera->gameObject().AddComponent<BattleCamera>();
  battleCamera.camera = viewCamera->RefAs<engine::render::Camera>();
  // The battle view: above and behind the arena, looking down at it at the angle the floating
  // numbers are turned to, close enough that both fighters fill the portrait screen's width.
  engine::GameObject& pose = scene.CreateObject("BattleCameraPos");
  pose.transform().SetPosition({0.0f, 12.0f, -10.5f});
  pose.transform().SetEulerAngles({50.0f, 0.0f, 0.0f});
  battleCamera.cameraPos = pose.ref();

  engine::GameObject& ui = engine::Instantiate(scene, MakeBattleUITemplate(assets->heroMove));
  ui.SetName("BattleUI");
  ui.SetActive(false);
  engine::GameObject& bullets = scene.CreateObject("Bullets");

  // The floating damage numbers stand in the world, over the units, on a plane that faces the
  // camera at the height of the health bars, so that they read level.
  engine::GameObject& numbers = scene.CreateObject("UIWORLD");
  numbers.transform().SetPosition({0.0f, 3.0f, 0.0f});
  numbers.AddComponent<LookAtCamera>();
  numbers.AddComponent<engine::ui::RectTransform>();
  auto& numbersCanvas = numbers.AddComponent<engine::ui::Canvas>();
  numbersCanvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
  auto& effects = scene.CreateObject("EffectManager").AddComponent<EffectManager>();
  effects.objTextDamage = MakeTextDamageTemplate();
  effects.UIWORLD = numbersCanvas.RefAs<engine::ui::Canvas>();
  effects.UIFX = numbersCanvas.RefAs<engine::ui::Canvas>();

  // The opponent's planner, with its data.
  const PlanningConfig planning = LoadPlanningConfig(scene.engine().Get<engine::AssetLoader>());
  assets->attackConfig = planning.attackConfig;
  assets->difficultyConfig = planning.difficultyConfig;
  engine::GameObject& planner = scene.CreateObject("GoapRunner");
  auto& injector = planner.AddComponent<GoapDependencyInjector>();
  injector.attackConfig = planning.attackConfig;
  injector.bulletHolder = assets->bullets;
  injector.difficulty = planning.difficultyConfig;
  auto& agentTypes = planner.AddComponent<EnemyAgentTypeFactory>();
  auto& runner = planner.AddComponent<engine::planning::GoapRunner>();
  runner.configInitializer = injector.RefAs<engine::planning::ConfigInitializer>();
  runner.agentTypeFactories.push_back(agentTypes.RefAs<engine::planning::AgentTypeFactory>());

  // The battle start channel is left unset: the controller loads the one built-in channel by name.
  RegisterBattleChannelAssets(scene.engine().Get<engine::AssetLoader>());
  // What a battle hides: nothing until the home hands its objects over (AddHomeBattle).
  auto& hide = scene.CreateObject("HideObjectController").AddComponent<HideObjectController>();
  auto& controller = scene.CreateObject("BattleController").AddComponent<BattleController>();
  controller.hideObjectController = hide.RefAs<HideObjectController>();
  controller.difficultyRangeConfig = planning.difficultyRangeConfig;
  controller.enemyMoveEventChannel = assets->challengerMove;
  controller.bulletHolder = bullets.ref();
  controller.battleUi = ui.GetComponent<BattleUI>()->RefAs<BattleUI>();
  controller.battleCamera = battleCamera.RefAs<BattleCamera>();
  controller.map = MakeBattleMapTemplate(dataRoot + "/battle/battle_map.json");
  controller.player = MakeHeroUnitTemplate(assets);
  controller.enemy = MakeChallengerUnitTemplate(assets, challengerSkeleton);
  return {controller, battleCamera};
}
