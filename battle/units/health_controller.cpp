/*
 * Resolves hits against a unit's attributes and keeps its health, bar and death state. A Hit goes
 * through accuracy, critical, armour, reduction and stun, and its final damage then enters the
 * plain float overload, which heals also use with a negative amount. Death is reported once, and
 * dead_ blocks further damage until Init is called with isReset.
 */
#include "battle/units/health_controller.h"

#include <algorithm>
#include <cstdint>

#include "battle/units/effect_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/math/mathf.h"
#include "engine/render/renderer.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"

namespace {

using engine::mathf::TruncToInt;

// The draw starts at 0.01, so a chance of zero or less never succeeds, while an accuracy of 1
// never misses.
float Draw(engine::Engine& engine) { return engine.random().Range(0.01f, 1.0f); }

engine::Routine ImmuneFor(HealthController* self, float time) {
  self->isImmune = true;
  co_await engine::WaitForSeconds(time);
  self->isImmune = false;
}

}  // namespace

void HealthController::Init(const Attribute& newAttribute, bool isReset) {
  attribute = newAttribute;
  const int32_t newMax = TruncToInt(attribute.GetValue(IAttribute::HP));
  if (isReset) {
    maxHP = currentHP = newMax;
    dead_ = false;
    HideBar();
    return;
  }
  const int32_t oldMax = maxHP;
  maxHP = newMax;
  // Keeps the share of health: 50 of 100 becomes 75 of 150. With no earlier maximum the unit
  // starts full.
  currentHP = oldMax > 0 ? TruncToInt(static_cast<float>(currentHP) / static_cast<float>(oldMax) *
                                      static_cast<float>(maxHP))
                         : maxHP;
}

int HealthController::TakeHit(Hit& hit) {
  // A dead unit takes no more hits: its death has been reported already.
  if (dead_) return 0;
  // The defender's resistances are written into the caller's hit, so one Hit object must not be
  // used for two defenders.
  hit.critChange -= attribute.GetValue(IAttribute::CRIT_BLOCK);
  hit.stunChance -= attribute.GetValue(IAttribute::STUN_RESIST);
  hit.accuracy -= attribute.GetValue(IAttribute::EVADE);

  const float r1 = Draw(engine());
  // A wall shot always misses, whatever the defender's evasion.
  if (hit.hitBound || r1 > hit.accuracy) {
    if (!hit.hitBound) Singleton<EffectManager>::Instance().SpawnMiss(BarPosition(), layerId);
    return 0;
  }
  const float r2 = Draw(engine());
  const bool crit = r2 <= hit.critChange;
  if (crit) hit.dmg *= hit.critDamage;

  // Armour never counts below zero, so a penetration above 1 cannot turn a hit into a heal.
  const float def = std::max(0.0f, attribute.GetValue(IAttribute::DEF) * (1.0f - hit.penArmor));
  hit.dmg = hit.dmg * (1.0f - def / (def + 100.0f));
  hit.dmg = hit.dmg * (1.0f - attribute.GetValue(IAttribute::DMG_REDUCTION));
  // Nor can a damage reduction above 1: a hit never heals.
  if (!(hit.dmg >= 0.0f)) hit.dmg = 0.0f;

  const float r3 = Draw(engine());
  // Rolled only for hits that land, and before the damage, so a killing blow can still raise the
  // stun event first.
  if (r3 <= hit.stunChance && !isImmune && !OnStun.Empty()) OnStun.Invoke();

  TakeHit(hit.dmg, crit);
  return TruncToInt(hit.dmg);
}

void HealthController::TakeHit(float dmg, bool isCrit) {
  if (dead_) return;
  // The cap matters for heals: -20 at 90 of 100 gives 110, held to 100.
  currentHP = std::min(TruncToInt(static_cast<float>(currentHP) - dmg), maxHP);
  // trunc(-dmg) is -trunc(dmg) for every finite dmg, and has no overflow when dmg is infinite.
  Singleton<EffectManager>::Instance().SpawnTextDamage(TruncToInt(-dmg), BarPosition(), isCrit, layerId);
  if (currentHP <= 0) {
    Dead();
    return;
  }
  if (engine::GameObject* bar = Bar()) bar->SetActive(true);
  ShowFill();
}

void HealthController::LifeSteal(float dmg) {
  const float heal = attribute.GetValue(IAttribute::LIFE_STEAL) * dmg;
  // Heals below one whole point are dropped, so no "0" appears: 0.1 of 57 heals 5.7 and shows 5,
  // while 0.1 of 9 does nothing.
  if (TruncToInt(heal) >= 1) TakeHit(-heal, false);
}

void HealthController::Dead() {
  if (dead_) return;
  // Set before OnDeath, so a listener that hits this unit again cannot report a second death.
  dead_ = true;
  if (imgHp) imgHp->SetFillAmount(0.0f);
  HideBar();
  OnDeath.Invoke();
}

void HealthController::RegenMaxHp(float percent) {
  // `percent` is a fraction: 0.25 of 200 adds 50. The sum is made in 64 bits so that it cannot
  // overflow before the clamp.
  const int64_t regenerated = int64_t{currentHP} + TruncToInt(static_cast<float>(maxHP) * percent);
  currentHP = std::min(engine::mathf::ClampCast<int32_t>(regenerated), maxHP);
  ShowFill();
}

void HealthController::SetLayer(const std::string& layer, int order) {
  auto* canvas = GetComponent<engine::ui::Canvas>();
  if (!canvas) return;
  canvas->SetSortingLayerName(layer);
  canvas->SetSortingOrder(order);
  // This index later picks the canvas for the unit's numbers; without a Canvas component it keeps
  // its old value.
  layerId = engine().Get<engine::render::Renderer>().SortingLayerIndex(layer);
}

void HealthController::SetRole(bool isPlayer) {
  if (imgHp) imgHp->SetSprite(isPlayer ? imgBarGreen : imgBarRed);
}

// In TakeHit, immunity stops the stun only; damage still lands.
void HealthController::Immune(float time) { StartRoutine(ImmuneFor(this, time)); }

engine::GameObject* HealthController::Bar() const {
  if (!imgHp) return nullptr;
  // The bar is the fill image's parent, so hiding it takes the frame and the fill together.
  engine::Transform* parent = imgHp->transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

engine::Vector3 HealthController::BarPosition() const {
  if (engine::GameObject* bar = Bar()) return bar->transform().position();
  return transform().position();
}

void HealthController::ShowFill() {
  if (!imgHp) return;
  // A unit without health (no HP attribute) shows an empty bar instead of dividing by zero.
  imgHp->SetFillAmount(maxHP > 0 ? static_cast<float>(currentHP) / static_cast<float>(maxHP) : 0.0f);
}

void HealthController::HideBar() {
  if (engine::GameObject* bar = Bar()) bar->SetActive(false);
}
