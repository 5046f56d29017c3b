/*
 * Builds the battle arena around the home's camera, tells it which home objects to hide, and
 * returns its battle controller.
 */
#include "home/home_battle.h"

#include <utility>

#include "battle/flow/battle_arena.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_unit_templates.h"
#include "battle/flow/hide_object_controller.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

BattleController& AddHomeBattle(engine::Scene& scene, engine::render::Camera& homeCamera,
                                std::vector<engine::Ref<engine::GameObject>> objectsToHide) {
  BattleArena arena = BuildBattleArena(scene, BattleAssets::Make(), scene.engine().config().dataRoot, "knight", &homeCamera);
  // Replaces whatever list the hide controller held; the parameter is a by-value copy, so moving
  // it is harmless to the caller.
  arena.controller.hideObjectController->objectsToHide = std::move(objectsToHide);
  return arena.controller;
}
