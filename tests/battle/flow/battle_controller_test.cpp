/*
 * Runs whole battles on a hand-built scene and checks what is left when the result arrives. The
 * fixture wires the controller to a home object, camera, interface, map template and two unit
 * templates that count how often they run. A battle starts by a direct call or through the event
 * channel, fights while the driver steps, and ends by a death or by ExitBattle. The recorder
 * passed at the start stores a snapshot of the scene for each report, and the tests compare those
 * snapshots. The last test needs no battle: it checks how patrol points are picked from maps of
 * different sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/ai/planning/config/difficulty_config.h"
#include "battle/control/battle_camera.h"
#include "battle/control/enemy_mover.h"
#include "battle/control/event_channels.h"
#include "battle/control/player_mover.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_ui.h"
#include "battle/flow/hide_object_controller.h"
#include "battle/flow/map_points_holder.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_holder.h"
#include "battle/weapons/target_chooser.h"
#include "battle/weapons/unit_targets.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_user.h"
#include "engine/physics3d/character_controller_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/render/camera.h"
#include "foundation/data/game_config.h"
#include "foundation/data/game_config_reader.h"
#include "foundation/data/user_character_data.h"
#include "tests/battle/flow/starting_hero.h"
#include "tests/battle/units/combat_unit_fixture.h"
#include "tests/foundation/foundation_test_support.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A home scene with the battle controller, its camera, interface, map and unit templates.
class BattleControllerTest : public ::testing::Test, protected battle_test::CombatUnitFixture {
 protected:
  BattleControllerTest() {
    GameConfigProblems problems;
    config = ReadGameConfig(ShippedFile("config/game_config.json"), problems);
    battle_test::MakeStartingHero(hero, *config);
    challenger.SetAttributeWithFactor(hero.CurrentAttribute(), 200, config->PowerConfig().attributeFactor);

    // The scope stays open until the constructor returns, so the camera, interface and controller
    // have all their references by the time it closes.
    engine::BuildScope build(scene);
    home = &scene.CreateObject("HomeScreen");
    GameObject& hider = scene.CreateObject("HideObjects");
    auto& hide = hider.AddComponent<HideObjectController>();
    hide.objectsToHide.push_back(home->ref());

    GameObject& pose = scene.CreateObject("BattlePose");
    pose.transform().SetPosition({0, 8, -8});
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::render::Camera>();
    camera.orthographic = true;
    auto& battleCamera = cam.AddComponent<BattleCamera>();
    battleCamera.camera = camera.RefAs<engine::render::Camera>();
    battleCamera.cameraPos = pose.ref();

    GameObject& ui = scene.CreateObject("BattleUI");
    auto& battleUi = ui.AddComponent<BattleUI>();
    joystick = &scene.CreateObject("Joystick", &ui.transform());
    battleUi.joyStick = joystick->ref();
    // Hidden from the outset, so finding the interface active after a start shows that the start
    // itself opened it.
    ui.SetActive(false);

    GameObject& bullets = scene.CreateObject("Bullets");
    GameObject& controllerObject = scene.CreateObject("BattleController");
    controller = &controllerObject.AddComponent<BattleController>();
    controller->hideObjectController = hide.RefAs<HideObjectController>();
    controller->battleEventChannel = channel;
    controller->enemyMoveEventChannel = std::make_shared<Vector3EventChannel>();
    controller->difficultyRangeConfig = std::make_shared<DifficultyRangeConfig>();
    controller->bulletHolder = bullets.ref();
    controller->battleUi = battleUi.RefAs<BattleUI>();
    controller->battleCamera = battleCamera.RefAs<BattleCamera>();
    // The map is made on demand by this function, and mapsMade goes up with each run. A count
    // still at 1 after a second battle therefore proves that the first map was kept.
    controller->map = {"TestMap", [this](engine::Scene& s, engine::Transform* parent) -> GameObject& {
                         ++mapsMade;
                         GameObject& root = s.CreateObject("Map", parent);
                         auto& points = root.AddComponent<MapPointsHolder>();
                         GameObject& p = s.CreateObject("PlayerSpawn", &root.transform());
                         // The spawn points lie at x = -3 and x = 3 under the map root. The reuse
                         // test compares the units' world positions with the same numbers, so
                         // change both places together.
                         p.transform().SetLocalPosition({-3, 0, 0});
                         GameObject& e = s.CreateObject("EnemySpawn", &root.transform());
                         e.transform().SetLocalPosition({3, 0, 0});
                         points.playerSpawnPoint = p.ref();
                         points.enemySpawnPoint = e.ref();
                         return root;
                       }};
    controller->player = UnitTemplate("Hero", true);
    controller->enemy = UnitTemplate("Challenger", false);
  }

  // Returns a recipe, not a unit: the function runs later, when a battle needs the object. It
  // therefore copies the name and the side, while `this` ties it to a living fixture for the
  // counters, the bullet holder and the targets.
  engine::Template UnitTemplate(const std::string& name, bool isPlayer) {
    return {name, [this, name, isPlayer](engine::Scene& s, engine::Transform* parent) -> GameObject& {
              ++unitsMade;
              GameObject& root = s.CreateObject(name, parent);
              root.SetTag(isPlayer ? "PlayerCharacter" : "EnemyCharacter");
              root.AddComponent<engine::physics3d::CharacterController3D>();
              auto& unit = root.AddComponent<CharacterController>();
              unit.isPlayer = isPlayer;
              root.AddComponent<CounterBehavior>();
              GameObject& health = s.CreateObject("Health", &root.transform());
              unit.healthController = health.AddComponent<HealthController>().RefAs<HealthController>();
              auto weapon = std::make_shared<Weapon>();
              // Weapon and shooter of both units share this one holder, so a single look at its
              // list tells whether either side has a bullet in flight.
              weapon->liveBullets = holder;
              weapon->bullet = {"ControllerTestBullet", [](engine::Scene& bs, engine::Transform* bp) -> GameObject& {
                                  GameObject& b = bs.CreateObject("Bullet", bp);
                                  auto& sphere = b.AddComponent<engine::physics3d::SphereCollider>();
                                  sphere.isTrigger = true;
                                  b.AddComponent<Bullet>();
                                  return b;
                                }};
              // Both sides use the same target holder. The hero gets the closest-target chooser
              // and a PlayerTarget, the challenger the player chooser and an EnemyTarget, so each
              // chooser can find the opposite unit there.
              if (isPlayer) {
                auto chooser = std::make_shared<ClosestTargetChooser>();
                chooser->targets = targets;
                weapon->targetChooser = chooser;
                root.AddComponent<PlayerTarget>().targetHolder = targets;
                root.AddComponent<PlayerMover>().controller =
                    root.GetComponent<engine::physics3d::CharacterController3D>()
                        ->RefAs<engine::physics3d::CharacterController3D>();
              } else {
                auto chooser = std::make_shared<PlayerTargetChooser>();
                chooser->targets = targets;
                weapon->targetChooser = chooser;
                root.AddComponent<EnemyTarget>().targetHolder = targets;
                root.AddComponent<EnemyMover>().controller =
                    root.GetComponent<engine::physics3d::CharacterController3D>()
                        ->RefAs<engine::physics3d::CharacterController3D>();
              }
              auto& shooter = root.AddComponent<WeaponUser>();
              shooter.weapon = weapon;
              shooter.liveBullets = holder;
              auto fireNow = std::make_shared<WeaponEventChannel>();
              // Runs the shot as soon as the weapon opens, standing in for an attack animation,
              // which these units lack. Each unit has a channel of its own, so one unit's opening
              // does not set off the other's shot.
              fireNow->WeaponStartEvent.Subscribe([](WeaponEventChannel::Action fire, ITarget*) { fire(); });
              shooter.weaponShootEventChannel = fireNow;
              channels.push_back(fireNow);
              return root;
            }};
  }

  // What the home screen would see when the result arrives.
  struct Seen {
    bool result;
    // cameraHome is the negation of inBattleView, so true means that the camera has left the
    // battle.
    bool homeVisible, heroActive, challengerActive, uiActive, cameraHome;
  };
  // The snapshot is taken inside the callback, not after it. Cleaning up only after reporting
  // would leave the units, the interface or the camera still in battle state here, and
  // ExpectCleanEnd would fail.
  std::function<void(bool)> Recorder() {
    return [this](bool result) {
      seen.push_back({result, home->activeSelf(), controller->playerController()->gameObject().activeSelf(),
                      controller->challengerController()->gameObject().activeSelf(),
                      controller->battleUi->gameObject().activeSelf(), !controller->battleCamera->inBattleView()});
    };
  }
  // A win and a loss must leave the same scene behind; only the result differs.
  void ExpectCleanEnd(const Seen& s, bool result) {
    EXPECT_EQ(s.result, result);
    EXPECT_TRUE(s.homeVisible);
    EXPECT_FALSE(s.heroActive);
    EXPECT_FALSE(s.challengerActive);
    EXPECT_FALSE(s.uiActive);
    EXPECT_TRUE(s.cameraHome);
  }

  // Declared before the two records, so it is destroyed after them; the hero is set up from this
  // configuration.
  std::shared_ptr<GameConfig> config;
  UserCharacterData hero, challenger;
  std::shared_ptr<BattleEventChannel> channel = std::make_shared<BattleEventChannel>();
  std::shared_ptr<BulletHolder> holder = std::make_shared<BulletHolder>();
  std::shared_ptr<TargetHolder> targets = std::make_shared<TargetHolder>();
  std::vector<std::shared_ptr<WeaponEventChannel>> channels;
  // These point at objects that live in the scene; the fixture does not own them.
  GameObject* home = nullptr;
  GameObject* joystick = nullptr;
  BattleController* controller = nullptr;
  int mapsMade = 0, unitsMade = 0;
  std::vector<Seen> seen;
};

TEST_F(BattleControllerTest, TwoBattlesReuseMapAndUnitsAndEachReportsOnceWithTheHomeBack) {
  controller->StartPve(hero, challenger, Recorder());
  EXPECT_FALSE(home->activeSelf());
  EXPECT_TRUE(controller->battleUi->gameObject().activeSelf());
  EXPECT_FALSE(joystick->activeSelf()) << "no joystick in a campaign battle";
  CharacterController* heroUnit = controller->playerController();
  CharacterController* challengerUnit = controller->challengerController();
  ASSERT_NE(heroUnit, nullptr);
  ASSERT_NE(challengerUnit, nullptr);
  EXPECT_FALSE(challengerUnit->GetComponent<EnemyMover>()->enabled()) << "a campaign challenger stands still";
  EXPECT_TRUE(controller->battleCamera->inBattleView());
  // Kept for the second battle, where the reused hero must be back at this value.
  const int fullHero = heroUnit->healthController->maxHP;
  EXPECT_GT(fullHero, 0);
  EXPECT_EQ(heroUnit->healthController->currentHP, fullHero);
  // Waiting for a bullet in flight gives the later check of the emptied holder something to prove.
  ASSERT_TRUE(driver.StepUntil([&] { return !holder->bullets.empty(); }, 120)) << "both fire at their attack speed";
  // The wait ends with the first bullet, which may come from either unit, so only the sum of the
  // two attack counters is sure to be positive.
  EXPECT_GT(heroUnit->counterBehavior->attackTime + challengerUnit->counterBehavior->attackTime, 0);

  // Both units fall in the same step: the first death decides, the second is not reported.
  heroUnit->transform().SetPosition({-1, 0, 5});
  // A hit of 1e9 kills at one blow. The challenger falls first, so the result must be a win;
  // neither the hero's death nor the ExitBattle after it may add a second report or turn it into a
  // loss.
  challengerUnit->healthController->TakeHit(1e9f, false);
  heroUnit->healthController->TakeHit(1e9f, false);
  controller->ExitBattle();
  ASSERT_EQ(seen.size(), 1u);
  ExpectCleanEnd(seen[0], true);
  EXPECT_TRUE(holder->bullets.empty()) << "bullets in flight went back to the pool";
  // An empty live list does not tell what became of the bullet objects, so the ones under the
  // holder object are asked too.
  for (Bullet* b : controller->bulletHolder->GetComponentsInChildren<Bullet>()) EXPECT_FALSE(b->IsLive());

  controller->StartPvp(hero, challenger, Recorder());
  // The counters stand where the first battle left them, one map and two units, and the pointers
  // below confirm that the same units fight again.
  EXPECT_EQ(mapsMade, 1);
  EXPECT_EQ(unitsMade, 2);
  EXPECT_EQ(controller->playerController(), heroUnit);
  EXPECT_EQ(controller->challengerController(), challengerUnit);
  EXPECT_TRUE(heroUnit->gameObject().activeSelf());
  // The hero was moved to (-1, 0, 5) during the first battle, so this position can only come from
  // a reset at the second start.
  EXPECT_EQ(heroUnit->transform().position(), Vector3(-3, 0, 0)) << "back at its spawn point";
  EXPECT_EQ(challengerUnit->transform().position(), Vector3(3, 0, 0));
  EXPECT_EQ(heroUnit->healthController->currentHP, fullHero) << "full health again";
  // The campaign battle switched the joystick and the challenger's mover off. Since the objects
  // are reused, an arena start has to switch them on again.
  EXPECT_TRUE(joystick->activeSelf());
  EXPECT_TRUE(challengerUnit->GetComponent<EnemyMover>()->enabled());
  // Two starts on the same unit would give a count of 2 if each one subscribed, and one death
  // would then be handled twice.
  EXPECT_EQ(heroUnit->Dead.Count(), 1u) << "death handlers attached once";
  EXPECT_EQ(challengerUnit->Dead.Count(), 1u);
  auto* shooter = heroUnit->GetComponent<WeaponUser>();
  // The gate is added at a start and removed at the end, as the empty list after the hero's death
  // shows. Without the removal this second battle would count 2.
  EXPECT_EQ(shooter->weapon->conditions.size(), 1u) << "one attack-speed gate per battle";

  heroUnit->healthController->TakeHit(1e9f, false);
  ASSERT_EQ(seen.size(), 2u);
  ExpectCleanEnd(seen[1], false);
  EXPECT_TRUE(shooter->weapon->conditions.empty());

  // The leave button after the end calls nobody.
  controller->ExitBattle();
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(BattleControllerTest, TheLeaveButtonLosesAndTheStartChannelReachesTheController) {
  // Starting through the channel instead of the controller shows that the controller listens to
  // the channel it was given.
  channel->RaisePvEStartEvent(hero, challenger, Recorder());
  EXPECT_TRUE(controller->IsRunning());
  driver.Step();
  controller->ExitBattle();
  ASSERT_EQ(seen.size(), 1u);
  ExpectCleanEnd(seen[0], false);
  // The same blow would win a running battle. Here the loss is already reported, so the count must
  // stay at 1.
  controller->challengerController()->healthController->TakeHit(1e9f, false);
  EXPECT_EQ(seen.size(), 1u) << "a late death after leaving reports nothing";
}

TEST_F(BattleControllerTest, PatrolPointsCoverTheMapAndAShortListDoesNotCrash) {
  // Five clumps of six points, far apart: the first five picks land one in each clump, because a
  // pick inside a covered clump adds nothing new.
  constexpr int kClumps = 5, kPerClump = 6;
  // 30 points exceed the 25 that one selection holds, 10 are fewer than that, and 0 is the empty
  // map.
  for (int count : {kClumps * kPerClump, 10, 0}) {
    engine::BuildScope build(scene);
    GameObject& map = scene.CreateObject("Map" + std::to_string(count));
    auto& points = map.AddComponent<MapPointsHolder>();
    std::map<engine::GameObject*, int> clumpOf;
    for (int i = 0; i < count; ++i) {
      GameObject& p = scene.CreateObject("P", &map.transform());
      const int clump = i / kPerClump, k = i % kPerClump;
      // Clumps lie 20 apart while a clump spans only 1.0 by 0.5. With i = 10, clump is 1 and k is
      // 4, which gives x = 20.5 and z = 0.5; k / 3 is an integer division that picks the row.
      p.transform().SetPosition({clump * 20.0f + (k % 3) * 0.5f, 0, (k / 3) * 0.5f});
      points.patrolPoints.push_back(p.ref());
      clumpOf[&p] = clump;
    }
    const size_t expected = count < 25 ? static_cast<size_t>(count) : 25u;
    EXPECT_EQ(points.GetPatrolPoints().size(), expected) << count;
    // The second call must replace the first selection: with 30 points, appending would give more
    // than 25.
    EXPECT_EQ(points.GetPatrolPoints().size(), expected) << count << ": a new selection each call";
    // A set drops repeated pointers, so a point picked twice would make it smaller than the
    // selection.
    std::set<engine::GameObject*> unique;
    for (auto& p : points.selectedPatrolPoints) unique.insert(p.Get());
    EXPECT_EQ(unique.size(), expected) << "no point picked twice";
    const size_t firstPicks = std::min<size_t>(expected, kClumps);
    // Rounds up to count a partly filled clump. For 10 points, (10 + 5) / 6 = 2, so the five first
    // picks can cover only two clumps; for 0 points it is 5 / 6 = 0.
    const int clumpsWithPoints = (count + kPerClump - 1) / kPerClump;
    std::set<int> clumpsCovered;
    // The lookup with at() throws if a pick is not one of this map's points, for instance one left
    // over from an earlier round.
    for (size_t i = 0; i < firstPicks; ++i) clumpsCovered.insert(clumpOf.at(points.selectedPatrolPoints[i].Get()));
    EXPECT_EQ(clumpsCovered.size(), std::min<size_t>(firstPicks, static_cast<size_t>(clumpsWithPoints))) << count;
  }
}

}  // namespace
