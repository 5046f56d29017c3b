// The demonstration agents' base and board on a small floor of their own: sight, the go-to rule,
// doors and locks, fleeing, opening hours and the clock.
#include <gtest/gtest.h>

#include <string>

#include "battle/ai/demonstration/blackboard.h"
#include "battle/ai/demonstration/bt_agent.h"
#include "battle/ai/demonstration/lock.h"
#include "battle/ai/demonstration/robber_behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/platform/headless_host.h"
#include "engine/ui/text.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Status = Node::Status;

// An agent with the base's start hook and an empty tree: the tests call its operations.
class PlainAgent : public BTAgent {};

// Sets one agent with an empty tree on a baked floor, where nothing but the test calls its
// operations. The helpers add what the agent reacts to: tagged bodies to see, walls that stop rays
// and may also block paths, and door obstacles. A walk needs the same operation called again and
// again with frames in between, which WalkUntilAnswered does. The robber tests below build on this
// floor and these helpers.
class DemonstrationAgentTest : public ::testing::Test {
 protected:
  DemonstrationAgentTest() {
    engine.Get<engine::navigation::NavigationWorld>().Bake({-10, 0, -10}, 40, 40, 0.5f);
    GameObject& go = engine.scene().CreateObject("Agent");
    go.AddComponent<engine::physics3d::CapsuleCollider>();
    nav = &go.AddComponent<engine::navigation::NavAgent>();
    nav->speed = 5.0f;
    agent = &go.AddComponent<PlainAgent>();
    host.Step();
  }
  GameObject& Body(const std::string& tag, Vector3 at) {
    GameObject& go = engine.scene().CreateObject(tag);
    go.SetTag(tag);
    go.transform().SetPosition(at);
    go.AddComponent<engine::physics3d::CapsuleCollider>();
    return go;
  }
  // The collider is what a sight ray can hit, the obstacle is what a path has to go round. With
  // blocksTheWay false the wall has the collider alone and leaves the paths as they were.
  GameObject& Wall(Vector3 at, Vector3 size, bool blocksTheWay = true) {
    GameObject& go = engine.scene().CreateObject("Wall");
    go.transform().SetPosition(at);
    go.AddComponent<engine::physics3d::BoxCollider>().size = size;
    if (blocksTheWay) Obstacle(go, size);
    return go;
  }
  // Returns the component, so that a door test can later ask whether the agent has switched it
  // off.
  static engine::navigation::NavObstacle& Obstacle(GameObject& go, Vector3 size) {
    auto& obstacle = go.AddComponent<engine::navigation::NavObstacle>();
    obstacle.size = size;
    obstacle.SetEnabled(false);  // carve again at its size
    obstacle.SetEnabled(true);
    return obstacle;
  }
  // Ticks the go-to until it answers something else than RUNNING, a frame at a time.
  Status WalkUntilAnswered(const std::function<Status()>& step, int maxFrames = 1000) {
    Status s = Status::RUNNING;
    // At 0.02 s a frame, 1000 frames are 20 s, at most 100 units of walking at speed 5. A walk
    // that is still unanswered then comes back as RUNNING and fails the caller's expectation
    // instead of looping for ever.
    for (int i = 0; i < maxFrames && s == Status::RUNNING; ++i) {
      s = step();
      host.Step();
    }
    return s;
  }

  engine::Engine engine;
  // One frame is 0.02 s, so at speed 5 the agent covers at most 0.1 units in it.
  engine::HeadlessHost host{engine, 0.02f};
  engine::navigation::NavAgent* nav = nullptr;
  PlainAgent* agent = nullptr;
};

TEST_F(DemonstrationAgentTest, SeesATaggedBodyAlongAClearRayWhenItIsInItsAngleOrNearEnough) {
  Wall({0, 0, -6}, {4, 2, 0.5f}, false);  // behind the agent, between it and one body
  struct Case {
    const char* what;
    Vector3 at;
    const char* tag;
    Status sees;
  } cases[] = {
      {"straight ahead, far", {0, 0, 12}, "Robber", Status::SUCCESS},
      {"at 45 degrees, beyond the distance", {8, 0, 8}, "Robber", Status::SUCCESS},
      {"behind, within the distance", {0, 0, -4}, "Robber", Status::SUCCESS},
      {"behind, beyond the distance", {5, 0, -5}, "Robber", Status::FAILURE},
      {"within the distance but behind a wall", {0, 0, -8}, "Robber", Status::FAILURE},
      {"ahead but another tag", {0, 0, 4}, "Patron", Status::FAILURE},
  };
  // Facing +z.
  agent->transform().SetRotation(engine::Quaternion::LookRotation({0, 0, 1}));
  // The call asks for a distance of 5 and an angle of 60, and either one is enough. The body at
  // (8, 0, 8) is 11.3 away but 45 degrees off the facing, so it is seen; 60 thus counts to each
  // side, since a whole cone of 60 would end at 30. The body at (5, 0, -5) is 7.1 away and 135
  // degrees off, so it fails both. The Patron at 4 units straight ahead fails by its tag alone.
  for (const Case& c : cases) {
    GameObject& body = Body(c.tag, c.at);
    EXPECT_EQ(agent->CanSee(c.at, "Robber", 5.0f, 60.0f), c.sees) << c.what;
    // Switched off so that it does not stand in a later ray: the body at z = -4 is on the line to
    // the one at z = -8.
    body.SetActive(false);
  }
}

