/*
 * Places pooled numbers over units. Both spawn methods choose a canvas from the unit's sorting
 * layer, offset the position at random so that numbers in quick succession do not cover each
 * other, and return null when the canvas is not set or the pool gives nothing.
 */
#include "battle/units/effect_manager.h"

#include <string>

#include "battle/units/text_damage.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/renderer.h"
#include "foundation/pool/simple_pool.h"

namespace {

bool IsUiLayer(engine::render::Renderer& renderer, int layerId) {
  const auto& layers = renderer.sortingLayers();
  // The range is checked first, so a negative or too large id counts as not UI instead of reading
  // outside the list.
  return layerId >= 0 && static_cast<size_t>(layerId) < layers.size() && layers[layerId] == "UI";
}

}  // namespace

engine::Transform* EffectManager::CanvasTransform(const engine::Ref<engine::ui::Canvas>& canvas,
                                                  const char* call) const {
  if (canvas) return &canvas->transform();
  engine::LogError(std::string("EffectManager.") + call + ": the canvas for the number is not set; nothing shown");
  return nullptr;
}

TextDamage* EffectManager::SpawnTextDamage(int damage, engine::Vector3 position, bool isCrit, int layerId) {
  auto& renderer = engine().Get<engine::render::Renderer>();
  engine::Transform* parent =
      CanvasTransform(IsUiLayer(renderer, layerId) ? UIFX : UIWORLD, "SpawnTextDamage");
  if (!parent) return nullptr;
  auto& random = engine().random();
  const float up = random.Range(0.5f, 1.5f);
  const float right = random.Range(-0.5f, 0.5f);
  engine::Vector3 at = position + engine::Vector3::Up() * up + engine::Vector3::Right() * right;
  auto* number = SimplePool::Spawn<TextDamage>(objTextDamage, at, engine::Quaternion::Euler(50.0f, 0.0f, 0.0f), parent);
  if (!number) return nullptr;
  // The sign decides before the critical flag: 10 is a heal even with isCrit set, -25 with isCrit
  // is critical, and 0 without it is normal.
  DamageType kind = damage > 0 ? DamageType::Heal : (isCrit ? DamageType::Critical : DamageType::Normal);
  number->Show(kind, damage);
  return number;
}

TextDamage* EffectManager::SpawnMiss(engine::Vector3 position, int layerId) {
  // Checked ahead of CanvasTransform because the world canvas's layer name is needed to make the
  // choice.
  if (!UIWORLD) {
    engine::LogError("EffectManager.SpawnMiss: the world canvas is not set; nothing shown");
    return nullptr;
  }
  auto& renderer = engine().Get<engine::render::Renderer>();
  // With the world canvas on layer 2, a unit on layer 3 gets its miss on UIFX, and a unit on layer
  // 2 or below gets it on UIWORLD.
  const bool overWorld = renderer.SortingLayerIndex(UIWORLD->sortingLayerName()) < layerId;
  engine::Transform* parent = CanvasTransform(overWorld ? UIFX : UIWORLD, "SpawnMiss");
  if (!parent) return nullptr;
  const float right = engine().random().Range(-0.5f, 0.5f);
  engine::Vector3 at = position + engine::Vector3::Right() * right;
  auto* number = SimplePool::Spawn<TextDamage>(objTextDamage, at, engine::Quaternion::Identity(), parent);
  if (!number) return nullptr;
  // A miss has no kind of its own; it is sent as Critical with amount 0.
  number->Show(DamageType::Critical, 0);
  return number;
}
