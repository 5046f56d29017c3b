/*
 * Checks the way from an open weapon to a counted hit, with two units that share one target holder
 * and one bullet holder. A weapon asks its conditions, chooses a target and raises a start event,
 * whose handler fires at once. The shot then lands directly or travels as a pooled bullet that
 * ends on its target or on a wall. Both units' counters, health and life steal show what came of
 * it. A last test has a walking unit run into a wall.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/control/event_channels.h"
#include "battle/control/player_mover.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_holder.h"
#include "battle/weapons/shoot_condition.h"
#include "battle/weapons/target_chooser.h"
#include "battle/weapons/unit_targets.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_user.h"
#include "engine/physics3d/character_controller_3d.h"
#include "engine/physics3d/shape_colliders.h"
#include "foundation/pool/simple_pool.h"
#include "tests/battle/fake_target.h"
#include "tests/battle/units/combat_unit_fixture.h"

namespace {

using battle_test::Stats;
using engine::GameObject;
using engine::Vector3;
using A = IAttribute;

constexpr float kFrame = 0.125f;  // exact in binary: timer sums are exact

test_support::GameDriver::Options Frames() {
  test_support::GameDriver::Options options;
  options.frameSeconds = kFrame;
  return options;
}

// The collider is a trigger, so the bullet reports what it touches without pushing it. A weapon
// left without this template hits its target directly.
engine::Template BulletTemplate() {
  return {"TestBullet", [](engine::Scene& scene, engine::Transform* parent) -> GameObject& {
            GameObject& root = scene.CreateObject("TestBullet", parent);
            auto& sphere = root.AddComponent<engine::physics3d::SphereCollider>();
            sphere.isTrigger = true;
            sphere.radius = 0.5f;
            root.AddComponent<Bullet>();
            return root;
          }};
}

// Two units facing each other across x; each fires the moment its weapon opens.
class WeaponSystemTest : public ::testing::Test, protected battle_test::CombatUnitFixture {
 protected:
  WeaponSystemTest() : CombatUnitFixture(Frames()) {}

  // One unit with its weapon, its event channel and a log of the frames it fired in. The channel's
  // handler keeps a pointer to this object, so it must stay in place for as long as the unit can
  // fire.
  struct Side {
    CharacterController* unit = nullptr;
    WeaponUser* shooter = nullptr;
    std::shared_ptr<Weapon> weapon;
    std::shared_ptr<WeaponEventChannel> channel = std::make_shared<WeaponEventChannel>();
    std::vector<int> shotFrames;
  };

  void Arm(Side& side, const std::string& name, Vector3 at, const Attribute& stats, bool isPlayer, bool melee = false) {
    side.unit = &Unit(name, stats, isPlayer);
    GameObject& go = side.unit->gameObject();
    go.SetActive(false);  // enabled again once wired, as a template copy would be
    go.transform().SetPosition(at);
    go.AddComponent<engine::physics3d::CharacterController3D>();
    side.weapon = std::make_shared<Weapon>();
    // The weapon and its user get the same holder as the other side, so the bullets of both units
    // show up in one list.
    side.weapon->liveBullets = holder;
    if (!melee) side.weapon->bullet = BulletTemplate();
    if (isPlayer) {
      // The player aims at the closest enemy and an enemy aims at the player. Each unit also
      // registers itself in the shared holder under its own kind, which is how the other side
      // finds it.
      auto chooser = std::make_shared<ClosestTargetChooser>();
      chooser->targets = targets;
      side.weapon->targetChooser = chooser;
      go.AddComponent<PlayerTarget>().targetHolder = targets;
    } else {
      auto chooser = std::make_shared<PlayerTargetChooser>();
      chooser->targets = targets;
      side.weapon->targetChooser = chooser;
      go.AddComponent<EnemyTarget>().targetHolder = targets;
    }
    auto& shooter = go.AddComponent<WeaponUser>();
    shooter.weapon = side.weapon;
    shooter.liveBullets = holder;
    shooter.weaponShootEventChannel = side.channel;
    side.shooter = &shooter;
    Side* s = &side;
    // The event hands over the shot as an action. Calling it straight away makes the shot fall in
    // the frame that is logged here.
    side.channel->WeaponStartEvent.Subscribe([this, s](WeaponEventChannel::Action fire, ITarget*) {
      s->shotFrames.push_back(frame);
      fire();
    });
    // Activation comes last, so the components are enabled with their weapon, channel and holders
    // already in place.
    go.SetActive(true);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The count goes up before the frame runs, so a shot in the first frame after a reset is
      // logged as 1.
      ++frame;
      driver.Step();
    }
  }
  void Wall(Vector3 at, Vector3 size) {
    GameObject& go = scene.CreateObject("Bound");
    // Bullets and walking units recognise a wall by this tag.
    go.SetTag("Bound");
    go.transform().SetPosition(at);
    go.AddComponent<engine::physics3d::BoxCollider>().size = size;
  }
  // Gives the oldest live bullet, or null when none is in flight.
  Bullet* InFlight() { return holder->bullets.empty() ? nullptr : holder->bullets.front().Get(); }

  std::shared_ptr<BulletHolder> holder = std::make_shared<BulletHolder>();
  std::shared_ptr<TargetHolder> targets = std::make_shared<TargetHolder>();
  Side hero, challenger;
  int frame = 0;
};

TEST_F(WeaponSystemTest, AttackSpeedOpensTheWeaponEveryIntervalPlusOneFrameAndNeverAtZeroOrBelow) {
  struct Case {
    float aSpeed;
    std::vector<int> shots;
  };
  // The interval is 1 / speed. At speed 2 that is 0.5 s, or 4 frames, and one more frame passes
  // before the shot, hence 5, 10, 15. At speed 1 it is 8 + 1 = 9 frames.
  const Case cases[] = {{2.0f, {5, 10, 15, 20}}, {1.0f, {9, 18}}, {0.0f, {}}, {-2.0f, {}}};
  for (const Case& c : cases) {
    WeaponSystemTest::TearDown();
    Side shooter;
    Arm(shooter, "Hero", {0, 0, 0}, Stats({{A::HP, 100}, {A::ATK, 1}}), true, /*melee=*/true);
    battle_test::FakeTarget far({5, 0, 0});
    Side dummy;
    Arm(dummy, "Dummy", {5, 0, 0}, Stats({{A::HP, 1000000}}), false);
    // Without a weapon the dummy cannot shoot back, so the hero's hit counter and health stay out
    // of the picture.
    dummy.shooter->weapon.reset();
    shooter.shooter->SetASpeed(c.aSpeed);
    // The shots are counted from here, after both units have been set up.
    frame = 0;
    Step(20);
    EXPECT_EQ(shooter.shotFrames, c.shots) << "attack speed " << c.aSpeed;
    EXPECT_EQ(shooter.unit->counterBehavior->attackTime, static_cast<int>(c.shots.size()));
    // The counter includes misses, so this holds whatever the unscripted accuracy rolls give.
    EXPECT_EQ(dummy.unit->counterBehavior->beHitTime, static_cast<int>(c.shots.size())) << "melee hits at once";
    shooter.shooter->SetASpeed(c.aSpeed);
    // This holds at speed 0 and below as well: the condition is present but stays shut, and is
    // what keeps the weapon from firing.
    EXPECT_EQ(shooter.weapon->conditions.size(), 1u) << "a second SetASpeed replaces the first condition";
    shooter.shooter->UnsetASpeed();
    EXPECT_TRUE(shooter.weapon->conditions.empty());
    scene.Destroy(shooter.unit->gameObject());
    scene.Destroy(dummy.unit->gameObject());
    driver.Step();
  }
}

