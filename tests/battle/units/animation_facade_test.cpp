#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/control/event_channels.h"
#include "battle/units/animation_controller.h"
#include "battle/units/animation_controller_wrapper.h"
#include "battle/units/enemy_temp_animation_controller_wrapper.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/headless_host.h"
#include "tests/battle/fake_target.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::animation::SkeletonAnimation;

// The shipped hero skeletons: "attack" lasts 0.8 s with its "fire" event at 0.45 s, "get_hit"
// lasts 0.45 s.
class AnimationFacadeTest : public ::testing::Test {
 protected:
  // Each host step advances 0.05 s, so the 0.45 s shot comes about 9 steps into an attack at
  // normal speed and the 0.8 s end after about 16.
  static constexpr float kFrame = 0.05f;

  AnimationController& Skeleton(const std::string& name, const std::string& skeleton, engine::Transform* parent) {
    GameObject& go = engine.scene().CreateObject(name, parent);
    auto& animation = go.AddComponent<SkeletonAnimation>();
    animation.SetSkeletonData(skeleton);
    auto& controller = go.AddComponent<AnimationController>();
    controller.mAnimation = animation.RefAs<SkeletonAnimation>();
    controller.trackingEvent = "fire";
    return controller;
  }

  // A battle unit: the front skeleton shown, the back one hidden, as the editor sets them.
  AnimationControllerWrapper& Unit() {
    // The scope covers the whole wiring and closes on return, when the wrapper has both views and
    // both channels.
    engine::BuildScope build(engine.scene());
    GameObject& unit = engine.scene().CreateObject("Hero");
    auto& wrapper = unit.AddComponent<AnimationControllerWrapper>();
    front = &Skeleton("Front", "hero", &unit.transform());
    back = &Skeleton("Back", "hero_back", &unit.transform());
    back->gameObject().SetActive(false);
    wrapper.frontAnimController = front->RefAs<AnimationController>();
    wrapper.backAnimController = back->RefAs<AnimationController>();
    wrapper.moveVectorChannel = move;
    wrapper.weaponShootEventChannel = weapon;
    return wrapper;
  }
  static std::string Playing(AnimationController& c) { return c.mAnimation->CurrentAnimationName(); }
  // Gives the entry now playing on track 0. Equal entries before and after some steps mean that
  // the animation was not restarted, which its name alone cannot tell; holding the shared pointer
  // keeps the old entry alive for the comparison.
  static std::shared_ptr<engine::animation::TrackEntry> Entry(AnimationController& c) {
    return c.mAnimation->state().GetCurrent(0);
  }

  // Declared before the host, which is built with a reference to it.
  engine::Engine engine;
  engine::HeadlessHost host{engine, kFrame};
  std::shared_ptr<Vector3EventChannel> move = std::make_shared<Vector3EventChannel>();
  std::shared_ptr<WeaponEventChannel> weapon = std::make_shared<WeaponEventChannel>();
  AnimationController* front = nullptr;
  AnimationController* back = nullptr;
};

TEST_F(AnimationFacadeTest, ControllerReportsStartEndWithTheNameAndOnlyTheTrackingEvent) {
  AnimationController& dummy = Skeleton("Dummy", "hero", nullptr);
  std::vector<std::string> log;
  dummy.OnAnimationStart = [&](const std::string& name) { log.push_back("start " + name); };
  dummy.OnAnimationEnd.Subscribe([&](const std::string& name) { log.push_back("end " + name); });
  dummy.OnEventEnter.Subscribe([&] { log.push_back("fire"); });

  dummy.PlayAnimation("get_hit", false);
  host.Step(12);  // 0.6 s: past its 0.45 s, completed once
  EXPECT_EQ(log, (std::vector<std::string>{"start get_hit", "end get_hit"}));

  log.clear();
  dummy.SetTrackingEvent("no_such_event");
  dummy.PlayAnimation("attack", false);
  // 20 steps are 1.0 s, enough for the whole 0.8 s attack, so both the shot and the end have been
  // passed.
  host.Step(20);
  EXPECT_EQ(log, (std::vector<std::string>{"start attack", "end attack"})) << "another event name: no firing event";

  log.clear();
  dummy.SetTrackingEvent("fire");
  dummy.PlayAnimation("attack", false, 2.0f);
  EXPECT_FLOAT_EQ(Entry(dummy)->timeScale, 2.0f);
  host.Step(5);  // 0.25 s at double speed: 0.5 s of the attack, past its shot
  // No end is logged, since 0.5 s of the 0.8 s attack has been played.
  EXPECT_EQ(log, (std::vector<std::string>{"start attack", "fire"}));
}

