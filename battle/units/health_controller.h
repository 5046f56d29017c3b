#pragma once
// A battle unit's health: works out what a hit does against the unit's defences, shows the
// number, keeps the health bar, heals by life steal and reports the death once.
#include <cstdint>
#include <string>

#include "battle/units/hit.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "foundation/data/attribute.h"

class HealthController : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> imgHp;  // the fill; its parent object is the bar
  int32_t maxHP = 0;
  int32_t currentHP = 0;
  Attribute attribute;
  std::string imgBarRed = "hp_bar_red";
  std::string imgBarGreen = "hp_bar_green";
  engine::Event<int> OnHpChange;  // nothing raises it
  engine::Event<> OnDeath;
  engine::Event<> OnStun;
  engine::Event<> OnFrozen;      // nothing raises it
  engine::Event<float> OnSlow;   // nothing raises it
  int32_t layerId = 0;
  bool isImmune = false;

  void Init(const Attribute& newAttribute, bool isReset);
  // Changes the hit in place. Returns the damage dealt, cut toward zero; 0 for a miss.
  int TakeHit(Hit& hit);
  // A negative dmg heals.
  void TakeHit(float dmg, bool isCrit);
  void LifeSteal(float dmg);
  void Dead();
  void RegenMaxHp(float percent);
  void SetLayer(const std::string& layer, int order);
  void SetRole(bool isPlayer);
  void Immune(float time);

  bool IsDead() const { return dead_; }

 private:
  engine::GameObject* Bar() const;
  engine::Vector3 BarPosition() const;
  void ShowFill();
  void HideBar();

  bool dead_ = false;  // death is reported once per life
};