TEST_F(WeaponSystemTest, AClosedMoveStateConditionAheadOfTheTimerFreezesIt) {
  Arm(hero, "Hero", {0, 0, 0}, Stats({{A::HP, 100}, {A::ATK, 1}}), true, true);
  Arm(challenger, "Challenger", {5, 0, 0}, Stats({{A::HP, 1000}}), false);
  challenger.shooter->weapon.reset();
  auto moving = std::make_shared<MoveStateShootCondition>();
  moving->requiredState = MoveState::MOVING;  // the hero has no mover: it reads as idle
  // Conditions are asked in the order they were added, and the first shut one ends the round. This
  // one therefore has to go in before SetASpeed adds the timer.
  hero.weapon->InjectCondition(moving);
  hero.shooter->SetASpeed(2.0f);
  // Eight frames are 1 s, enough for the timer to open once if it were running.
  Step(8);
  EXPECT_TRUE(hero.shotFrames.empty());
  auto timer = std::dynamic_pointer_cast<TimerShootCondition>(hero.weapon->conditions.back());
  ASSERT_TRUE(timer);
  EXPECT_EQ(timer->timeCounter, 0.0f) << "not asked while the move-state gate is shut";
  moving->requiredState = MoveState::IDLE;
  frame = 0;

  // The timer starts from 0 only now, so the shot needs the full 4 + 1 frames. Time saved up
  // behind the gate would have brought it sooner.
  Step(5);
  EXPECT_EQ(hero.shotFrames, std::vector<int>{5});
}

