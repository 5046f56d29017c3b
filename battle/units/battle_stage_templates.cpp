/*
 * Builds the two pooled objects of the battle stage in code: a text object for damage numbers and
 * a two-part particle burst for hits. Each function returns a template holding a name and a
 * builder, and nothing is created until that builder runs with a scene and a parent.
 * RegisterBattleStageTemplates hands both to the asset loader, so it has to run before either name
 * is requested.
 */
#include "battle/units/battle_stage_templates.h"

#include "battle/units/fx_hit.h"
#include "battle/units/text_damage.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

engine::Template MakeTextDamageTemplate() {
  return {"TextDamage", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = scene.CreateObject("TextDamage", parent);
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            // At the root's scale of 0.0125 this box is 2 by 0.6 world units.
            rect.SetSizeDelta({160.0f, 48.0f});
            // Canvas units to world units: a 40-unit digit stands 0.5 high, readable at the phone's size.
            root.transform().SetLocalScale(engine::Vector3(0.0125f, 0.0125f, 0.0125f));
            auto& text = root.AddComponent<engine::ui::Text>();
            text.SetFontSize(40.0f);
            text.SetBold(true);
            // The string is drawn literally, with no markup parsed.
            text.SetRichText(false);
            text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
            // With overflow both ways, a number wider than the box is still drawn whole on one
            // line, not wrapped or cut.
            text.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
            text.SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
            // Keeps the numbers from catching touches meant for what lies beneath them.
            text.SetRaycastTarget(false);
            auto& number = root.AddComponent<TextDamage>();
            number.mText = text.RefAs<engine::ui::Text>();
            // One colour for each DamageType value; a kind added there needs a colour here too.
            number.colorNormal = engine::Color::FromBytes(255, 255, 255);
            number.colorCritical = engine::Color::FromBytes(255, 64, 48);
            number.colorHeal = engine::Color::FromBytes(80, 224, 96);
            number.colorTrue = engine::Color::FromBytes(255, 214, 64);
            number.colorMagic = engine::Color::FromBytes(176, 110, 255);
            number.valueY = 1.0f;
            number.timeMove = 0.5f;
            // OutQuad starts fast and slows towards the end.
            number.ease = engine::Ease::OutQuad;
            return root;
          }};
}

engine::Template MakeFxHitTemplate() {
  return {"FxHit", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = scene.CreateObject("FxHit", parent);
            // Looked up inside the builder, so the sprite library has to be ready when an effect
            // is built, not when the template is made.
            auto& sprites = scene.engine().Get<engine::render::SpriteLibrary>();
            auto& sparks = root.AddComponent<engine::render::ParticleBurst>();
            sparks.count = 12;
            sparks.minSpeed = 1.5f;
            sparks.maxSpeed = 3.5f;
            sparks.lifetime = 0.35f;
            sparks.startSize = 0.18f;
            sparks.endSize = 0.04f;
            sparks.startColor = engine::Color::FromBytes(255, 230, 140);
            // Alpha 0 at the end lets the sparks fade out while they shrink from 0.18 to 0.04, so
            // they do not pop away.
            sparks.endColor = engine::Color::FromBytes(255, 120, 40, 0);
            sparks.look = engine::render::ParticleBurst::Look::Spark;
            sparks.sprite = sprites.Find("fx_hit_spark");
            // Playing on enable restarts the burst whenever a reused object is switched on again.
            sparks.playOnEnable = true;
            // A child of the root, so that FxHit, which searches its children for bursts, also
            // finds this one.
            engine::GameObject& ring = scene.CreateObject("Ring", &root.transform());
            auto& flash = ring.AddComponent<engine::render::ParticleBurst>();
            // A single particle with no speed stays in place and reads as a ring that triples in
            // size, 0.3 to 0.9, while fading. Its 0.2 s end before the sparks' 0.35 s, so the
            // sparks decide how long the effect lives.
            flash.count = 1;
            flash.minSpeed = 0.0f;
            flash.maxSpeed = 0.0f;
            flash.lifetime = 0.2f;
            flash.startSize = 0.3f;
            flash.endSize = 0.9f;
            flash.startColor = engine::Color::FromBytes(255, 255, 255, 200);
            flash.endColor = engine::Color::FromBytes(255, 255, 255, 0);
            flash.sprite = sprites.Find("fx_hit_ring");
            flash.playOnEnable = true;
            root.AddComponent<FxHit>();
            return root;
          }};
}

void RegisterBattleStageTemplates(engine::AssetLoader& loader) {
  loader.RegisterTemplate("TextDamage", MakeTextDamageTemplate());
  loader.RegisterTemplate("FxHit", MakeFxHitTemplate());
}
