// Generated opponents of the arena and the campaign: a build's relative weights scaled to a
// target combat power. Percent kinds saturate toward a ceiling as the power grows; flat kinds
// grow linearly. Single precision as written, except the two-decimal rounding, which is done in
// double with halves to even.
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "foundation/data/number_text.h"
#include "foundation/data/user_character_data.h"

namespace {

enum class Arena { Arena, Campaign };

double Round2(double x) { return std::nearbyint(x * 100.0) / 100.0; }

float Cut(double x) { return static_cast<float>(engine::mathf::TruncToInt(x)); }

// The generated value of one build item with value v, target power P and weight F.
float Generate(Arena mode, IAttribute kind, float v, float P, float F) {
  const float vp = v * P;
  auto S = [&](int k) -> float { return vp / (vp + F * static_cast<float>(k)); };
  const bool arena = mode == Arena::Arena;
  switch (kind) {
    case IAttribute::ASPEED: {
      const float percent = S(10) * 100.0f;
      double a = Round2(percent);
      if (a > 5.0)
        a = 5.0;
      else if (arena ? a <= 1.0 : a < 1.5)
        a = 1.5;
      return static_cast<float>(a);
    }
    case IAttribute::MSPEED: return 10.0f;
    case IAttribute::CRIT_RATE: return static_cast<float>(Round2(static_cast<double>(S(20)) + 0.25));
    case IAttribute::CRIT_BLOCK: return static_cast<float>(Round2(static_cast<double>(S(150)) + 0.1));
    case IAttribute::CRIT_DMG: {
      double d = Round2(static_cast<double>(S(20)) + 0.5);
      if (arena && d < 1.4) d = 1.4;
      return static_cast<float>(d);
    }
    case IAttribute::EVADE: {
      const double e = Round2(static_cast<double>(S(120)) + 0.15);
      if (arena) {
        const float whole = Cut(e);
        return whole > 80.0f ? 80.0f : whole;
      }
      return static_cast<float>(e > 0.8 ? 0.8 : e);
    }
    case IAttribute::PEN_ARMOR: return static_cast<float>(Round2(static_cast<double>(S(120)) + 0.05));
    case IAttribute::LIFE_STEAL: {
      const double l = Round2(static_cast<double>(S(120)) + 0.05);
      return arena ? Cut(l) : static_cast<float>(l);
    }
    case IAttribute::DMG_INCREASED:
    case IAttribute::DMG_REDUCTION:
      return static_cast<float>(Round2(static_cast<double>(S(90)) + (arena ? 0.15 : 0.1)));
    case IAttribute::STUN_CHANCE:
    case IAttribute::STUN_RESIST: return static_cast<float>(Round2(static_cast<double>(S(150)) + 0.15));
    default: {
      // ATK, DEF, HP, their increases, ACCURACY (and anything else): linear in the power.
      const float scaled = arena ? v * (P / F) : v * P / F;
      return Cut(scaled);
    }
  }
}

void GenerateInto(Attribute& out, Arena mode, const Attribute& build, int combatPower, const Attribute& factors) {
  out = Attribute();
  const float P = static_cast<float>(combatPower);
  for (const auto& item : build.data) {
    IAttributeItem c = item.Clone();
    const IAttributeItem* factor = factors.GetAttribute(c.attributeID);
    if (!factor || factor->value == 0.0f) {
      // Without a weight the formulas divide by zero; the configuration check refuses this.
      engine::LogError(std::string("Opponent generation: no power weight for ") + AttributeName(c.attributeID) +
                       "; its value is left at 0");
      c.value = 0.0f;
    } else {
      c.value = Generate(mode, c.attributeID, c.value, P, factor->value);
    }
    out.AddValue(c);
  }
  out.AddValue(IAttributeItem(IAttribute::MSPEED, 10.0f));
}

}  // namespace

void UserCharacterData::SetAttributeWithFactor(const Attribute& build, int power, const Attribute& attributefactor) {
  GenerateInto(currentAttribute, Arena::Arena, build, power, attributefactor);
}

void UserCharacterData::SetAttributeWithFactorPvE(const Attribute& build, int power, const Attribute& attributefactor) {
  GenerateInto(currentAttribute, Arena::Campaign, build, power, attributefactor);
}