TEST_F(DemonstrationAgentTest, GoesToAPlaceFailsWhenItsPathEndsShortAndAnswersTheWalkItWasAskedFor) {
  EXPECT_EQ(agent->GoToLocation({6, 0, 0}), Status::RUNNING);
  EXPECT_EQ(agent->state, BTAgent::ActionState::WORKING);
  EXPECT_EQ(WalkUntilAnswered([&] { return agent->GoToLocation({6, 0, 0}); }), Status::SUCCESS);
  EXPECT_LT(Vector3::Distance(agent->transform().position(), {6, 0, 0}), 2.0f);
  // An answer other than RUNNING puts the state back to IDLE, which makes the next call set off on
  // a new walk.
  EXPECT_EQ(agent->state, BTAgent::ActionState::IDLE);

  // A place walled in all round: the path ends outside, 2 or more short.
  Wall({0, 0, 8}, {6, 2, 0.5f});
  // With the wall before it and the two after it, this closes a ring around (0, 0, 11). Its outer
  // faces lie 3.25 from that centre, further than the 2 units that count as arrived.
  Wall({0, 0, 14}, {6, 2, 0.5f});
  Wall({-3, 0, 11}, {0.5f, 2, 6});
  Wall({3, 0, 11}, {0.5f, 2, 6});
  EXPECT_EQ(agent->GoToLocation({0, 0, 11}), Status::RUNNING) << "the first call only sets off";
  // No frame has run since the call before, so the agent has not moved: the failure is judged from
  // where the path ends, not from where the agent stands.
  EXPECT_EQ(agent->GoToLocation({0, 0, 11}), Status::FAILURE);
  EXPECT_EQ(agent->state, BTAgent::ActionState::IDLE);

  // At work on one walk, asked for another place: it goes there rather than judging the first.
  EXPECT_EQ(agent->GoToLocation({-6, 0, -6}), Status::RUNNING);
  // Five frames bring it at most half a unit along, so the first walk is still under way when the
  // place changes.
  host.Step(5);
  EXPECT_EQ(agent->GoToLocation({6, 0, -6}), Status::RUNNING);
  EXPECT_EQ(nav->destination(), Vector3(6, 0, -6));
  EXPECT_EQ(WalkUntilAnswered([&] { return agent->GoToLocation({6, 0, -6}); }), Status::SUCCESS);
}

TEST_F(DemonstrationAgentTest, ALockedDoorTurnsItBackAndAnUnlockedOneOpens) {
  // A wall across the floor at z = 5 with a door in it.
  Wall({-6, 0, 5}, {8, 2, 0.5f});
  // The two walls reach from x = -10 to -2 and from 2 to 10. The door's obstacle is 4 wide and
  // fills the gap, so while it is carved there is no way through at z = 5.
  Wall({6, 0, 5}, {8, 2, 0.5f});
  GameObject& door = engine.scene().CreateObject("Door");
  door.transform().SetPosition({0, 0, 5});
  auto& obstacle = Obstacle(door, {4, 1, 0.5f});
  auto& lock = door.AddComponent<Lock>();
  lock.isLocked = true;

  EXPECT_EQ(WalkUntilAnswered([&] { return agent->GoToDoor(door); }), Status::FAILURE);
  EXPECT_LT(Vector3::Distance(agent->transform().position(), {0, 0, 5}), 2.0f) << "it went there first";
  EXPECT_TRUE(obstacle.enabled());
  // The locked door must still be carved out of the grid, not merely have its obstacle enabled.
  EXPECT_FALSE(engine.Get<engine::navigation::NavigationWorld>().grid().Walkable(
      engine.Get<engine::navigation::NavigationWorld>().grid().CellAt({0, 0, 5})));

  lock.isLocked = false;
  EXPECT_EQ(WalkUntilAnswered([&] { return agent->GoToDoor(door); }), Status::SUCCESS);
  EXPECT_FALSE(obstacle.enabled());
  // z = 9 lies on the far side of the wall, so this walk can succeed only if switching off the
  // obstacle has given the gap back to the grid.
  EXPECT_EQ(WalkUntilAnswered([&] { return agent->GoToLocation({0, 0, 9}); }), Status::SUCCESS) << "through the door";
}