TEST_F(WeaponSystemTest, ClosestTargetTakesTheEarlierOnATieAndNoTargetMeansNoShot) {
  TargetHolder holderOfTwo;
  battle_test::FakeTarget a({1, 0, 0}), b({-1, 0, 0}), c({0, 3, 0});
  EXPECT_EQ(holderOfTwo.GetTarget({}), nullptr);
  holderOfTwo.RegisterTarget(&c);
  holderOfTwo.RegisterTarget(&a);
  holderOfTwo.RegisterTarget(&b);
  // The first one registered is 3 units away and loses on distance. The other two are both 1 unit
  // away, so the order of registration decides between them.
  EXPECT_EQ(holderOfTwo.GetTarget({}), &a);
  holderOfTwo.UnregisterTarget(&a);
  EXPECT_EQ(holderOfTwo.GetTarget({}), &b);

  Arm(hero, "Hero", {0, 0, 0}, Stats({{A::HP, 100}, {A::ATK, 1}, {A::ASPEED, 8}}), true, true);
  // Speed 8 gives an interval of one frame, so within these ten frames the weapon opens several
  // times and only the lack of a target holds the shot back.
  hero.shooter->SetASpeed(8.0f);
  Step(10);
  EXPECT_TRUE(hero.shotFrames.empty()) << "nobody registered";
  EXPECT_EQ(hero.unit->counterBehavior->attackTime, 0);
}

TEST_F(WeaponSystemTest, ABulletHitsItsTargetOnceReportsToItsShooterAndGoesBackToThePool) {
  Arm(hero, "Hero", {-3, 0, 0}, Stats({{A::HP, 100}, {A::ATK, 20}, {A::ASPEED, 1}, {A::LIFE_STEAL, 0.5f}}), true);
  Arm(challenger, "Challenger", {3, 0, 0}, Stats({{A::HP, 100}, {A::ATK, 30}, {A::ASPEED, 1}}), false);
  challenger.shooter->weapon.reset();  // without its attack-speed gate it would fire every frame
  // Starting at half health leaves room for life steal to show; at full health the heal would be
  // lost to the cap.
  hero.unit->healthController->currentHP = 50;
  hero.shooter->SetASpeed(1.0f);
  Step(9);
  ASSERT_EQ(hero.shotFrames, std::vector<int>{9});
  Bullet* bullet = InFlight();
  // The pointer stays usable after the hit, because the pool deactivates a bullet instead of
  // destroying it.
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->GetTarget(), challenger.unit);
  EXPECT_EQ(bullet->transform().localScale(), Vector3(0.2f, 0.2f, 0.2f));
  EXPECT_EQ(bullet->GetSource(), Vector3(-3, 0, 0));
  EXPECT_EQ(bullet->OnTakeHitEnd.Count(), 1u);
  EXPECT_EQ(hero.unit->counterBehavior->attackTime, 1);

  // The rolls happen on impact, not when the shot is fired, so scripting them here is early
  // enough: the shot hits, is not critical and does not stun.
  driver.engine().random().ScriptFloats({0.5f, 1.0f, 1.0f});
  Step(3);  // 15 units/s: the 6 units are crossed in the third frame
  EXPECT_FALSE(bullet->IsLive());
  EXPECT_FALSE(bullet->gameObject().activeSelf()) << "back in the pool";
  EXPECT_TRUE(holder->bullets.empty());
  EXPECT_EQ(challenger.unit->healthController->currentHP, 80);
  EXPECT_EQ(challenger.unit->counterBehavior->beHitTime, 1);
  EXPECT_EQ(hero.unit->healthController->currentHP, 60) << "life steal: half of 20";
  EXPECT_EQ(bullet->OnTakeHitEnd.Count(), 0u) << "the shooter detached its report";

  // The challenger's shot reuses the same bullet object: only the challenger hears of it.
  hero.shooter->UnsetASpeed();
  hero.shooter->weapon.reset();
  // The side kept its own reference to the weapon, so it can be handed back after the reset above.
  challenger.shooter->weapon = challenger.weapon;
  challenger.shooter->SetASpeed(1.0f);
  Step(9);
  ASSERT_EQ(InFlight(), bullet);
  // A count of 2 would mean that the first shooter is still listening to a bullet that is no
  // longer its own.
  EXPECT_EQ(bullet->OnTakeHitEnd.Count(), 1u);
  EXPECT_EQ(bullet->GetSource(), Vector3(3, 0, 0)) << "a reused bullet starts where it is fired";
  driver.engine().random().ScriptFloats({0.5f, 1.0f, 1.0f});
  Step(3);
  // The hero falls from 60 to 30. Had its report stayed attached, half of the 30 damage would have
  // come back and left it at 45.
  EXPECT_EQ(hero.unit->healthController->currentHP, 30) << "no life steal from another unit's shot";
  EXPECT_EQ(hero.unit->counterBehavior->beHitTime, 1);
}

