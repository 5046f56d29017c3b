// The gallery demonstration as a user watches it: the real scene, headless, with a fixed seed,
// followed through its trace of running nodes and the state of its agents.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/ai/demonstration/blackboard.h"
#include "battle/ai/demonstration/cop.h"
#include "battle/ai/demonstration/demonstration_scenes.h"
#include "battle/ai/demonstration/patron_behaviour.h"
#include "battle/ai/demonstration/robber_behaviour.h"
#include "battle/ai/demonstration/worker.h"
#include "battle/ai/behaviour_tree/running_node_trace.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/headless_host.h"
#include "tests/support/frame_picture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Fixes the random draws, such as the patrons' speeds and boredom, so each run plays out alike.
// Another seed, or a draw added or moved in the scene, shifts what the long test sees and what the
// reference picture shows.
constexpr uint64_t kSeed = 7;

// Builds the whole gallery, runs one frame and picks out its agents, after which the tests watch
// from outside. They follow the name of each agent's running node, the captured log and the
// agents' own fields as the frames go by. Each test has an engine and a scene of its own, so
// nothing carries over from one to the next.
class GalleryTest : public ::testing::Test {
 protected:
  GalleryTest() {
    // An EXPECT, since GoogleTest's ASSERT macros return from the function and cannot be used in a
    // constructor. The first test checks the agents for null before it uses them.
    EXPECT_TRUE(demonstration::BuildScene(engine.scene(), "gallery"));
    host.Step();
    cop = engine.scene().FindObjectOfType<Cop>();
    robber = engine.scene().FindObjectOfType<RobberBehaviour>();
    worker = engine.scene().FindObjectOfType<Worker>();
    patrons = engine.scene().FindObjectsOfType<PatronBehaviour>();
  }
  // Static because it runs while the members are still being initialised, to make the engine.
  static engine::EngineConfig Seeded() {
    engine::EngineConfig config;
    config.seed = kSeed;
    return config;
  }
  static std::string Running(const BTAgent& agent) { return RunningNodeName(agent.tree, agent.progress()); }
  int Hour() const { return static_cast<int>(Blackboard::Instance().timeOfDay); }

  // As a member it is already capturing when the constructor's body runs the first frame, in which
  // the robber prints the tree that the first test looks for.
  engine::LogCapture log;
  engine::Engine engine{Seeded()};
  engine::HeadlessHost host{engine};
  Cop* cop = nullptr;
  RobberBehaviour* robber = nullptr;
  Worker* worker = nullptr;
  std::vector<PatronBehaviour*> patrons;
};

TEST_F(GalleryTest, HoldsItsAgentsAndPrintsTheRobbersTreeWhenItStarts) {
  ASSERT_NE(cop, nullptr);
  ASSERT_NE(robber, nullptr);
  ASSERT_NE(worker, nullptr);
  EXPECT_EQ(patrons.size(), 3u);
  EXPECT_TRUE(log.Contains("Tree\n-Be a thief\n--Steal with Fallback\n---Steal Something\n----Open Door\n"
                           "-----Go To Frontdoor\n-----Go To Backdoor\n----Select Object to Steal\n-----Go to Diamond\n"
                           "-----Go to Painting\n-----Go to Vase\n-----Go to Statue\n----Go To Van\n---Go To Van\n"
                           "--Run Away\n---Can See Cop?\n---Flee From Cop\n"));
  EXPECT_EQ(cop->tree.PrintText(),
            "Tree\n-Be a cop\n--Patrol Until\n---Select Patrol Point\n----Go to P1\n----Go to P2\n----Go to P3\n"
            "----Go to P4\n--Chase\n---Can See Robber?\n---Chase Robber\n");
  EXPECT_EQ(worker->tree.PrintText(),
            "Tree\n-Be a worker\n--Find a Patron\n---Allocate Patron\n---Moving to Patron\n----Go to Patron\n--Go to Office\n");
  EXPECT_EQ(patrons[0]->tree.PrintText(),
            "Tree\n-View Art with Fallback\n--Be an Art Patron\n---View Art\n----Is Open?\n----Is Bored?\n"
            "----Go to Frontdoor\n----Ticket\n-----Waiting for Ticket\n----Look\n-----Select Art to View\n"
            "------Go to Diamond\n------Go to Painting\n------Go to Vase\n------Go to Statue\n----Go Home\n--Go Home\n");
  for (PatronBehaviour* patron : patrons) {
    // The speeds are whole numbers, which a float holds exactly, so comparing with == is sound
    // here.
    const float speed = patron->agent->speed;
    EXPECT_TRUE(speed == 8 || speed == 9 || speed == 10 || speed == 11) << speed;
    EXPECT_GE(patron->boredom, 20);
    EXPECT_LE(patron->boredom, 79 + 20) << "drawn from 20 to 79, and one rise at the start";
  }
  for (const BTAgent* agent : std::vector<const BTAgent*>{cop, robber, worker, patrons[0]}) {
    EXPECT_GE(agent->tickInterval(), 0.1f);
    EXPECT_LE(agent->tickInterval(), 1.0f);
  }
}

