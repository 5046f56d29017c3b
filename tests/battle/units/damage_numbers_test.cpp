/*
 * Checks the life of damage numbers and hit effects, from spawning to their return to the pool.
 * The effect manager picks a canvas by sorting layer, scatters the number, and sets its text and
 * colour; the number then rises, fades and despawns itself. A hit effect goes back once its
 * particles stop. Both are reused by later spawns, so the tests also check that nothing from the
 * previous use is left on a copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/units/battle_stage_templates.h"
#include "battle/units/effect_manager.h"
#include "battle/units/fx_hit.h"
#include "battle/units/text_damage.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/particle_burst.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/pool/simple_pool.h"
#include "tests/support/game_driver.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Unlike the shared combat fixture, this one gives the world and the UI their own canvases, so a
// number's parent tells which of them the manager chose.
class DamageNumbersTest : public ::testing::Test {
 protected:
  DamageNumbersTest() {
    engine::BuildScope build(scene);
    GameObject& world = scene.CreateObject("UIWORLD");
    world.AddComponent<engine::ui::RectTransform>();
    auto& worldCanvas = world.AddComponent<engine::ui::Canvas>();
    worldCanvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
    GameObject& fx = scene.CreateObject("UIFX");
    fx.AddComponent<engine::ui::RectTransform>();
    auto& fxCanvas = fx.AddComponent<engine::ui::Canvas>();
    // Only this canvas is on the layer named UI; the world canvas keeps its default layer, and the
    // layer tests depend on that difference.
    fxCanvas.SetSortingLayerName("UI");
    GameObject& managerObject = scene.CreateObject("EffectManager");
    manager = &managerObject.AddComponent<EffectManager>();
    manager->objTextDamage = MakeTextDamageTemplate();
    manager->UIWORLD = worldCanvas.RefAs<engine::ui::Canvas>();
    manager->UIFX = fxCanvas.RefAs<engine::ui::Canvas>();
    templateNumber = MakeTextDamageTemplate();
  }
  // Scatter: up, then right, then the rise as the number is enabled.
  void Script(float up, float right, float rise = 0.0f) { driver.engine().random().ScriptFloats({up, right, rise}); }
  static std::string Text(TextDamage& n) { return n.mText->text(); }
  static Color Colour(TextDamage& n) { return n.mText->color(); }
  GameObject& ParentOf(TextDamage& n) { return n.transform().parent()->gameObject(); }

  test_support::GameDriver driver;
  engine::Scene& scene = driver.scene();
  EffectManager* manager = nullptr;
  engine::Template templateNumber;
};

TEST_F(DamageNumbersTest, TextAndColourFollowTheKindAndZeroSaysMiss) {
  TextDamage* any = manager->SpawnTextDamage(-1, {}, false, 0);
  ASSERT_NE(any, nullptr);
  struct Case {
    int damage;
    bool isCrit;
    const char* text;
    // A pointer to member lets each row name a colour that is then read from the very copy that
    // was spawned.
    Color TextDamage::*colour;
  };
  // The sign picks the kind: below 0 is damage, above 0 is a heal, which ignores the critical
  // flag, and 0 is a miss. The last row is written as a subtraction because 2147483648 does not
  // fit in an int and so cannot simply be negated.
  const Case cases[] = {
      {-12, false, "-12", &TextDamage::colorNormal}, {-12, true, "-12", &TextDamage::colorCritical},
      {5, false, "5", &TextDamage::colorHeal},       {5, true, "5", &TextDamage::colorHeal},
      {0, false, "miss", &TextDamage::colorNormal},  {0, true, "miss", &TextDamage::colorCritical},
      {-2147483647 - 1, false, "-2147483648", &TextDamage::colorNormal},
  };
  for (const Case& c : cases) {
    TextDamage* number = manager->SpawnTextDamage(c.damage, {}, c.isCrit, 0);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(Text(*number), c.text) << c.damage << (c.isCrit ? " crit" : "");
    EXPECT_EQ(Colour(*number), (*number).*(c.colour)) << c.damage << (c.isCrit ? " crit" : "");
  }
  // The template's five colours tell the kinds apart.
  EXPECT_NE(any->colorNormal, any->colorCritical);
  // These comparisons give the table its force: if two colours were equal, a number of the wrong
  // kind would still pass.
  EXPECT_NE(any->colorNormal, any->colorHeal);
  EXPECT_NE(any->colorCritical, any->colorHeal);

  TextDamage* miss = manager->SpawnMiss({}, 0);
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(Text(*miss), "miss");
  // A miss from SpawnMiss takes the critical colour, whereas a plain 0 passed to SpawnTextDamage
  // takes the normal one.
  EXPECT_EQ(Colour(*miss), miss->colorCritical);

  // Given a damage type, Show sets both colour and text, so the -3 written here is what the last
  // check of this test still finds.
  miss->Show(DamageType::Magic, -3);
  EXPECT_EQ(Colour(*miss), miss->colorMagic);
  miss->Show(DamageType::True, -3);
  EXPECT_EQ(Colour(*miss), miss->colorTrue);
  miss->Show(7);  // colour only
  EXPECT_EQ(Colour(*miss), miss->colorNormal);
  EXPECT_EQ(Text(*miss), "-3");
}

TEST_F(DamageNumbersTest, NumbersAreScatteredOverTheUnitOnTheCanvasOfTheirLayer) {
  auto& renderer = driver.engine().Get<engine::render::Renderer>();
  // The position in this list is the layer id: Default is 0 and UI is 1, the two ids passed to the
  // spawns below.
  renderer.SetSortingLayers({"Default", "UI"});

  Script(1.5f, -0.5f);
  TextDamage* hit = manager->SpawnTextDamage(-4, {2, 0, 3}, false, 0);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(ParentOf(*hit).name(), "UIWORLD") << "layer 0 is not named UI";
  // The scatter is added to the unit's position: x is 2 - 0.5 = 1.5, y is 0 + 1.5 = 1.5, and z
  // stays at 3.
  Vector3 p = hit->transform().position();
  EXPECT_NEAR(p.x, 1.5f, 1e-4f);
  EXPECT_NEAR(p.y, 1.5f, 1e-4f);
  EXPECT_NEAR(p.z, 3.0f, 1e-4f);
  EXPECT_NEAR(engine::Quaternion::Angle(hit->transform().rotation(), engine::Quaternion::Euler(50, 0, 0)), 0.0f, 0.05f);

  Script(0.5f, 0.0f);
  // A damage number goes by the layer's name: id 1 is called UI, so it lands on the UI canvas.
  EXPECT_EQ(ParentOf(*manager->SpawnTextDamage(-4, {}, false, 1)).name(), "UIFX");

  // A miss compares layer ids: above the world canvas's layer goes to the UI canvas.
  driver.engine().random().ScriptFloats({0.25f, 0.0f});  // right, then the rise
  // A miss is shifted sideways only, so x becomes 1 + 0.25 and y stays at 1. It draws one value
  // fewer than a damage number, which also draws an upward offset.
  TextDamage* miss = manager->SpawnMiss({1, 1, 1}, 1);
  EXPECT_EQ(ParentOf(*miss).name(), "UIFX");
  EXPECT_NEAR(miss->transform().position().x, 1.25f, 1e-4f);
  EXPECT_NEAR(miss->transform().position().y, 1.0f, 1e-4f);
  // The layer has to be strictly above that of the world canvas, so an equal id of 0 stays in the
  // world.
  EXPECT_EQ(ParentOf(*manager->SpawnMiss({}, 0)).name(), "UIWORLD");
}

TEST_F(DamageNumbersTest, ANumberRisesFadesAndGoesBackToItsPoolToBeReusedOpaque) {
  Script(1.0f, 0.0f, 0.25f);
  TextDamage* number = manager->SpawnTextDamage(-9, {0, 0, 0}, false, 0);
  ASSERT_NE(number, nullptr);
  // Read after the spawn, so the upward scatter of 1 is already included and only the rise is
  // measured from here.
  const float startY = number->transform().position().y;
  const float timeMove = number->timeMove;
  // The extra 0.05 s carries the clock just past the end of the rise, where the fade has hardly
  // begun.
  driver.AdvanceSeconds(timeMove + 0.05f);
  EXPECT_NEAR(number->transform().position().y, startY + number->valueY + 0.25f, 1e-3f) << "risen";
  EXPECT_TRUE(number->gameObject().activeSelf());
  // The fade follows the rise and takes about as long, so half of timeMove later the alpha lies
  // strictly between its ends.
  driver.AdvanceSeconds(timeMove * 0.5f);
  const float midFade = number->mText->alpha();
  EXPECT_GT(midFade, 0.0f);
  EXPECT_LT(midFade, 1.0f);
  driver.AdvanceSeconds(timeMove * 0.5f + 0.05f);
  EXPECT_FALSE(number->gameObject().activeSelf()) << "back in the pool after the rise and the fade";

  TextDamage* again = manager->SpawnTextDamage(3, {}, false, 0);
  EXPECT_EQ(again, number) << "the pooled copy is reused";
  // The last use ended faded out, so the alpha has to be restored on reuse or the new number would
  // be invisible.
  EXPECT_EQ(again->mText->alpha(), 1.0f);
  EXPECT_EQ(Text(*again), "3");
}

TEST_F(DamageNumbersTest, NumbersTakenBackEarlyDoNotMoveInThePool) {
  TextDamage* number = manager->SpawnTextDamage(-1, {}, false, 0);
  ASSERT_NE(number, nullptr);
  // Three frames leave the rise under way, so the despawn has a running motion to stop. A motion
  // that went on would shift the parked copy, or later disturb its next use.
  driver.Step(3);
  SimplePool::Despawn(number->gameObject());
  const Vector3 parked = number->transform().position();
  driver.AdvanceSeconds(2.0f);
  EXPECT_EQ(number->transform().position(), parked);
  EXPECT_FALSE(number->gameObject().activeSelf());
}

TEST_F(DamageNumbersTest, AHitEffectTakesItsLayerAndReturnsToThePoolWhenItsParticlesStop) {
  // The templates have to be registered first, because the effect is then looked up by its
  // resource path.
  RegisterBattleStageTemplates(driver.engine().Get<engine::AssetLoader>());
  auto fxTemplate = driver.engine().Get<engine::AssetLoader>().LoadResource<engine::Template>("Battle/FxHit");
  ASSERT_NE(fxTemplate, nullptr);
  GameObject* fx = SimplePool::Spawn(*fxTemplate, {0, 1, 0}, engine::Quaternion::Identity());
  ASSERT_NE(fx, nullptr);
  FxHit* hit = fx->GetComponent<FxHit>();
  ASSERT_NE(hit, nullptr);
  hit->SetLayer("Bullets");
  ASSERT_EQ(hit->renderers.size(), 2u) << "its own particles and its child's";
  for (auto& r : hit->renderers) {
    EXPECT_EQ(r->sortingLayerName, "Bullets");
    EXPECT_NE(r->sprite, nullptr) << "its sprites come from data/sprites/battle.json";
  }
  driver.Step();
  // The effect must survive its first frame; one that took not yet playing for finished would
  // vanish at once.
  EXPECT_TRUE(fx->activeSelf());
  driver.AdvanceSeconds(1.0f);
  EXPECT_FALSE(fx->activeSelf());
  GameObject* reused = SimplePool::Spawn(*fxTemplate, {}, engine::Quaternion::Identity());
  EXPECT_EQ(reused, fx);
  // A frame has to pass here, since an effect that still counted as stopped from its last use
  // would go straight back to the pool.
  driver.Step();
  EXPECT_TRUE(fx->activeSelf()) << "plays again on its next spawn";
}

}  // namespace
