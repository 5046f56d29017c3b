// The behaviour-tree enemy on a bare floor: its wander points, its sight and chase, the go-to
// rule of its agent base, its tree, and the two planning sensors that read its wander points.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "battle/ai/enemy/enemy_basic.h"
#include "battle/ai/planning/sensors/pvp_bot_sensors.h"
#include "battle/control/enemy_mover.h"
#include "battle/weapons/target_holder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/planning/agent_behaviour.h"
#include "engine/planning/component_lookup.h"
#include "engine/platform/headless_host.h"
#include "tests/battle/fake_target.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Builds one enemy at the origin with its mover, its agent behaviour and three wander points, and
// lets the tests call its methods directly. The enemy looks for the player through the shared
// target holder, so a test places the player with PlayerAt, then reads the status returned, the
// destination left on the mover or the leaf the tree is running. The tree stands still until
// StartAgent is called, which the last test alone does.
class EnemyBasicTest : public ::testing::Test {
 protected:
  EnemyBasicTest() {
    GameObject& go = engine.scene().CreateObject("Enemy");
    mover = &go.AddComponent<EnemyMover>();
    agentBehaviour = &go.AddComponent<engine::planning::AgentBehaviour>();
    enemy = &go.AddComponent<EnemyBasic>();
    enemy->targetHolder = targets;
    enemy->agent = mover->RefAs<EnemyMover>();  // StartAgent takes it too, in the tests that start the tree
    float x = 0.0f;
    for (const char* name : {"P0", "P1", "P2"}) {
      GameObject& point = engine.scene().CreateObject(name);
      // x grows before it is used, so the points stand at x = 10, 20 and 30, all too far from the
      // enemy for a walk to count as done at once.
      point.transform().SetPosition({x += 10.0f, 0, 0});
      enemy->wanderPoints.push_back(point.ref());
    }
    host.Step();
  }
  void PlayerAt(Vector3 at) {
    player.position = at;
    targets->RegisterPlayer(&player);
  }

  engine::Engine engine;
  engine::HeadlessHost host{engine};
  std::shared_ptr<TargetHolder> targets = std::make_shared<TargetHolder>();
  battle_test::FakeTarget player;
  EnemyMover* mover = nullptr;
  engine::planning::AgentBehaviour* agentBehaviour = nullptr;
  EnemyBasic* enemy = nullptr;
};

TEST_F(EnemyBasicTest, WanderPointsAreDrawnFromAllButTheLastAndNoneGivesNone) {
  std::set<std::string> drawn;
  // With 200 draws both eligible points turn up, so comparing the whole set also shows that P2,
  // the last, is never drawn.
  for (int i = 0; i < 200; ++i) drawn.insert(enemy->GetRandomWanderPoints()->gameObject().name());
  EXPECT_EQ(drawn, (std::set<std::string>{"P0", "P1"}));

  enemy->SetPatrolPoints({enemy->wanderPoints[2]});
  EXPECT_EQ(enemy->GetRandomWanderPoints()->gameObject().name(), "P2") << "a single point is the one drawn";
  enemy->SetPatrolPoints({});
  EXPECT_EQ(enemy->GetRandomWanderPoints(), nullptr);
}

TEST_F(EnemyBasicTest, ThePlanningSensorsTakeTheDrawnWanderPoint) {
  engine::planning::ComponentLookup refs(enemy->gameObject());
  WanderTargetSensor wander;
  FleeTargetSensor flee;
  // Each Sense below uses up one scripted number, so their order matters: the wander sensor gets
  // 1, which is P1 at x = 20, and the flee sensor gets 0, which is P0 at x = 10.
  engine.random().ScriptInts({1, 0});
  auto at = wander.Sense(*agentBehaviour, refs, std::nullopt);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->Position(), Vector3(20, 0, 0));
  at = flee.Sense(*agentBehaviour, refs, std::nullopt);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->Position(), Vector3(10, 0, 0));

  enemy->SetPatrolPoints({});
  EXPECT_FALSE(wander.Sense(*agentBehaviour, refs, std::nullopt).has_value());
  EXPECT_FALSE(flee.Sense(*agentBehaviour, refs, std::nullopt).has_value());
  // An agent without an EnemyBasic has no wander points to read; both sensors then answer with no
  // target.
  GameObject& plain = engine.scene().CreateObject("Plain bot");
  auto& plainAgent = plain.AddComponent<engine::planning::AgentBehaviour>();
  engine::planning::ComponentLookup plainRefs(plain);
  EXPECT_FALSE(wander.Sense(plainAgent, plainRefs, std::nullopt).has_value());
  EXPECT_FALSE(flee.Sense(plainAgent, plainRefs, std::nullopt).has_value());
}