TEST_F(DemonstrationAgentTest, FleesItsDistanceStraightAwayAndKeepsToThatPoint) {
  // The distance counts from the agent, not from the danger: from the origin, straight away from z
  // = -3, 10 units lead to z = 10, where counting from the danger would give 7.
  EXPECT_EQ(agent->Flee({0, 0, -3}, 10.0f), Status::RUNNING);
  EXPECT_NEAR(agent->rememberedLocation.z, 10.0f, 1e-5f);
  EXPECT_NEAR(agent->rememberedLocation.x, 0.0f, 1e-5f);
  // Ten frames are at most 1 unit of the 10. If the point were worked out afresh, the danger now
  // at z = 20 would turn it round to a negative z.
  host.Step(10);
  // Still on its way: the point stays, wherever the danger has gone.
  EXPECT_EQ(agent->Flee({0, 0, 20}, 10.0f), Status::RUNNING);
  EXPECT_NEAR(agent->rememberedLocation.z, 10.0f, 1e-5f);
  EXPECT_EQ(nav->destination(), agent->rememberedLocation);
}

TEST_F(DemonstrationAgentTest, IsOpenFromTheOpeningToTheClosingHourInclusive) {
  Blackboard& board = Blackboard::Instance();
  EXPECT_EQ(board.gameObject().name(), "Blackboard") << "none in the scene: one is made";
  EXPECT_EQ(&Blackboard::Instance(), &board);
  // Both ends of the opening hours, 6 and 20, with the hour outside each. Spelling out the first
  // pair fixes the type of the list, so that the others can be plain braces.
  for (auto [hour, open] : {std::pair{5.0f, false}, {6.0f, true}, {13.0f, true}, {20.0f, true}, {21.0f, false}, {0.0f, false}}) {
    board.timeOfDay = hour;
    EXPECT_EQ(agent->IsOpen(), open ? Status::SUCCESS : Status::FAILURE) << hour;
  }
}

TEST_F(DemonstrationAgentTest, TheClockWrapsAfter23AndClosingTimeEmptiesTheQueue) {
  GameObject& go = engine.scene().CreateObject("Board");
  // Added before the first call of Instance in this test, so that Instance finds this board
  // instead of making one.
  Blackboard& board = go.AddComponent<Blackboard>();
  GameObject& label = engine.scene().CreateObject("Clock");
  board.clock = label.AddComponent<engine::ui::Text>().RefAs<engine::ui::Text>();
  EXPECT_EQ(&Blackboard::Instance(), &board) << "the one in the scene";
  GameObject& patron = engine.scene().CreateObject("Patron");
  EXPECT_TRUE(board.RegisterPatron(patron));

  // No frame has run since the board was made, so its own routine has not moved the hour yet and
  // the calls below are the only steps.
  board.timeOfDay = 18;
  board.AdvanceHour();
  EXPECT_EQ(board.clock->text(), "19:00");
  EXPECT_EQ(board.patrons.size(), 1u);
  // The queue empties on reaching 20, although 20 itself still counts as open for IsOpen.
  board.AdvanceHour();
  EXPECT_EQ(board.clock->text(), "20:00");
  EXPECT_TRUE(board.patrons.empty()) << "closing time";
  board.timeOfDay = 23;
  board.AdvanceHour();
  EXPECT_EQ(board.timeOfDay, 0.0f);
  EXPECT_EQ(board.clock->text(), "00:00");

  // Its routine moves the hour once a second from its start.
  host.Step();
  // The routine's first step comes with its start, from 0 to 1. The 2.5 s after it hold two more,
  // which gives 3.
  EXPECT_EQ(board.timeOfDay, 1.0f);
  host.AdvanceSeconds(2.5f);
  EXPECT_EQ(board.clock->text(), "03:00");
}

// The robber alone on the floor, its doors and its purse.
class RobberTest : public DemonstrationAgentTest {
 protected:
  // Its tree and purse tick from its start; `still` stops them, so that the test alone calls its leaves.
  RobberBehaviour& MakeRobber(bool still = false) {
    GameObject& go = engine.scene().CreateObject("Robber");
    go.transform().SetPosition({0, 0, -6});
    go.AddComponent<engine::navigation::NavAgent>().speed = 5.0f;
    auto& robber = go.AddComponent<RobberBehaviour>();
    // The robber starts in this frame, which builds the tree that the tests look up leaves in and
    // takes the first 50 from the purse. Stopping the routines has to come after it, once they are
    // running.
    host.Step();
    if (still) robber.StopAllRoutines();
    return robber;
  }
  // Scans all nodes the tree stores, not just those reachable from the root, so pieces that hang
  // nowhere are found too. The first exact match wins, upper and lower case included; no match
  // gives kNoNode.
  static NodeId Named(const BehaviourTree& tree, const std::string& name) {
    for (NodeId id = 0; id < static_cast<NodeId>(tree.size()); ++id)
      if (tree.node(id).name == name) return id;
    return kNoNode;
  }
};