TEST_F(AnimationFacadeTest, ControllerSkinOrderAndSpeed) {
  AnimationController& hero = Skeleton("Hero", "hero", nullptr);
  hero.SetSkin("level3");
  ASSERT_NE(hero.mAnimation->skin(), nullptr);
  EXPECT_EQ(hero.mAnimation->skin()->name, "level3");
  hero.SetOrder("Units", 4);
  EXPECT_EQ(hero.mAnimation->sortingLayerName, "Units");
  EXPECT_EQ(hero.mAnimation->sortingOrder, 4);
  hero.SetSpeed(1.5f, "attack");
  // The scale is the length of the named animation times the speed: 0.8 * 1.5 = 1.2. An attack
  // then takes 0.8 / 1.2 = 0.67 s, which fits 1.5 attacks into a second.
  EXPECT_FLOAT_EQ(hero.mAnimation->timeScale, 0.8f * 1.5f);
  hero.SetSpeed(3.0f, "no_such_animation");
  // An unknown name has no length to work with, so the scale from the call before must stay.
  EXPECT_FLOAT_EQ(hero.mAnimation->timeScale, 0.8f * 1.5f);
}

TEST_F(AnimationFacadeTest, WrapperPlaysRunOnceAndIdleOnceAndMirrorsForTheSide) {
  AnimationControllerWrapper& unit = Unit();
  host.Step();
  // Negative z faces the camera and selects the front view, while the sign of x selects the side.
  // The two views are mirrored oppositely, so their x scales have opposite signs.
  move->RaiseEvent(Vector3(-1, 0, -1));
  host.Step();
  EXPECT_EQ(Playing(*front), "run");
  EXPECT_TRUE(unit.cachedFrontState);
  EXPECT_EQ(front->transform().localScale().x, -1.0f);
  EXPECT_EQ(back->transform().localScale().x, 1.0f);
  auto running = Entry(*front);
  host.Step(3);
  EXPECT_EQ(Entry(*front), running) << "still running: not restarted";

  move->RaiseEvent(Vector3::Zero());
  host.Step();
  EXPECT_EQ(Playing(*front), "idle");
  auto idle = Entry(*front);
  move->RaiseEvent(Vector3::Zero());
  host.Step(3);
  EXPECT_EQ(Entry(*front), idle) << "repeated zero vectors play nothing more";
  EXPECT_EQ(front->transform().localScale().x, -1.0f) << "zero keeps the side";

  move->RaiseEvent(Vector3(1, 0, 0));
  host.Step();
  EXPECT_EQ(front->transform().localScale().x, 1.0f);
  EXPECT_EQ(back->transform().localScale().x, -1.0f);
}

TEST_F(AnimationFacadeTest, AShotAtATargetBehindShowsTheBackSkeletonWithTheAttackCarriedOver) {
  AnimationControllerWrapper& unit = Unit();
  // Negative z lies on the camera's side of the unit and positive z behind it, so the two targets
  // call for different views.
  battle_test::FakeTarget ahead({0, 0, -5}), behind({0, 0, 5});
  int shots = 0;
  host.Step();
  move->RaiseEvent(Vector3(0, 0, -1));
  host.Step();  // front shown
  // Standing still leaves the view to the target instead of the direction of movement.
  move->RaiseEvent(Vector3::Zero());

  weapon->RaiseStartEvent([&] { ++shots; }, &ahead);
  host.Step(4);  // 0.2 s into the attack, before its shot
  EXPECT_EQ(shots, 0);
  // The first opening has not reached its shot at 0.2 s, and this one starts the attack over, so
  // the first action must not run later.
  weapon->RaiseStartEvent([&] { ++shots; }, &behind);  // restarts the attack, now facing away
  host.Step(4);
  EXPECT_FALSE(unit.cachedFrontState);
  EXPECT_TRUE(back->gameObject().activeSelf());
  EXPECT_FALSE(front->gameObject().activeSelf());
  EXPECT_EQ(Playing(*back), "attack");
  EXPECT_EQ(unit.currentTarget, &behind);
  // With the 4 steps before, 14 steps or 0.7 s have passed since the restart: beyond the shot at
  // 0.45 s, short of the end at 0.8 s.
  host.Step(10);
  EXPECT_EQ(shots, 1) << "only the shown skeleton runs, so one shot per opening";
}