TEST_F(EnemyBasicTest, SeesThePlayerOnlyNearerThanItsSightDistanceAndChasesToAPointOnTheWay) {
  EXPECT_EQ(enemy->CanSeePlayer(), Node::Status::FAILURE) << "no player registered";
  PlayerAt({6, 0, 0});
  EXPECT_EQ(enemy->CanSeePlayer(), Node::Status::FAILURE) << "exactly at the sight distance";
  PlayerAt({5.99f, 0, 0});
  EXPECT_EQ(enemy->CanSeePlayer(), Node::Status::SUCCESS);

  // Ten units is beyond the sight distance of 6, yet the chase still runs: looking is the job of
  // CanSeePlayer, which stands before it in the tree's sequence. The chase point lands at z = 2,
  // on the line to the player and 8 short of it.
  PlayerAt({0, 0, 10});
  EXPECT_EQ(enemy->ChasePlayer(), Node::Status::RUNNING);
  EXPECT_NEAR(enemy->cachedChasePosition.z, 2.0f, 1e-5f);
  EXPECT_NEAR(enemy->cachedChasePosition.x, 0.0f, 1e-5f);
  EXPECT_EQ(mover->destination, enemy->cachedChasePosition);
}

TEST_F(EnemyBasicTest, GoingToALocationSucceedsOnlyNearerThanTwoAndNeverFails) {
  struct Case {
    Vector3 destination;
    Node::Status second;
  } cases[] = {{{1.99f, 0, 0}, Node::Status::SUCCESS}, {{2, 0, 0}, Node::Status::RUNNING}, {{0, 0, -50}, Node::Status::RUNNING}};
  for (const Case& c : cases) {
    // Back to IDLE, so that the next call is a first call again. No frame runs inside the loop, so
    // the enemy stays at the origin and the distances judged are 1.99, exactly 2, and 50.
    enemy->state = BTAgent_Custom::ActionState::IDLE;
    EXPECT_EQ(enemy->GoToLocation(c.destination), Node::Status::RUNNING) << "the first call only sets off";
    EXPECT_EQ(mover->destination, c.destination);
    EXPECT_EQ(enemy->state, BTAgent_Custom::ActionState::WORKING);
    EXPECT_EQ(enemy->GoToLocation(c.destination), c.second) << c.destination.x;
  }
  EXPECT_EQ(enemy->state, BTAgent_Custom::ActionState::WORKING);
}

TEST_F(EnemyBasicTest, ItsTreeWandersOutOfSightAndChasesInSight) {
  engine::LogCapture log;
  enemy->StartAgent();
  EXPECT_GE(enemy->tickInterval(), 0.1f);
  EXPECT_LE(enemy->tickInterval(), 0.2f);
  EXPECT_EQ(enemy->tree.PrintText(),
            "Tree\n-Be a enemy\n--Find And Chase Sequence\n---Can see player\n---Chase Player\n"
            "--Wander and find Player\n---Select Wander Point\n----Go to P0\n----Go to P1\n----Go to P2\n");
  // Half a second is longer than the longest tick interval of 0.2 s, so the tree has ticked by
  // itself before it is looked at.
  host.AdvanceSeconds(0.5f);
  EXPECT_EQ(RunningNodeName(enemy->tree, enemy->progress()), "Go to P0");
  EXPECT_EQ(mover->destination, Vector3(10, 0, 0));
  EXPECT_TRUE(log.Contains("Enemy: running \"Go to P0\""));

  // In sight: the chase sequence takes over at once, its chase to run at the next tick.
  PlayerAt({3, 0, 0});
  // Ticked by hand, so the switch is seen without waiting for the interval to pass.
  enemy->Tick();
  EXPECT_EQ(RunningNodeName(enemy->tree, enemy->progress()), "Chase Player");
  // The root's first child is the selector "Be a enemy", and its child 0 is the chase sequence. It
  // was on child 1, the wandering, which was still running when the player came into sight.
  EXPECT_EQ(enemy->progress().currentChild(enemy->tree.node(enemy->tree.root()).children[0]), 0) << "the selector switched";
}

}  // namespace