TEST_F(WeaponSystemTest, AFastBulletStopsAtAThinWallAsASilentMissThatStillCounts) {
  // 2 attacks/s: 30 units/s, 3.75 units a frame, far more than the wall is thick.
  Arm(hero, "Hero", {-4, 0, 0}, Stats({{A::HP, 100}, {A::ATK, 20}, {A::ASPEED, 2}}), true);
  Arm(challenger, "Challenger", {4, 0, 0}, Stats({{A::HP, 100}}), false);
  challenger.shooter->weapon.reset();
  // From x = -4 the bullet's stops are -0.25 and 3.5, on either side of the wall at 0. A check at
  // the stops alone would let it through, so the path between them has to be tested.
  Wall({0, 0, 0}, {0.05f, 4, 4});
  hero.shooter->SetASpeed(2.0f);
  Step(5);
  Bullet* bullet = InFlight();
  ASSERT_NE(bullet, nullptr);
  // Four frames cover 15 units, well beyond the 8 to the challenger, so a bullet that passed the
  // wall would have reached it by now.
  Step(4);
  EXPECT_FALSE(bullet->IsLive());
  EXPECT_EQ(challenger.unit->healthController->currentHP, 100);
  EXPECT_EQ(challenger.unit->counterBehavior->beHitTime, 1);
  EXPECT_TRUE(Numbers().empty()) << "no miss number for a wall";
  EXPECT_TRUE(holder->bullets.empty());
}

TEST_F(WeaponSystemTest, WalkingIntoAWallSetsMoved) {
  Arm(hero, "Hero", {0, 0, 0}, Stats({{A::HP, 100}}), true);
  auto moveChannel = std::make_shared<Vector3EventChannel>();
  {
    // As in Arm, the unit is switched off while the mover is added and wired, so that it is
    // enabled with its controller and channel set.
    hero.unit->gameObject().SetActive(false);
    auto& mover = hero.unit->gameObject().AddComponent<PlayerMover>();
    mover.controller = hero.unit->GetComponent<engine::physics3d::CharacterController3D>()
                           ->RefAs<engine::physics3d::CharacterController3D>();
    mover.moveVectorChannel = moveChannel;
    hero.unit->gameObject().SetActive(true);
  }
  Wall({2, 0, 0}, {0.2f, 4, 4});
  Step();
  // The direction is sent once and the mover goes on using it in the frames that follow.
  moveChannel->RaiseEvent({1, 0, 0});
  Step();
  // Walking alone does not set the flag. After one frame the hero is still short of the wall,
  // whose near face is at x = 1.9, and it takes contact to set it.
  EXPECT_FALSE(hero.unit->counterBehavior->moved);
  Step(4);
  EXPECT_TRUE(hero.unit->counterBehavior->moved);
}

}  // namespace
