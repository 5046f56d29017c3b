/*
 * Turns a damage figure into coloured text and runs the number's life on tweens: enabling starts
 * the rise, its end starts the fade, and the fade's end returns the object to its pool. Show sets
 * only colour and text, so it neither starts nor delays that chain.
 */
#include "battle/units/text_damage.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/tween/tween_manager.h"
#include "foundation/pool/simple_pool.h"

engine::Color TextDamage::ColorOf(DamageType damageType) const {
  switch (damageType) {
    case DamageType::Normal: return colorNormal;
    case DamageType::Magic: return colorMagic;
    case DamageType::True: return colorTrue;
    case DamageType::Heal: return colorHeal;
    case DamageType::Critical: return colorCritical;
  }
  return colorNormal;
}

void TextDamage::Show(DamageType damageType, int damage, int) {
  if (!mText) {
    engine::LogError("TextDamage on '" + name() + "': no text element is set");
    return;
  }
  mText->SetColor(ColorOf(damageType));
  if (damage == 0) {
    mText->SetText("miss");
    return;
  }
  // The longest 32-bit value, -2147483648, takes 11 characters, so it fits; to_chars writes no
  // terminator, hence the end taken from result.ptr.
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof digits, damage);
  mText->SetText(std::string(digits, result.ptr));
}

void TextDamage::Show(int damage) {
  if (mText) mText->SetColor(damage <= 0 ? colorHeal : colorNormal);
}

void TextDamage::OnEnable() {
  auto& tweens = engine().Get<engine::TweenManager>();
  // With valueY at 1 the rise is 0.5 to 1.5, counted from the spawn height, so numbers spawned
  // together spread apart.
  const float rise = valueY + engine().random().Range(-0.5f, 0.5f);
  tweens.DOMoveY(transform(), rise, timeMove).SetRelative().SetEase(ease).OnComplete([this] { FadeOut(); });
}

void TextDamage::FadeOut() {
  if (!mText) {
    SimplePool::Despawn(gameObject());
    return;
  }
  engine().Get<engine::TweenManager>()
      .DOFade(*mText, 0.0f, timeMove)
      .SetEase(ease)
      .OnComplete([this] { SimplePool::Despawn(gameObject()); });
}

void TextDamage::OnDisable() {
  // Taken back early (or its canvas hidden): a rise or fade left running would move or return
  // the number while it waits in the pool.
  auto& tweens = engine().Get<engine::TweenManager>();
  tweens.KillTweensOf(transform());
  if (mText) tweens.KillTweensOf(*mText);
}