TEST_F(GalleryTest, TheCopsRunningNodeBecomesChaseRobberWithinOneTickOfSeeingHim) {
  host.AdvanceSeconds(3.0f);
  ASSERT_NE(Running(*cop), "Chase Robber");
  // Out of sight behind the gallery's west wall: the patrol goes on.
  const Vector3 at = cop->transform().position();
  const Vector3 ahead = cop->transform().forward();
  // The cop is turned towards the robber and stands just 4 units from him, so neither angle nor
  // distance keeps him hidden: the wall has to.
  robber->agent->Warp({5.0f, 0, 21});
  cop->agent->Warp({1.0f, 0, 21});
  cop->transform().SetRotation(engine::Quaternion::LookRotation({1, 0, 0}));
  cop->Tick();
  EXPECT_NE(Running(*cop), "Chase Robber") << "a wall between them";
  // In sight: 3 units ahead, a clear ray.
  cop->agent->Warp(at);
  robber->agent->Warp(at + ahead * 3.0f);
  cop->transform().SetRotation(engine::Quaternion::LookRotation(ahead));
  // Ticked by hand in the same frame as the warps, before either of them can move, so a single
  // tick must make the switch.
  cop->Tick();
  EXPECT_EQ(Running(*cop), "Chase Robber");
  EXPECT_TRUE(log.Contains("Cop: running \"Chase Robber\""));
}

// Two days and nights, watched frame by frame: what the robber and the patrons do, and what the
// worker and the clock make of it.
TEST_F(GalleryTest, TheRobberStealsAndFleesThePatronsComeBoredAndLeaveAndTheWorkerHandsOutTickets) {
  int stolen = 0;
  bool fled = false;
  std::map<const PatronBehaviour*, bool> ticketed, leftNoLongerBored;
  std::map<const PatronBehaviour*, std::string> was;
  std::map<const PatronBehaviour*, bool> looked;
  int closingsChecked = 0;
  int lastHour = Hour();
  int32_t lastMoney = robber->money;
  std::set<const GameObject*> taken;
  for (int frame = 0; frame < 120 * 60; ++frame) {
    host.Step();
    // A sale is known by the purse rising by exactly 300 within one frame. A drain in the same
    // frame would leave a rise of 250, which is not counted, so the count is a lower bound.
    if (robber->money == lastMoney + 300) ++stolen;
    lastMoney = robber->money;
    if (robber->carried()) taken.insert(robber->carried());
    if (Running(*robber) == "Flee From Cop") fled = true;
    for (PatronBehaviour* patron : patrons) {
      const std::string now = Running(*patron);
      if (now == "Go to Frontdoor") {
        EXPECT_GE(patron->boredom, 100) << patron->gameObject().name() << " came in without being bored, at "
                                        << engine.time().time();
      }
      // rfind at position 0 asks whether the name starts with "Go to ". Without the front door
      // that leaves the four pieces of art; "Go Home" does not match.
      if (now.rfind("Go to ", 0) == 0 && now != "Go to Frontdoor") looked[patron] = true;
      if (patron->ticket) ticketed[patron] = true;
      // Off home from looking at art, open hours: no longer bored.
      if (now == "Go Home" && was[patron] != "Go Home" && looked[patron] && patron->agent->transform().position().z > 12.5f &&
          Hour() >= 6 && Hour() <= 20) {
        // From 6 to 20 the closing time cannot be what sends a patron home, so having looked
        // enough must be: boredom was 100 or more on the way in and has to be below 100 now.
        EXPECT_LT(patron->boredom, 100) << patron->gameObject().name();
        leftNoLongerBored[patron] = true;
      }
      // Stored after the checks, which need the name from the frame before to catch the moment of
      // turning home.
      was[patron] = now;
    }
    // A second after closing, everyone is on the way home, or there.
    if (Hour() == 22 && lastHour == 21) {
      // The gallery is shut from 21 on. An hour lasts a second and a tick interval is at most a
      // second, so by the change to 22 each patron has had a tick in which to turn home.
      ++closingsChecked;
      for (PatronBehaviour* patron : patrons) EXPECT_EQ(Running(*patron), "Go Home") << patron->gameObject().name();
    }
    lastHour = Hour();
  }
  EXPECT_GE(stolen, 1) << "the van never got a piece of art";
  for (const GameObject* item : taken) EXPECT_FALSE(item->activeSelf()) << item->name() << " was carried off and is gone";
  EXPECT_TRUE(fled) << "the robber never ran from the cop";
  // Entries are made only when a ticket is seen, so the size of the map is the number of patrons
  // who had one.
  EXPECT_EQ(ticketed.size(), patrons.size()) << "a patron never got a ticket";
  EXPECT_GE(leftNoLongerBored.size(), 1u);
  EXPECT_GE(closingsChecked, 2);
  EXPECT_TRUE(log.Contains("Worker: running \"Go to Patron\""));
}

TEST_F(GalleryTest, LooksAsItsReferencePictureInTheAfternoon) {
  // Patrons at the door waiting for their tickets, the worker on its way, the cop after the robber.
  host.Step(1099);
  // The constructor has run one frame already, so this is frame 1100. The picture belongs to that
  // frame and this seed, and a change to either calls for a new one.
  EXPECT_TRUE(test_support::FrameMatchesReference(engine, "tests/battle/ai/demonstration/golden/gallery.png"));
}

}  // namespace
