/*
 * Builds a scene with one effect manager and lets a test place combat units in it. The constructor
 * sets up the canvas and the manager first; each call to Unit then adds a character whose health
 * child holds a bar with a fill image, and hands over its attributes last. Damage numbers are
 * spawned below the canvas, where Numbers reads their texts back for comparison.
 */
#pragma once
// A battle unit for tests: combat controller, health with a bar, counters, and an effect manager
// whose numbers can be read back.
#include <string>
#include <vector>

#include "battle/ai/planning/counter_behavior.h"
#include "battle/units/battle_stage_templates.h"
#include "battle/units/character_controller.h"
#include "battle/units/effect_manager.h"
#include "battle/units/health_controller.h"
#include "battle/units/text_damage.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/attribute.h"
#include "tests/support/game_driver.h"

namespace battle_test {

inline Attribute Stats(std::vector<IAttributeItem> items) { return Attribute(std::move(items)); }

// The damage numbers shown so far on `canvas`, oldest first, as their texts.
inline std::vector<std::string> NumbersOn(engine::GameObject& canvas) {
  std::vector<std::string> texts;
  for (TextDamage* n : canvas.GetComponentsInChildren<TextDamage>()) texts.push_back(n->mText->text());
  return texts;
}

class CombatUnitFixture {
 public:
  explicit CombatUnitFixture(test_support::GameDriver::Options options = {}) : driver(options) {
    engine::BuildScope build(scene);
    engine::GameObject& world = scene.CreateObject("UIWORLD");
    world.AddComponent<engine::ui::RectTransform>();
    auto& worldCanvas = world.AddComponent<engine::ui::Canvas>();
    worldCanvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
    worldCanvasObject = &world;
    engine::GameObject& managerObject = scene.CreateObject("EffectManager");
    auto& manager = managerObject.AddComponent<EffectManager>();
    manager.objTextDamage = MakeTextDamageTemplate();
    // Both roles share this one canvas, so Numbers finds a number whichever layer it was spawned
    // for.
    manager.UIWORLD = worldCanvas.RefAs<engine::ui::Canvas>();
    manager.UIFX = worldCanvas.RefAs<engine::ui::Canvas>();
  }

  CharacterController& Unit(const std::string& name, const Attribute& stats, bool isPlayer = false) {
    engine::BuildScope build(scene);
    engine::GameObject& root = scene.CreateObject(name);
    root.SetTag(isPlayer ? "PlayerCharacter" : "EnemyCharacter");
    auto& unit = root.AddComponent<CharacterController>();
    unit.isPlayer = isPlayer;
    root.AddComponent<CounterBehavior>();
    engine::GameObject& health = scene.CreateObject("Health", &root.transform());
    auto& healthController = health.AddComponent<HealthController>();
    engine::GameObject& bar = scene.CreateObject("Bar", &health.transform());
    bar.transform().SetLocalPosition({0, 2, 0});
    engine::GameObject& fill = scene.CreateObject("Fill", &bar.transform());
    fill.AddComponent<engine::ui::RectTransform>();
    // The fill sits one level below the bar, so a test can reach the bar as the parent of imgHp.
    healthController.imgHp = fill.AddComponent<engine::ui::Image>().RefAs<engine::ui::Image>();
    unit.healthController = healthController.RefAs<HealthController>();
    // This has to follow the link to healthController, because the attributes set its health.
    // Passing true starts the unit at full health: HP 1000 gives a currentHP of 1000.
    unit.SetData(stats, true);
    return unit;
  }

  // The damage numbers shown so far, oldest first, as their texts.
  std::vector<std::string> Numbers() const { return NumbersOn(*worldCanvasObject); }

  // Members are initialised in the order written and scene is bound to what driver returns, so
  // driver has to stay above it.
  test_support::GameDriver driver;
  engine::Scene& scene = driver.scene();
  engine::GameObject* worldCanvasObject = nullptr;
};

}  // namespace battle_test
