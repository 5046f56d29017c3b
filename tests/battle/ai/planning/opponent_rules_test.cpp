/*
 * Checks the rules a bot plans by, from the lookup tables and config readers up to the action the
 * planner picks first. The fixture puts a player and a bot into a headless engine, and its tests
 * place the two, tune the shared configs and call sensors, actions or goals directly. The sensors
 * hold the same config objects as the fixture, so a changed number counts from the next call.
 * Frames are stepped just where followed targets or trigger events are tested. The last test
 * builds a whole agent type and reads plans made from a hand-filled world state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/ai/planning/actions/move_action.h"
#include "battle/ai/planning/agent_move_behavior.h"
#include "battle/ai/planning/config/attack_config.h"
#include "battle/ai/planning/config/difficulty_config.h"
#include "battle/ai/planning/config/planning_config_reader.h"
#include "battle/ai/planning/counter_behavior.h"
#include "battle/ai/planning/difficulty_behavior.h"
#include "battle/ai/planning/goals/goals.h"
#include "battle/ai/planning/player_sensor.h"
#include "battle/ai/planning/factories/pvp_bot_capability.h"
#include "battle/ai/planning/sensors/move_sensors.h"
#include "battle/ai/planning/sensors/pvp_bot_sensors.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_holder.h"
#include "engine/assets/asset_loader.h"
#include "engine/planning/agent_type.h"
#include "engine/planning/planner.h"
#include "battle/control/enemy_mover.h"
#include "battle/control/player_mover.h"
#include "battle/units/character_controller.h"
#include "battle/units/health_controller.h"
#include "engine/core/engine.h"
#include "engine/physics3d/character_controller_3d.h"
#include "engine/physics3d/physics_layers.h"
#include "engine/planning/agent_behaviour.h"
#include "engine/planning/component_lookup.h"
#include "engine/platform/headless_host.h"
#include "tests/foundation/foundation_test_support.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::planning::ActionRunState;
using engine::planning::AgentBehaviour;
using engine::planning::ComponentLookup;

// Fills in the level and the attack time and leaves the rest at its defaults. The attack time
// works as a marker: a lookup that returns 30 must have picked the entry built with 30.
DifficultyLevel Level(int level, int attackTime) {
  DifficultyLevel l;
  l.level = level;
  l.data.attackData.attackTime = attackTime;
  return l;
}

TEST(DifficultyTables, RankRangesIncludeTheirLowerEndAndLevelsFallBackToTheFirstEntry) {
  DifficultyRangeConfig ranges;
  // The upper end is exclusive: 10 closes the first range and opens the second, and it yields 2,
  // while 9 still yields 1. Ranks 20 and 0 lie in neither range and yield 1.
  ranges.difficulties = {{1, 10, 1}, {10, 20, 2}};
  for (auto [rank, difficulty] : {std::pair{10, 2}, {9, 1}, {19, 2}, {20, 1}, {0, 1}})
    EXPECT_EQ(ranges.GetDifficulty(rank), difficulty) << rank;

  DifficultyConfig levels;
  // The list is out of order on purpose of the check below: a missing level must give 20, the
  // first entry, which differs from both the lowest level's 10 and the highest level's 30.
  levels.difficultyLevelList = {Level(2, 20), Level(1, 10), Level(3, 30)};
  EXPECT_EQ(levels.GetDifficultyData(3).attackData.attackTime, 30);
  EXPECT_EQ(levels.GetDifficultyData(5).attackData.attackTime, 20) << "the first entry, whatever its level";
}

TEST(DifficultyTables, TheShippedDataReadsAndABadFileSaysWhatIsWrong) {
  // The shipped files are checked for usable content, not for exact numbers, so retuning them
  // keeps this test passing while there are two levels or more, the probed ranks map to a level
  // and the attack mask is not empty.
  const DifficultyConfig shipped = ReadDifficultyConfig(ShippedFile("battle/planning/difficulty_config.json"));
  EXPECT_GE(shipped.difficultyLevelList.size(), 2u);
  const DifficultyRangeConfig ranks = ReadDifficultyRangeConfig(ShippedFile("battle/planning/difficulty_range_config.json"));
  for (int rank : {1, 999, 1000, 19999, 20000, 100000})
    EXPECT_NE(ranks.GetDifficulty(rank), 0) << "every arena rank has a level: " << rank;
  const AttackConfig attack = ReadAttackConfig(ShippedFile("battle/planning/attack_config.json"));
  EXPECT_NE(attack.attackableLayerMask, 0u);

  // A broken config and a piece of the message it must cause. The second case also asks for the
  // index in the path, so that whoever edits the file can find the entry at fault.
  struct Bad {
    std::string text, says;
  } cases[] = {
      {R"({"difficultyLevelList": []})", "at least one level"},
      {R"({"difficultyLevelList": [{"level": 1.5}]})", "difficultyLevelList[0].level"},
      {R"({"difficultyLevelList": [{"data": {"attackData": {"attackTime": -1}}}]})", "attackTime"},
      {R"({"difficultyLevelList": [{"data": {"moveData": {"moveRange": "far"}}}]})", "moveRange"},
      {R"([1, 2])", "expected an object"},
  };
  for (const Bad& bad : cases) {
    // The message has to be read, so the exception is caught here instead of being left to
    // EXPECT_THROW. Text that is accepted is reported and the loop goes on to the next case.
    try {
      ReadDifficultyConfig(bad.text);
      ADD_FAILURE() << "accepted " << bad.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(bad.says), std::string::npos) << e.what();
    }
  }
  // Since the upper end does not belong to a range, 5 to 5 would cover no rank at all, and the
  // reader refuses it.
  EXPECT_THROW(ReadDifficultyRangeConfig(R"({"difficulties": [{"lowerEndRank": 5, "upperEndRank": 5}]})"),
               std::runtime_error);
  // A layer number becomes one bit of the mask, and 40 is outside the numbers the reader accepts.
  EXPECT_THROW(ReadAttackConfig(R"({"attackableLayers": [40]})"), std::runtime_error);
}

// A bot and a player on an empty floor, with the bot's parts as the shipped template has them.
class OpponentPartsTest : public ::testing::Test {
 protected:
  // The build scope stays open until the constructor ends, so the parts are wired before their
  // enable steps run. A part added without its config in this body would be enabled unwired.
  OpponentPartsTest() {
    // Must name the layer the player is put on below; the sensors look for the player through this
    // mask.
    attack->attackableLayerMask = engine::physics3d::LayerBit(8);
    difficulty->difficultyLevelList = {Level(1, 3)};
    engine::BuildScope build(engine.scene());
    player = &engine.scene().CreateObject("Player");
    player->SetLayer(8);
    player->AddComponent<engine::physics3d::CharacterController3D>();
    player->AddComponent<PlayerMover>();
    bot = &engine.scene().CreateObject("Bot");
    agent = &bot->AddComponent<AgentBehaviour>();
    counter = &bot->AddComponent<CounterBehavior>();
    counter->difficultyConfig = difficulty;
    bot->AddComponent<DifficultyBehavior>();
    mover = &bot->AddComponent<EnemyMover>();
    moveBehavior = &bot->AddComponent<AgentMoveBehavior>();
    // Made once the parts above are on the bot. Tests that add a component later build a lookup of
    // their own instead of using this one.
    refs = std::make_unique<ComponentLookup>(*bot);
    // The sensor shares these two objects with the fixture, which is why edits through Data()
    // reach it without wiring it again.
    sensor.attackConfig = attack;
    sensor.difficulty = difficulty;
  }

  // Moves both at once without stepping the engine. Most tests sense straight afterwards, so the
  // search for the player has to work from the new transforms.
  void Place(Vector3 playerAt, Vector3 botAt) {
    player->transform().SetPosition(playerAt);
    bot->transform().SetPosition(botAt);
  }
  // Refers to the one level in the list, which is also the entry a lookup falls back to, so a
  // change here holds whatever level is asked for. The reference points into the list: use it
  // before adding levels.
  DifficultyData& Data() { return difficulty->difficultyLevelList[0].data; }

  // Declared first because the host refers to it and the raw pointers below point into its scene.
  // Members are destroyed in reverse order, so the host, the lookup and the sensor go before the
  // engine.
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  std::shared_ptr<AttackConfig> attack = std::make_shared<AttackConfig>();
  std::shared_ptr<DifficultyConfig> difficulty = std::make_shared<DifficultyConfig>();
  GameObject* player = nullptr;
  GameObject* bot = nullptr;
  AgentBehaviour* agent = nullptr;
  CounterBehavior* counter = nullptr;
  EnemyMover* mover = nullptr;
  AgentMoveBehavior* moveBehavior = nullptr;
  std::unique_ptr<ComponentLookup> refs;
  MoveTargetSensor sensor;
};

// With the bot at z = 4 and a range of 3, each part of the 45 degree offset is 3 × 0.707 = 2.12,
// so the points expected are about (2.12, 0, 1.88) and (-2.12, 0, 1.88).
TEST_F(OpponentPartsTest, TheStrafingPointIsTheMoveRangeAway45DegreesOffTowardsThePlayer) {
  Place({0, 0, 0}, {0, 0, 4});
  Data().moveData.moveRange = 3;
  // The bot stands 4 away, nearer than this minimum, and still strafes towards the player: the
  // minimum has no effect until keepPreferredRange is switched on further down.
  Data().attackData.minimumPreferredAttackRange = 5;
  for (int side : {0, 1}) {
    // Fixes the next random integer, which picks the side: 0 gives a positive x, 1 a negative one.
    engine.random().ScriptInts({side});
    auto target = sensor.Sense(*agent, *refs, std::nullopt);
    ASSERT_TRUE(target.has_value());
    const Vector3 p = target->Position();
    EXPECT_NEAR(std::hypot(p.x, p.z - 4.0f), 3.0f, 1e-4f) << "three from the bot";
    EXPECT_NEAR(std::fabs(p.x), 3.0f * std::sqrt(0.5f), 1e-4f) << "45 degrees off the line";
    EXPECT_LT(p.z, 4.0f) << "on the player's side";
    EXPECT_EQ(p.x > 0, side == 0) << "each draw takes its own side";
  }
  Place({0, 0, 0}, {0, 2, 4});
  // The draw is left unscripted, as both sides give the same height. The bot is at 2 and the
  // player at 0, so a point that kept the bot's height would fail.
  EXPECT_FLOAT_EQ(sensor.Sense(*agent, *refs, std::nullopt)->Position().y, 0.0f) << "at the player's height";
  Place({0, 0, 0}, {0, 0, 4});
  // Too near and keeping its range: backs away instead; at exactly the range it does not.
  Data().attackData.keepPreferredRange = true;
  engine.random().ScriptInts({0});
  EXPECT_GT(sensor.Sense(*agent, *refs, std::nullopt)->Position().z, 4.0f);
  Data().attackData.minimumPreferredAttackRange = 4;
  engine.random().ScriptInts({0});
  EXPECT_LT(sensor.Sense(*agent, *refs, std::nullopt)->Position().z, 4.0f);
  // Nobody on the attackable layers within 50: no point, so no move can be planned.
  Place({0, 0, 60}, {0, 0, 4});
  // The player is 56 away from the bot here, past the limit.
  EXPECT_FALSE(sensor.Sense(*agent, *refs, std::nullopt).has_value());
}

TEST_F(OpponentPartsTest, AMoveStopsWithinTwoOfItsPointOrAtAWallAndEndsByClearingTheCounts) {
  MoveAction move;
  MoveActionData data;
  // The action data takes the bot's parts from the lookup, so this comes before the run. With
  // nothing to inject, PerformRun stops even far from its point, as the bare bot further down
  // shows.
  data.InjectComponents(*refs);
  data.target = engine::planning::Target::AtPosition({10, 0, 0});
  // Set beforehand so that the clearing done by StartRun can be seen.
  counter->moved = true;
  move.StartRun(*agent, data);
  EXPECT_FALSE(counter->moved) << "a move starts unmoved";
  // The point is at x = 10. At 8 the bot is exactly 2 away and stops, at 7.99 it is 2.01 away and
  // goes on, and at 0 it is far off but the moved flag, standing for a bump, ends the run.
  struct Case {
    float x;
    bool bumped;
    ActionRunState state;
  } cases[] = {{8.0f, false, ActionRunState::Stop}, {7.99f, false, ActionRunState::Continue},
               {0.0f, true, ActionRunState::Stop}};
  for (const Case& c : cases) {
    bot->transform().SetPosition({c.x, 0, 0});
    counter->moved = c.bumped;
    EXPECT_EQ(move.PerformRun(*agent, data, {}), c.state) << c.x;
  }
  // Both counts start above zero and the flag starts false, so each of the three results below
  // must come from EndRun.
  counter->attackTime = 4;
  counter->beHitTime = 2;
  counter->moved = false;
  move.EndRun(*agent, data);
  EXPECT_EQ(counter->attackTime, 0);
  EXPECT_EQ(counter->beHitTime, 0);
  EXPECT_TRUE(counter->moved);
}

TEST_F(OpponentPartsTest, TheMoverFollowsATargetThatMovedAtLeastTheMinimumDistance) {
  GameObject& beacon = engine.scene().CreateObject("Beacon");
  moveBehavior->minMoveDistance = 1.0f;
  moveBehavior->TargetChanged(engine::planning::Target::Following(beacon));
  EXPECT_EQ(mover->destination, Vector3(0, 0, 0));
  beacon.transform().SetPosition({0.99f, 0, 0});
  host.Step();
  EXPECT_EQ(mover->destination, Vector3(0, 0, 0)) << "less than 1: ignored";
  // The distance is measured from the last position that was followed, not from the last frame.
  // The beacon moves just 0.01 in this step, but it is now 1.0 from the destination at 0;
  // measuring frame by frame would let a slow target slip away.
  beacon.transform().SetPosition({1.0f, 0, 0});
  host.Step();
  EXPECT_EQ(mover->destination, Vector3(1, 0, 0)) << "exactly 1: followed";
}

TEST_F(OpponentPartsTest, ABotWithoutItsPartsSensesNothingAndAUnitWithoutHealthDividesByNothing) {
  GameObject& bare = engine.scene().CreateObject("Bare");
  auto& bareAgent = bare.AddComponent<AgentBehaviour>();
  ComponentLookup bareRefs(bare);
  // Sensors are asked on an object that has none of the bot's parts. They have to answer 0 and not
  // reach through a part that was not found.
  EXPECT_EQ(MoveAttackAvailabilitySensor().Sense(bareAgent, bareRefs), 0);
  EXPECT_EQ(MovedSensor().Sense(bareAgent, bareRefs), 0);
  Place({0, 0, 0}, {0, 0, 4});
  EXPECT_FALSE(sensor.Sense(bareAgent, bareRefs, std::nullopt).has_value()) << "no difficulty to move by";
  MoveActionData data;
  data.InjectComponents(bareRefs);
  data.target = engine::planning::Target::AtPosition({10, 0, 0});
  EXPECT_EQ(MoveAction().PerformRun(bareAgent, data, {}), ActionRunState::Stop);

  // A unit whose maximum health is 0 (no HP attribute): the survive goal's cost stays a number.
  auto& unit = bot->AddComponent<CharacterController>();
  GameObject& health = engine.scene().CreateObject("Health", &bot->transform());
  unit.healthController = health.AddComponent<HealthController>().RefAs<HealthController>();
  Data().dodgeData.dodgePriority = 7;
  SurviveGoal survive;
  survive.difficulty = difficulty;
  // The controller was added after the fixture made its lookup, so the goal gets a new one.
  ComponentLookup fresh(*bot);
  // With no maximum health there is no share to work out, and the dodge priority of 7 is the whole
  // cost. With 50 of 100 the health part adds 50, which makes 57.
  EXPECT_FLOAT_EQ(survive.GetCost(*agent, fresh), 7.0f);
  unit.healthController->maxHP = 100;
  unit.healthController->currentHP = 50;
  EXPECT_FLOAT_EQ(survive.GetCost(*agent, fresh), 57.0f);
}

TEST_F(OpponentPartsTest, ThePlayerSensorHearsOnlyThePlayersUnit) {
  GameObject& reach = engine.scene().CreateObject("Reach", &bot->transform());
  // A trigger of radius 3 on a child of the bot, centred on the origin once the bot is placed
  // there.
  auto& sphere = reach.AddComponent<engine::physics3d::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = 3.0f;
  auto& playerSensor = reach.AddComponent<PlayerSensor>();
  std::vector<std::string> heard;
  // Entering hands over the player's transform and leaving hands over a position, so the two
  // entries record different things: a name, and the x where the player was when it left.
  playerSensor.OnPlayerEnter.Subscribe([&](engine::Transform& t) { heard.push_back("enter " + t.gameObject().name()); });
  playerSensor.OnPlayerExit.Subscribe([&](Vector3 at) { heard.push_back("exit " + std::to_string(static_cast<int>(at.x))); });
  // Left at the origin, inside the sphere, so the first step has a collider in reach that must be
  // passed over.
  GameObject& wall = engine.scene().CreateObject("Wall");
  wall.AddComponent<engine::physics3d::BoxCollider>();
  Place({20, 0, 0}, {0, 0, 0});
  host.Step();
  EXPECT_TRUE(heard.empty()) << "the wall is no player";
  // Trigger events come out of stepping the host. This position, 2, is inside the sphere and needs
  // a step of its own before the move to 9, or no entry would be noticed.
  player->transform().SetPosition({2, 0, 0});
  host.Step();
  player->transform().SetPosition({9, 0, 0});
  host.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Player", "exit 9"}));
}

TEST_F(OpponentPartsTest, DangerCountsBulletsStillComingAtTheBotAndTheHealthItLost) {
  auto& unit = bot->AddComponent<CharacterController>();
  GameObject& health = engine.scene().CreateObject("Health", &bot->transform());
  unit.healthController = health.AddComponent<HealthController>().RefAs<HealthController>();
  auto& heroUnit = player->AddComponent<CharacterController>();
  auto bullets = std::make_shared<BulletHolder>();
  DangerParameterSensor danger;
  // Shared with the test, so bullets added below are in the sensor's view without further wiring.
  danger.bulletHolder = bullets;
  danger.difficulty = difficulty;
  ComponentLookup fresh(*bot);
  HealthController& hp = *unit.healthController;
  hp.maxHP = hp.currentHP = 100;
  EXPECT_EQ(danger.Sense(*agent, fresh), 0) << "full health, nothing in flight";
  hp.currentHP = 50;
  EXPECT_EQ(danger.Sense(*agent, fresh), 50);

  // Puts a bullet where asked, with its source at x = 10 whatever its position. Position, source
  // and target together decide whether it is still coming; no frames are stepped, so the bullets
  // stay where they are put.
  auto shot = [&](Vector3 at, CharacterController& target) {
    GameObject& b = engine.scene().CreateObject("Bullet");
    b.transform().SetPosition(at);
    auto& bullet = b.AddComponent<Bullet>();
    bullet.SetTarget(&target);
    bullet.source = {10, 0, 0};
    bullets->Add(bullet.RefAs<Bullet>());
  };
  Place({20, 0, 0}, {0, 0, 0});
  shot({5, 0, 0}, unit);       // on its way to the bot
  shot({10, 0, 0}, unit);      // just fired
  shot({-3, 0, 0}, unit);      // past the bot already
  shot({5, 0, 0}, heroUnit);   // at the player
  EXPECT_EQ(danger.Sense(*agent, fresh), 70) << "50 for the lost half, 10 for each of two bullets coming";
  hp.maxHP = 0;
  hp.currentHP = 0;
  // Health without a maximum counts as wholly lost, giving 100, and the same two bullets add 20.
  EXPECT_EQ(danger.Sense(*agent, fresh), 120) << "no maximum health: a number, not a division by zero";
}

TEST_F(OpponentPartsTest, TheFiringSpotAtRangeAndThePlayersDistance) {
  attack->rangedRadius = 10;
  attack->sensorRadius = 20;
  PlayerRangedPositionTargetSensor spot;
  spot.attackConfig = attack;
  PlayerDistanceSensor distance;
  distance.attackConfig = attack;
  // Within the ranged radius of 10, edge included, the bot's own place is the firing spot. From 12
  // it is brought in along the line to the player until it is 10 away.
  for (auto [botX, expectedX] : {std::pair{10.0f, 10.0f}, {9.0f, 9.0f}, {12.0f, 10.0f}}) {
    Place({0, 3, 0}, {botX, 0, 0});  // measured with the player brought to the ground
    auto at = spot.Sense(*agent, *refs, std::nullopt);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->Position(), Vector3(expectedX, 0, 0)) << botX;
  }
  Place({0, 3, 0}, {12, 0, 0});
  // Unlike the firing spot, this distance includes the height: the root of 12² + 3² is 12.37.
  // Rounding up keeps a player just outside a whole-number range from counting as inside it.
  EXPECT_EQ(distance.Sense(*agent, *refs), 13) << "12.4, rounded up";
  // Something else on the player's layer comes first: no player.
  GameObject& decoy = engine.scene().CreateObject("Decoy");
  decoy.SetLayer(8);
  decoy.AddComponent<engine::physics3d::BoxCollider>();
  decoy.transform().SetPosition({12, 0, 3});
  Place({0, 0, 60}, {12, 0, 0});
  // The decoy is 3 away and the player about 61. The decoy is on the right layer but is not the
  // player, and the largest integer stands for nobody, so that no range check takes it for near.
  EXPECT_EQ(distance.Sense(*agent, *refs), std::numeric_limits<int32_t>::max());
}

TEST(PvPBotCapability, ItsAgentTypeDodgesUnderFireAndAttacksOtherwise) {
  engine::Engine engine;
  auto& loader = engine.Get<engine::AssetLoader>();
  // The decoders have to be registered before Create, which loads the configs through this loader.
  RegisterPlanningConfigDecoders(loader);
  PvPBotCapability capability;
  auto type = engine::planning::AgentType::Make(
      engine::planning::AgentTypeBuilder("Full").AddCapability(capability.Create(loader)).Build(), nullptr);
  ASSERT_NE(type, nullptr);
  EXPECT_FLOAT_EQ(capability.attackConfig->sensorRadius, ReadAttackConfig(ShippedFile("battle/planning/attack_config.json")).sensorRadius)
      << "the shipped attack config";
  engine::planning::WorldState world(*type);
  // Writes a world value by its key's name. A name that matches no key changes nothing, so the
  // names used below must be spelt as the agent type spells them.
  auto set = [&](const std::string& key, int v) {
    for (int i = 0; i < type->worldKeyCount(); ++i)
      if (type->worldKeyName(i) == key) world.values[static_cast<size_t>(i)] = v;
  };
  // Gives every target a position, so that no action is ruled out for want of one and the values
  // set below decide the plan.
  for (auto& t : world.targets) t = engine::planning::Target::AtPosition({});
  set("SelfHealth", 500);
  set("PlayerDistance", 5);
  // Plans for one goal and names the plan's first action. The plan holds indexes into the type's
  // action list; no plan and an empty plan both read as "none".
  auto first = [&](const std::type_info& goal) -> std::string {
    auto plan = engine::planning::FindPlan(*type, type->FindGoal(goal), world);
    return plan && !plan->actions.empty() ? type->actions()[static_cast<size_t>(plan->actions[0])].action->name() : "none";
  };
  set("DangerParameter", 40);
  EXPECT_EQ(first(typeid(SurviveGoal)), "DodgeAction");
  set("DangerParameter", 0);
  EXPECT_EQ(first(typeid(DefeatPlayerGoal)), "RangedAttackAction") << "the cheaper attack, in range and out of danger";
  // Under fire a dodge and a ranged attack (1 + 1) are cheaper than melee (3); out of range too.
  set("DangerParameter", 40);
  EXPECT_EQ(first(typeid(DefeatPlayerGoal)), "DodgeAction");
  set("DangerParameter", 0);
  set("PlayerDistance", 50);
  // At 50 the ranged attack is out of the question, so melee is chosen despite its higher cost.
  EXPECT_EQ(first(typeid(DefeatPlayerGoal)), "MeleeAttackAction") << "out of ranged reach";
}

}  // namespace
