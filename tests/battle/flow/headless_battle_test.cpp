/*
 * Plays battles in the full arena with the shipped map, units and interface, with nobody steering.
 * The fixture builds the arena into the driver's scene and keeps the shared battle assets, through
 * which the tests watch live bullets and raise the hero's movement. Tests start a battle on the
 * controller, step the driver frame by frame, and read results from a callback, the damage-number
 * canvas or the last rendered frame. Some let the fight end by itself, others leave by the button
 * or ExitBattle. The template and map tests read the shipped data without fighting.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/battle_camera.h"
#include "battle/control/enemy_mover.h"
#include "battle/control/player_mover.h"
#include "battle/units/animation_controller_wrapper.h"
#include "battle/weapons/shoot_condition.h"
#include "battle/weapons/weapon_user.h"
#include "battle/flow/battle_arena.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_map_data.h"
#include "battle/flow/battle_ui.h"
#include "battle/flow/battle_templates.h"
#include "battle/flow/battle_ui_template.h"
#include "engine/assets/asset_loader.h"
#include "battle/flow/battle_unit_templates.h"
#include "battle/flow/map_points_holder.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_holder.h"
#include "battle/weapons/target_holder.h"
#include "engine/core/engine.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/renderer.h"
#include "foundation/data/game_config.h"
#include "foundation/data/game_config_reader.h"
#include "foundation/data/user_character_data.h"
#include "tests/battle/flow/starting_hero.h"
#include "tests/battle/units/combat_unit_fixture.h"
#include "tests/foundation/foundation_test_support.h"
#include "tests/support/game_driver.h"

namespace {

using engine::GameObject;

// The shipped map and unit templates, a hero from the configuration and an arena opponent
// generated from it, fighting with nobody at the controls. The arena brings its own effect
// manager and damage-number canvas.
class HeadlessBattleTest : public ::testing::Test {
 protected:
  HeadlessBattleTest() {
    GameConfigProblems problems;
    config = ReadGameConfig(ShippedFile("config/game_config.json"), problems);
    battle_test::MakeStartingHero(hero, *config);
    // An even match: the challenger is built from the same configuration at the same level.
    challenger = hero;
    // The copy above does not carry the configuration link along, so the challenger has to be
    // given the configuration again.
    challenger.SetConfig(config->CharacterConfig(), config->GearConfig());

    engine::Scene& scene = driver.scene();
    engine::BuildScope build(scene);
    // The arena is built around the fixture's own assets object, so assets->bullets shows the
    // bullets of the battle the controller runs.
    controller = &BuildBattleArena(scene, assets, driver.engine().config().dataRoot).controller;
    // Looked up only after the arena is built, since the arena brings this canvas with it.
    numbersCanvas = &driver.Get("UIWORLD");
  }

  std::vector<std::string> Numbers() const { return battle_test::NumbersOn(*numbersCanvas); }

  // Declared first and so destroyed last: the scene that controller and numbersCanvas point into
  // outlives the other members.
  test_support::GameDriver driver;
  std::shared_ptr<GameConfig> config;
  UserCharacterData hero, challenger;
  std::shared_ptr<BattleAssets> assets = BattleAssets::Make();
  BattleController* controller = nullptr;
  GameObject* numbersCanvas = nullptr;
};

TEST_F(HeadlessBattleTest, TheCatalogueNamesEveryBattleTemplate) {
  auto& loader = driver.engine().Get<engine::AssetLoader>();
  RegisterBattleTemplates(loader, assets, driver.engine().config().dataRoot);
  for (const char* path : {"Battle/BattleMap", "Battle/HeroUnit", "Battle/ChallengerUnit", "Battle/Bullet", "Battle/BattleUI"}) {
    auto tmpl = loader.LoadResource<engine::Template>(path);
    // This must stop the test, because the next line dereferences the template.
    ASSERT_NE(tmpl, nullptr) << path;
    EXPECT_TRUE(tmpl->Valid()) << path;
  }
}

TEST_F(HeadlessBattleTest, TheShippedMapHasClosedBoundsAndEnoughPatrolPoints) {
  auto map = ReadBattleMap(driver.engine().config().dataRoot + "/battle/battle_map.json");
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->walls.size(), 4u);
  // 25 is the size of a full patrol selection, so the shipped map must offer at least that many
  // points.
  EXPECT_GE(map->patrolPoints.size(), 25u);
  // A file that cannot be found gives an empty optional, which callers have to check before use.
  EXPECT_FALSE(ReadBattleMap("/nonexistent/battle_map.json").has_value());
}

TEST_F(HeadlessBattleTest, AnArenaBattleOfTwoGeneratedUnitsEndsOnItsOwnWithOneResult) {
  std::vector<bool> results;
  controller->StartPvp(hero, challenger, [&](bool won) { results.push_back(won); });
  MapPointsHolder* map = controller->mapInstance();
  ASSERT_NE(map, nullptr);
  int bounds = 0;
  // Counts only box colliders tagged as bounds, as other objects under the map may have boxes too.
  // Four matches the number of walls in the map data.
  for (auto* box : map->gameObject().GetComponentsInChildren<engine::physics3d::BoxCollider>())
    if (box->gameObject().CompareTag("Bound")) ++bounds;
  EXPECT_EQ(bounds, 4);
  EXPECT_EQ(controller->playerController()->gameObject().tag(), "PlayerCharacter");
  EXPECT_EQ(controller->challengerController()->gameObject().tag(), "EnemyCharacter");

  bool sawBulletAndNumber = false;
  int frames = 0;
  // The limit of 60 * 120 = 7200 frames turns a battle that does not end into a failed check
  // instead of an endless loop.
  while (results.empty() && frames < 60 * 120) {
    driver.Step();
    ++frames;
    // Both must be there in the same frame; once seen, the flag stays set for the rest of the
    // battle.
    if (!assets->bullets->bullets.empty() && !Numbers().empty()) sawBulletAndNumber = true;
  }
  ASSERT_EQ(results.size(), 1u) << "no end after " << frames << " frames";
  std::cout << "battle ended after " << frames << " frames\n";
  EXPECT_TRUE(sawBulletAndNumber) << "a projectile in flight while a damage number showed";
  // One counter from each side: the hero has attacked and the challenger has been hit, so the
  // result did not come from an idle fight.
  EXPECT_GT(controller->playerController()->counterBehavior->attackTime, 0);
  EXPECT_GT(controller->challengerController()->counterBehavior->beHitTime, 0);
  // Another 600 frames give a late death or a leftover bullet time to cause a second report.
  driver.Step(600);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_TRUE(assets->bullets->bullets.empty());
}

TEST_F(HeadlessBattleTest, CampaignHidesTheJoystickArenaShowsItAndTheLeaveButtonLoses) {
  std::vector<bool> results;
  controller->StartPve(hero, challenger, [&](bool won) { results.push_back(won); });
  driver.Step();
  EXPECT_FALSE(driver.Get("BattleUI/Joystick").activeSelf());
  EXPECT_FALSE(controller->challengerController()->GetComponent<EnemyMover>()->enabled());
  ASSERT_TRUE(driver.Click("BattleUI/LeaveButton"));
  // The click reports before it returns, so the result is there without a further step.
  EXPECT_EQ(results, std::vector<bool>{false});

  // The same controller goes from campaign to arena, so the joystick and the challenger's mover
  // must change back from off to on.
  controller->StartPvp(hero, challenger, [&](bool won) { results.push_back(won); });
  driver.Step();
  EXPECT_TRUE(driver.Get("BattleUI/Joystick").activeSelf());
  EXPECT_TRUE(controller->challengerController()->GetComponent<EnemyMover>()->enabled());
  ASSERT_TRUE(driver.Click("BattleUI/LeaveButton"));
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  // A click that finds nothing to press returns false, and the list of results must not grow.
  EXPECT_FALSE(driver.Click("BattleUI/LeaveButton")) << "the interface is hidden after the battle";
  EXPECT_EQ(results.size(), 2u);
}

// Each unit's movement and attack speeds come from its own record at every battle: the hero's
// movement speed drives its mover and the camera's slide, each attack speed the shooter's gate
// and the attack animation.
TEST_F(HeadlessBattleTest, EachUnitsSpeedsReachItsMoverTheCameraItsShooterAndItsAnimation) {
  // The two records differ in both speeds, so a value taken from the wrong unit shows up at once.
  hero.SetBaseAttribute(Attribute({{IAttribute::HP, 1000}, {IAttribute::ASPEED, 2.0f}, {IAttribute::MSPEED, 7}}));
  challenger.SetBaseAttribute(Attribute({{IAttribute::HP, 1000}, {IAttribute::ASPEED, 0.5f}, {IAttribute::MSPEED, 4}}));
  // Setting the base values is not enough: the current ones are worked out from them and must be
  // refreshed before the start.
  hero.CalculateCurrentAttribute();
  challenger.CalculateCurrentAttribute();
  controller->StartPvp(hero, challenger, [](bool) {});
  CharacterController* heroUnit = controller->playerController();
  CharacterController* bot = controller->challengerController();
  BattleCamera& camera = *controller->battleCamera;
  EXPECT_FLOAT_EQ(heroUnit->GetComponent<PlayerMover>()->movementSpeed, 7.0f);
  EXPECT_FLOAT_EQ(camera.movementSpeed, 7.0f);
  EXPECT_FLOAT_EQ(bot->GetComponent<EnemyMover>()->speed, 4.0f);
  EXPECT_FLOAT_EQ(heroUnit->GetComponent<AnimationControllerWrapper>()->aSpeed, 2.0f);
  EXPECT_FLOAT_EQ(bot->GetComponent<AnimationControllerWrapper>()->aSpeed, 0.5f);
  // The gate holds the time between shots, which is one divided by the attack speed: 1 / 2.0 = 0.5
  // for the hero and 1 / 0.5 = 2.0 for the challenger.
  EXPECT_FLOAT_EQ(heroUnit->GetComponent<WeaponUser>()->aSpeedCondition->timeInterval, 0.5f);
  EXPECT_FLOAT_EQ(bot->GetComponent<WeaponUser>()->aSpeedCondition->timeInterval, 2.0f);
  controller->ExitBattle();

  // Without a movement speed the movers keep theirs and the camera slides at the hero's.
  hero.SetBaseAttribute(Attribute({{IAttribute::HP, 1000}, {IAttribute::ASPEED, 1.0f}}));
  hero.CalculateCurrentAttribute();
  // 3 differs from the 7 that the first battle left in both mover and camera. The camera showing 3
  // afterwards proves that it follows the mover and did not just keep its old value.
  heroUnit->GetComponent<PlayerMover>()->movementSpeed = 3.0f;
  controller->StartPvp(hero, challenger, [](bool) {});
  EXPECT_FLOAT_EQ(camera.movementSpeed, 3.0f);
  controller->ExitBattle();
}

// The shipped units show their front skeleton at the start, and the first move away from the
// camera turns them round to their back.
TEST_F(HeadlessBattleTest, TheFirstMoveAwayFromTheCameraShowsTheBack) {
  controller->StartPve(hero, challenger, [](bool) {});
  driver.Step();
  for (CharacterController* unit : {controller->playerController(), controller->challengerController()}) {
    engine::GameObject& root = unit->gameObject();
    EXPECT_TRUE(driver.Get(root.name() + "/Front").activeSelf()) << root.name();
    EXPECT_FALSE(driver.Get(root.name() + "/Back").activeSelf()) << root.name();
  }
  // Positive z points away from the camera. The event goes through the shared movement channel, so
  // no joystick is needed, even in a campaign battle.
  assets->heroMove->RaiseEvent({0, 0, 1});
  driver.Step();
  const std::string name = controller->playerController()->gameObject().name();
  EXPECT_FALSE(driver.Get(name + "/Front").activeSelf()) << "walking away: the front is hidden";
  EXPECT_TRUE(driver.Get(name + "/Back").activeSelf());
  controller->ExitBattle();
}

// Mid-battle, the frame holds both fighters, a projectile in flight and a damage number; the
// picture is written beside the test binary for a person to look at.
TEST_F(HeadlessBattleTest, AMidBattleScreenshotShowsBothUnitsAProjectileAndADamageNumber) {
  std::vector<bool> results;
  controller->StartPvp(hero, challenger, [&](bool won) { results.push_back(won); });
  // Waits up to 1800 frames for a frame that has both at once; the picture is taken from that
  // frame without another step.
  ASSERT_TRUE(driver.StepUntil([&] { return !assets->bullets->bullets.empty() && !Numbers().empty(); }, 60 * 30))
      << "no moment with a bullet in flight and a number shown";
  // An ended battle would have hidden the units and cleared the bullets, so the checks below need
  // one still running.
  ASSERT_TRUE(results.empty()) << "the battle is still on";

  const auto& renderer = driver.engine().Get<engine::render::Renderer>();
  const engine::render::DrawList& frame = renderer.lastFrame();
  const engine::Vector2 screen = renderer.ScreenSize();
  const engine::Rect view(0.0f, 0.0f, screen.x, screen.y);
  // Projects a world position to the screen and drops the depth. It tests a single point, so a
  // unit counts as in view when its origin is, even if part of its picture is cut off.
  auto onScreen = [&](engine::Vector3 world) {
    return view.Contains(renderer.mainCamera()->WorldToScreenPoint(world).XY());
  };
  EXPECT_TRUE(onScreen(controller->playerController()->transform().position())) << "the hero is in view";
  EXPECT_TRUE(onScreen(controller->challengerController()->transform().position())) << "the challenger is in view";
  // front() needs a non-empty list, which the wait above has just made sure of.
  EXPECT_TRUE(onScreen(assets->bullets->bullets.front()->transform().position())) << "the projectile is in view";
  bool numberDrawn = false;
  // Only text items with their text set count, and one of them in the frame is enough.
  for (const auto& item : frame.Items()) numberDrawn |= item.kind == engine::render::DrawKind::Text && item.text;
  EXPECT_TRUE(numberDrawn) << "the damage number is drawn";

  std::string error;
  EXPECT_TRUE(engine::render::SaveFramePng(frame, renderer.ClearColor(), screen,
                                           driver.engine().Get<engine::render::FontLibrary>(),
                                           "battle_mid_fight.png", &error))
      << error;
}

}  // namespace

