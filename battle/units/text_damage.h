#pragma once
// A floating number over a unit: damage in the colour of its kind, healing, or "miss". Each time
// it is spawned it rises, then fades, then goes back to its pool.
#include <string>

#include "battle/units/damage_type.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"

class TextDamage : public engine::Component {
 public:
  engine::Color colorNormal = engine::Color::White();
  engine::Color colorCritical = engine::Color::White();
  engine::Color colorHeal = engine::Color::White();
  engine::Color colorTrue = engine::Color::White();
  engine::Color colorMagic = engine::Color::White();
  engine::Ref<engine::ui::Text> mText;
  float valueY = 1.0f;    // rise height
  float timeMove = 0.5f;  // seconds of the rise, and again of the fade
  engine::Ease ease = engine::Ease::OutQuad;

  // Colour from the kind; the text is "miss" for 0, else the number (a leading minus for damage
  // taken). layerId is not read.
  void Show(DamageType damageType, int damage, int layerId = 0);
  // Colour only.
  void Show(int damage);

  engine::Color ColorOf(DamageType damageType) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FadeOut();
};