TEST_F(RobberTest, ItsMoneyDrainsFiftyEveryWholeOneToFourSecondsAndStaysAboveNothing) {
  // The first waits of its purse: 3 s, then 1 s (nothing else it does draws whole numbers here).
  engine.random().ScriptInts({3, 1});
  RobberBehaviour& robber = MakeRobber();
  EXPECT_EQ(robber.money, 750) << "the first drain comes as it starts";
  host.AdvanceSeconds(2.9f);
  EXPECT_EQ(robber.money, 750);
  host.AdvanceSeconds(0.2f);
  EXPECT_EQ(robber.money, 700);
  host.AdvanceSeconds(1.0f);
  EXPECT_EQ(robber.money, 650);
  // The wait now under way began about 4 s after the start and lasts 4 s at most, so it ends
  // before the 8.1 s reached below. That drain would take 20 to -30, and the purse stops at 0.
  robber.money = 20;
  host.AdvanceSeconds(4.0f);
  EXPECT_EQ(robber.money, 0);
}

TEST_F(RobberTest, ALockedDoorGoesToTheBackOfItsPriorityAndAnOpenedOneToTheFront) {
  RobberBehaviour& robber = MakeRobber(true);
  GameObject& door = engine.scene().CreateObject("Frontdoor");
  door.transform().SetPosition({6, 0, 6});
  Obstacle(door, {2, 1, 0.5f});
  auto& lock = door.AddComponent<Lock>();
  lock.isLocked = true;
  robber.frontdoor = door.ref();
  const NodeId leaf = Named(robber.tree, "Go To Frontdoor");
  ASSERT_NE(leaf, kNoNode);
  EXPECT_EQ(robber.progress().SortOrder(leaf), 1);
  EXPECT_EQ(WalkUntilAnswered([&] { return robber.GoToFrontDoor(); }), Status::FAILURE);
  // The lower number is tried first: 10 puts the front door behind the back door, which stays at
  // 2.
  EXPECT_EQ(robber.progress().SortOrder(leaf), 10);
  lock.isLocked = false;
  // The first call after the failure sets off anew, and its RUNNING is already enough to bring the
  // order back to 1 before the door is reached.
  EXPECT_EQ(robber.GoToFrontDoor(), Status::RUNNING);
  EXPECT_EQ(robber.progress().SortOrder(leaf), 1) << "any answer but a failure";
  EXPECT_EQ(WalkUntilAnswered([&] { return robber.GoToFrontDoor(); }), Status::SUCCESS);
  EXPECT_EQ(robber.progress().SortOrder(leaf), 1);
  EXPECT_EQ(robber.progress().SortOrder(Named(robber.tree, "Go To Backdoor")), 2);
  // The pieces it builds and never hangs in its tree.
  for (const char* name : {"Go To Diamond", "Go To Painting", "s1", "s2", "s3", "s4"}) EXPECT_NE(Named(robber.tree, name), kNoNode) << name;
}

TEST_F(RobberTest, TakesArtAlongAndTheVanTurnsItIntoMoney) {
  RobberBehaviour& robber = MakeRobber(true);
  GameObject& vase = engine.scene().CreateObject("Vase");
  vase.transform().SetPosition({5, 0, -6});
  GameObject& van = engine.scene().CreateObject("Van");
  van.transform().SetPosition({-6, 0, -6});
  robber.art = {vase.ref()};
  robber.van = van.ref();
  // Set after the routines were stopped, so no drain can disturb the sum: 100 and 300 for the vase
  // make exactly 400.
  robber.money = 100;
  EXPECT_EQ(WalkUntilAnswered([&] { return robber.GoToArt(0); }), Status::SUCCESS);
  EXPECT_EQ(robber.carried(), &vase);
  EXPECT_EQ(vase.transform().parent(), &robber.transform());
  EXPECT_EQ(WalkUntilAnswered([&] { return robber.GoToVan(); }), Status::SUCCESS);
  EXPECT_FALSE(vase.activeSelf());
  EXPECT_EQ(robber.carried(), nullptr);
  EXPECT_EQ(robber.money, 400) << "300 for the vase";
  // The van has switched the vase off, and the first call already fails: the robber does not set
  // off for it.
  EXPECT_EQ(robber.GoToArt(0), Status::FAILURE) << "gone art is not there to take";
}

}  // namespace