TEST_F(AnimationFacadeTest, SwitchingViewInMidAttackAfterTheShotDoesNotShootAgain) {
  Unit();
  battle_test::FakeTarget ahead({0, 0, -5});
  int shots = 0;
  host.Step();
  move->RaiseEvent(Vector3(0, 0, -1));
  host.Step();
  weapon->RaiseStartEvent([&] { ++shots; }, &ahead);
  host.Step(11);  // 0.55 s: the shot at 0.45 s has gone
  EXPECT_EQ(shots, 1);
  move->RaiseEvent(Vector3(0, 0, 1));  // still running, now away: the back view takes the attack over
  host.Step();
  ASSERT_EQ(Playing(*back), "attack");
  // 11 steps of 0.05 s make the 0.55 s. A back view starting from zero would reach the shot event
  // again and fire twice.
  EXPECT_NEAR(Entry(*back)->trackTime(), 0.55f, 1e-3f) << "carried over from the front view";
  host.Step(10);
  EXPECT_EQ(shots, 1) << "the restored play position does not fire the shot again";
}

TEST_F(AnimationFacadeTest, AUnitReEnabledForASecondBattleHoldsOneSubscriptionAndShootsOncePerOpening) {
  AnimationControllerWrapper& unit = Unit();
  battle_test::FakeTarget ahead({0, 0, -5});
  int shots = 0;
  auto shoot = [&] { ++shots; };
  for (int battle = 1; battle <= 2; ++battle) {
    host.Step();
    // Re-enabling subscribes again, so without the removal on disable the second round would count
    // 2 and one opening could run the shot twice.
    EXPECT_EQ(move->Vector3Event.Count(), 1u);
    EXPECT_EQ(weapon->WeaponStartEvent.Count(), 1u);
    move->RaiseEvent(Vector3(0, 0, -1));
    host.Step();
    weapon->RaiseStartEvent(shoot, &ahead);
    host.Step(20);
    // One shot per round: 1 after the first battle, 2 after the second.
    EXPECT_EQ(shots, battle);
    unit.gameObject().SetActive(false);  // the battle ends with the unit still running
    EXPECT_EQ(move->Vector3Event.Count(), 0u);
    // The unit was disabled while moving towards (0, 0, -1); the vector has to be cleared, as no
    // zero event follows to stop it.
    EXPECT_EQ(unit.moveVector, Vector3::Zero()) << "no stale movement into the next battle";
    unit.gameObject().SetActive(true);
  }
}

TEST_F(AnimationFacadeTest, TheStandInWrapperShootsAtOnceWhileEnabled) {
  GameObject* go = nullptr;
  EnemyTempAnimationControllerWrapper* wrapper = nullptr;
  {
    engine::BuildScope build(engine.scene());
    go = &engine.scene().CreateObject("Bot");
    wrapper = &go->AddComponent<EnemyTempAnimationControllerWrapper>();
    wrapper->enemyWeaponEventChannel = weapon;
  }
  int shots = 0;
  weapon->RaiseStartEvent([&] { ++shots; }, nullptr);
  // No host step lies between the event and this check, so the shot runs inside the raise call
  // itself.
  EXPECT_EQ(shots, 1);
  // Calling an empty std::function throws, so the wrapper has to test the action before running
  // it.
  weapon->RaiseStartEvent({}, nullptr);  // no action: nothing to run
  go->SetActive(false);
  weapon->RaiseStartEvent([&] { ++shots; }, nullptr);
  EXPECT_EQ(shots, 1);
  go->SetActive(true);
  weapon->RaiseStartEvent([&] { ++shots; }, nullptr);
  EXPECT_EQ(shots, 2);
}

}  // namespace
