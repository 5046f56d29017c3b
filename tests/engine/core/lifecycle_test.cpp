/*
 * Pins down the order in which the engine calls components and when changes to the scene take
 * effect. Probe components append each callback to one shared list, HeadlessHost steps frames, and
 * the tests compare the list with the expected sequence. Awake and OnEnable run at once or when a
 * build scope ends, Start waits for the next frame, and destruction waits for the frame's end.
 * Other tests cover finding objects, unloading a scene, and how transforms combine and re-parent.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/core/template.h"
#include "engine/platform/headless_host.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::HeadlessHost;

// Shared by all probes, so that the order between different components shows and not just the
// order within one.
std::vector<std::string> g_calls;

// Records each callback as "<tag>.<callback>".
class Probe : public Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  std::string tag_;
  int updates = 0;
  int fieldSetByCreator = 0;
  // -1 until Start runs, which tells "not started" from "started and saw 0".
  int fieldSeenAtStart = -1;

 protected:
  void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
  void Start() override {
    fieldSeenAtStart = fieldSetByCreator;
    g_calls.push_back(tag_ + ".Start");
  }
  void Update() override {
    ++updates;
    g_calls.push_back(tag_ + ".Update");
  }
  void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }
};

// Finds another probe in its creation step: the whole scene must exist by then.
class Finder : public Component {
 public:
  Probe* found = nullptr;

 protected:
  void Awake() override {
    found = scene().FindObjectOfType<Probe>();
    g_calls.push_back("finder.Awake");
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list outlives each test, so it must be emptied or the exact comparisons would see earlier
  // calls.
  void SetUp() override { g_calls.clear(); }
  Engine engine;
  // Declared after engine because it is built on it, and so destroyed first.
  HeadlessHost host{engine};
};

TEST_F(LifecycleTest, SceneStartRunsAllCreationStepsThenEnablesThenStartsBeforeFirstUpdate) {
  {
    // Holds back the creation callbacks until the block closes; the engine then runs them for the
    // whole scene.
    engine::BuildScope build(engine.scene());
    // Created first, so its Awake comes before the probes' own. Finding a Probe then proves that
    // objects exist before any Awake runs.
    engine.scene().CreateObject("finder").AddComponent<Finder>();
    engine.scene().CreateObject("a").AddComponent<Probe>("a");
    engine.scene().CreateObject("b").AddComponent<Probe>("b");
    EXPECT_TRUE(g_calls.empty()) << "no creation step may run while the scene is being built";
  }
  // Finder does not record OnEnable, so only the probes appear in the second half. Every Awake
  // comes before the first OnEnable.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"finder.Awake", "a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  EXPECT_NE(engine.scene().Find("finder")->GetComponent<Finder>()->found, nullptr);
  g_calls.clear();
  host.Step();
  // The same grouping holds in the first frame: both Starts, then both Updates.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, StartIsDeferredPastTheCodeThatInstantiated) {
  engine::Template tmpl{"Thing", [](engine::Scene& s, engine::Transform* parent) -> GameObject& {
                          GameObject& go = s.CreateObject("Thing", parent);
                          go.AddComponent<Probe>("t");
                          return go;
                        }};
  // There is no build scope here, so Awake and OnEnable have run by the time Instantiate returns.
  GameObject& copy = engine::Instantiate(engine.scene(), tmpl);
  EXPECT_EQ(copy.name(), "Thing(Clone)");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Awake", "t.OnEnable"})) << "creation and enable run at once";
  auto* probe = copy.GetComponent<Probe>();
  probe->fieldSetByCreator = 42;  // what the creating code sets must be seen by Start
  host.Step();
  EXPECT_EQ(probe->fieldSeenAtStart, 42);
  EXPECT_EQ(probe->updates, 1);
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDisabledComponentsDoNotUpdate) {
  GameObject& parent = engine.scene().CreateObject("parent");
  parent.SetActive(false);
  // The child is not switched off itself; the inactive parent is enough to hold it back.
  GameObject& child = engine.scene().CreateObject("child", &parent.transform());
  Probe& p = child.AddComponent<Probe>("c");
  host.Step();
  EXPECT_TRUE(g_calls.empty()) << "an inactive object's components are not even created";
  // Activation reaches down to the child and runs its callbacks inside this call, with no frame
  // step needed.
  parent.SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  host.Step();
  EXPECT_EQ(p.updates, 1);
  // Disabling stops updates but keeps the component: the count stays at 1 for three frames and
  // goes on to 2 once enabled again.
  p.SetEnabled(false);
  host.Step(3);
  EXPECT_EQ(p.updates, 1);
  EXPECT_EQ(g_calls.back(), "c.OnDisable");
  p.SetEnabled(true);
  host.Step();
  EXPECT_EQ(p.updates, 2);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "c.Start"), 1) << "Start runs once";
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadEmptyAtOnce) {
  GameObject& parent = engine.scene().CreateObject("parent");
  GameObject& child = engine.scene().CreateObject("child", &parent.transform());
  Probe& p = child.AddComponent<Probe>("c");
  // Taken before Destroy, since the handles are how the test can tell that the objects are gone.
  auto parentRef = parent.ref();
  auto probeRef = p.RefAs<Probe>();
  host.Step();
  engine.scene().Destroy(parent);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(probeRef) << "children go with their parent";
  EXPECT_EQ(engine.scene().FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "c.OnDestroy"), 0) << "destruction waits for frame end";
  // Still includes parent and child, as they are only marked so far; the step removes both, hence
  // before - 2.
  size_t before = engine.scene().ObjectCount();
  host.Step();
  EXPECT_EQ(engine.scene().ObjectCount(), before - 2);
  // The one Update comes from the step before Destroy, so the frame that removes the component
  // does not update it.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "c.Update"), 1) << "a destroyed component stops updating";
  // The step ends with the removal, so the last two records are the component's own, OnDisable
  // ahead of OnDestroy.
  auto end = std::vector<std::string>(g_calls.end() - 2, g_calls.end());
  EXPECT_EQ(end, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, ExceptionsEscapingCallbacksAreLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  engine::LogCapture log;
  // Created before the good probe, so the throw comes first in a frame and would cut off the
  // probe's Update if it escaped.
  engine.scene().CreateObject("bad").AddComponent<Thrower>();
  Probe& after = engine.scene().CreateObject("good").AddComponent<Probe>("g");
  host.Step(2);
  EXPECT_TRUE(log.ContainsError("Thrower.Update"));
  EXPECT_TRUE(log.ContainsError("boom"));
  EXPECT_EQ(after.updates, 2);
}

TEST_F(LifecycleTest, FindsByTypeNameTagAndPathIncludingInactiveOnRequest) {
  GameObject& root = engine.scene().CreateObject("Root");
  GameObject& a = engine.scene().CreateObject("A", &root.transform());
  GameObject& b = engine.scene().CreateObject("B", &a.transform());
  b.SetTag("Bound");
  b.AddComponent<Probe>("b");
  EXPECT_EQ(engine.scene().Find("Root/A/B"), &b);
  EXPECT_EQ(root.GetComponentInChildren<Probe>(), b.GetComponent<Probe>());
  EXPECT_EQ(engine.scene().FindGameObjectsWithTag("Bound").size(), 1u);
  // Hides B through its parent: searches skip it unless told to include inactive objects.
  a.SetActive(false);
  EXPECT_EQ(engine.scene().FindObjectOfType<Probe>(), nullptr);
  EXPECT_NE(engine.scene().FindObjectOfType<Probe>(true), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Probe>(true), b.GetComponent<Probe>());
  // The search upwards begins at the object itself, so B finds its own probe.
  EXPECT_EQ(b.GetComponentInParent<Probe>(), b.GetComponent<Probe>());
}

TEST_F(LifecycleTest, UnloadKeepsOnlyObjectsThatSurviveSceneLoads) {
  GameObject& keep = engine.scene().CreateObject("keep");
  engine.scene().CreateObject("drop");
  engine.scene().DontDestroyOnLoad(keep);
  engine.scene().UnloadNonPersistent();
  // Lets the frame end, when destroyed objects are really removed.
  host.Step();
  EXPECT_NE(engine.scene().Find("keep"), nullptr);
  EXPECT_EQ(engine.scene().Find("drop"), nullptr);
}

TEST(TransformTest, WorldAndLocalPoseFollowTheParent) {
  Engine engine;
  GameObject& parent = engine.scene().CreateObject("p");
  GameObject& child = engine.scene().CreateObject("c", &parent.transform());
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 2});
  child.transform().SetLocalPosition({1, 0, 0});
  // Scale first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns 90 degrees
  // about z to (0, 2, 0) and moves to (10, 2, 0).
  engine::Vector3 p = child.transform().position();
  EXPECT_NEAR(p.x, 10.0f, 1e-4f);
  EXPECT_NEAR(p.y, 2.0f, 1e-4f);
  // Re-parenting keeps the world pose by default.
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().position().y, 2.0f, 1e-4f);
  // The local scale was 1 under a parent scaled by 2, so it becomes 2 to keep the same size in the
  // world.
  EXPECT_NEAR(child.transform().localScale().x, 2.0f, 1e-4f);
  // Sibling order.
  GameObject& a = engine.scene().CreateObject("a", &parent.transform());
  GameObject& b = engine.scene().CreateObject("b", &parent.transform());
  // The first child has left, so only a and b remain; moving a to the end puts b at index 0 and a
  // at 1.
  a.transform().SetAsLastSibling();
  EXPECT_EQ(parent.transform().GetChild(0), &b.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
  // The chain is now parent, a, b, which would make the next call hang parent below its own
  // grandchild.
  b.transform().SetParent(&a.transform());
  parent.transform().SetParent(&b.transform());  // would be a cycle: refused
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

}  // namespace
