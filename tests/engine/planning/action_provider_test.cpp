/*
 * Runs a planning agent from sensors to finished action inside a real engine stepped by a headless
 * host. The tests change facts in WalkerState, the sensors turn them into world values and a
 * target, and the provider plans from those and runs Walk, which moves the walker and writes its
 * callbacks to the state's log. A test binds the agent type, requests a goal and then steps the
 * host, since a request alone starts nothing. The fixture also records the agent's target events,
 * so both the order of callbacks and the reports can be compared as lists of strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/planning/action_provider.h"
#include "engine/planning/agent_behaviour.h"
#include "engine/planning/capability.h"
#include "engine/planning/goap_runner.h"
#include "engine/planning/injector.h"
#include "engine/platform/headless_host.h"

namespace {

using namespace engine::planning;
using engine::GameObject;
using engine::Vector3;

// A walker that wants to be home: walk there once it is awake. Its facts live in a component
// the sensors read, as a game's would.
struct AtHome : WorldKey {};
struct IsAwake : WorldKey {};
struct Home : TargetKey {};

// The one place the sensors, the walk and the tests share. With the defaults the walker is asleep,
// so Walk's condition fails until a test sets awake to 1.
class WalkerState : public engine::Component {
 public:
  int awake = 0;
  bool homeKnown = true;
  Vector3 home{4, 0, 0};
  std::vector<std::string> log;
};

struct AwakeSensor : WorldSensor {
  int Sense(AgentBehaviour&, ComponentLookup& refs) override { return refs.Get<WalkerState>()->awake; }
};
struct AtHomeSensor : WorldSensor {
  int Sense(AgentBehaviour& agent, ComponentLookup& refs) override {
    // The small tolerance absorbs rounding in the position: at x = 3 the walker is 1 from home and
    // reads 0, at x = 4 it reads 1.
    return Vector3::Distance(agent.position(), refs.Get<WalkerState>()->home) < 0.01f ? 1 : 0;
  }
};
struct HomeSensor : TargetSensor {
  std::optional<Target> Sense(AgentBehaviour&, ComponentLookup& refs, const std::optional<Target>&) override {
    WalkerState* s = refs.Get<WalkerState>();
    // No value means there is no target at all, which keeps Walk out of a plan even when the
    // walker is awake.
    if (!s->homeKnown) return std::nullopt;
    return Target::AtPosition(s->home);
  }
};

// Walk uses state without a null check, so InjectComponents must have filled it before Start, and
// the agent's object must carry a WalkerState.
struct WalkData : ActionData {
  WalkerState* state = nullptr;
  void InjectComponents(ComponentLookup& refs) override { state = refs.Get<WalkerState>(); }
};

// One unit a frame towards the target; done on arrival.
struct Walk : ActionOf<WalkData> {
  void Start(AgentBehaviour&, WalkData& d) override { d.state->log.push_back("start"); }
  // From x = 0 with home at 4 this runs four times, at 1, 2 and 3 returning Continue and at 4
  // Completed. The exact comparison works because the last move lands on the target itself rather
  // than beyond it.
  ActionRunState Perform(AgentBehaviour& agent, WalkData& d, const ActionContext&) override {
    d.state->log.push_back("perform");
    agent.transform().SetPosition(Vector3::MoveTowards(agent.position(), d.target->Position(), 1.0f));
    return agent.position() == d.target->Position() ? ActionRunState::Completed : ActionRunState::Continue;
  }
  void End(AgentBehaviour&, WalkData& d) override { d.state->log.push_back("end"); }
};

struct HomeGoal : Goal {};
struct StrollGoal : Goal {};
struct UnknownGoal : Goal {};

// Puts itself into the runner's config as the injector, then counts by overload what is passed
// through it. The counts show whether parts are made again when the type is asked for twice.
struct CountingInjector : ConfigInitializer, Injector {
  int actions = 0, goals = 0, worldSensors = 0, targetSensors = 0;
  void InitConfig(GoapConfig& config) override { config.injector = this; }
  void Inject(Action&) override { ++actions; }
  void Inject(Goal&) override { ++goals; }
  void Inject(WorldSensor&) override { ++worldSensors; }
  void Inject(TargetSensor&) override { ++targetSensors; }
};

// HomeGoal and Walk fit together through AtHome: the goal needs it at 1 or more and Walk raises
// it. StrollGoal wants the opposite, so it already holds while the walker is away and needs no
// action. The stopping distance of 1.5 decides when the target is reported in range, but Walk
// itself goes on to the exact spot.
struct WalkerFactory : AgentTypeFactory {
  AgentTypeConfig Create() override {
    CapabilityBuilder b("Walking");
    b.AddGoal<HomeGoal>().AddCondition<AtHome>(Comparison::GreaterThanOrEqual, 1);
    b.AddGoal<StrollGoal>().SetBaseCost(5).AddCondition<AtHome>(Comparison::SmallerThanOrEqual, 0);
    b.AddAction<Walk>().SetTarget<Home>().SetStoppingDistance(1.5f)
        .AddCondition<IsAwake>(Comparison::GreaterThan, 0).AddEffect<AtHome>(EffectType::Increase);
    b.AddWorldSensor<AwakeSensor>().SetKey<IsAwake>();
    b.AddWorldSensor<AtHomeSensor>().SetKey<AtHome>();
    b.AddTargetSensor<HomeSensor>().SetTarget<Home>();
    return AgentTypeBuilder("Walker").AddCapability(b.Build()).Build();
  }
};

class ActionProviderTest : public ::testing::Test {
 protected:
  ActionProviderTest() {
    // Stays open until the constructor returns, so both objects and the references between their
    // components are set up within one scope.
    engine::BuildScope build(engine.scene());
    GameObject& planner = engine.scene().CreateObject("Planner");
    injector = &planner.AddComponent<CountingInjector>();
    auto& factory = planner.AddComponent<WalkerFactory>();
    runner = &planner.AddComponent<GoapRunner>();
    runner->configInitializer = injector->RefAs<ConfigInitializer>();
    runner->agentTypeFactories.push_back(factory.RefAs<AgentTypeFactory>());

    walker = &engine.scene().CreateObject("Walker");
    state = &walker->AddComponent<WalkerState>();
    agent = &walker->AddComponent<AgentBehaviour>();
    provider = &walker->AddComponent<ActionProvider>();
    agent->Events.OnTargetChanged.Subscribe([this](const Target& t) { events.push_back("changed " + X(t)); });
    agent->Events.OnTargetInRange.Subscribe([this](const Target& t) { events.push_back("in range " + X(t)); });
  }
  // Cuts x to a whole number, which is enough to tell targets apart here and keeps the expected
  // strings short.
  static std::string X(const Target& t) { return std::to_string(static_cast<int>(t.Position().x)); }
  void Bind() { provider->SetAgentType(runner->GetAgentType("Walker")); }

  // Declared before the host, which takes a reference to it, so it is built first and destroyed
  // after it.
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  CountingInjector* injector = nullptr;
  GoapRunner* runner = nullptr;
  GameObject* walker = nullptr;
  WalkerState* state = nullptr;
  AgentBehaviour* agent = nullptr;
  ActionProvider* provider = nullptr;
  std::vector<std::string> events;
};

// Binding twice must leave the counts as one pass over the factory's parts: two goals, one action,
// two world sensors and one target sensor.
TEST_F(ActionProviderTest, EveryPartOfTheAgentTypeIsMadeOnceAndPassesTheInjector) {
  Bind();
  Bind();
  EXPECT_EQ(runner->GetAgentType("Walker"), provider->agentType());
  EXPECT_EQ(injector->goals, 2);
  EXPECT_EQ(injector->actions, 1);
  EXPECT_EQ(injector->worldSensors, 2);
  EXPECT_EQ(injector->targetSensors, 1);
  engine::LogCapture log;
  EXPECT_EQ(runner->GetAgentType("Nobody"), nullptr);
  EXPECT_TRUE(log.ContainsError("Nobody"));
}

TEST_F(ActionProviderTest, PlansAtTheNextStepThenRunsTheActionUntilItIsDone) {
  Bind();
  state->awake = 1;
  provider->RequestGoal<HomeGoal>();
  EXPECT_EQ(provider->CurrentAction(), nullptr) << "nothing happens inside the request";
  host.Step();
  ASSERT_NE(provider->CurrentAction(), nullptr);
  EXPECT_EQ(provider->CurrentAction()->name(), "Walk");
  EXPECT_EQ(provider->CurrentGoal()->name(), "HomeGoal");
  ASSERT_TRUE(agent->CurrentTarget().has_value());
  // The first step already walked to x = 1, so three of these reach 4 and the other two show that
  // no second walk starts.
  host.Step(5);
  EXPECT_EQ(walker->transform().position(), Vector3(4, 0, 0));
  EXPECT_EQ(state->log, (std::vector<std::string>{"start", "perform", "perform", "perform", "perform", "end"}));
  // Within 1.5 of the target after the third step (at 3): one in-range report.
  EXPECT_EQ(events, (std::vector<std::string>{"changed 4", "in range 4"}));
  EXPECT_EQ(provider->CurrentAction(), nullptr);
  EXPECT_FALSE(agent->CurrentTarget().has_value());
  host.Step();
  // An empty plan is not the same as no plan: here the goal is met, while a goal that can't be
  // reached leaves LastPlan without a value.
  ASSERT_TRUE(provider->LastPlan().has_value());
  EXPECT_TRUE(provider->LastPlan()->actions.empty()) << "home: the goal holds, nothing to run";
}

// The goal is requested once. Nothing in the agent type can raise IsAwake, so the sleeping walker
// gets no plan, and later steps pick up the changed facts without a new request.
TEST_F(ActionProviderTest, WithoutAPlanItLooksAgainEveryStep) {
  Bind();
  state->awake = 0;
  provider->RequestGoal<HomeGoal>();
  host.Step(3);
  EXPECT_FALSE(provider->LastPlan().has_value());
  state->awake = 1;
  state->homeKnown = false;
  host.Step();
  EXPECT_FALSE(provider->LastPlan().has_value()) << "no target for the walk";
  state->homeKnown = true;
  host.Step();
  ASSERT_NE(provider->CurrentAction(), nullptr);
}

TEST_F(ActionProviderTest, GoalRequestsTheCheapestGoalAndAnUnknownGoalIsRefused) {
  Bind();
  // Without this Walk could not be planned, and the cheaper goal would have no way to be met.
  state->awake = 1;
  // Strolling holds where it stands (cost 5 + 0); going home costs 1 + 1.
  provider->RequestGoals({typeid(StrollGoal), typeid(HomeGoal)});
  host.Step();
  EXPECT_EQ(provider->CurrentGoal()->name(), "HomeGoal");

  engine::LogCapture log;
  provider->RequestGoal<UnknownGoal>();
  EXPECT_TRUE(log.Contains("UnknownGoal"));
  // Emptied so that the next check sees only what the second request writes.
  log.Clear();
  provider->RequestGoal<UnknownGoal>();
  EXPECT_FALSE(log.Contains("UnknownGoal")) << "said once";
  host.Step();
  EXPECT_EQ(provider->CurrentGoal()->name(), "HomeGoal") << "the refused request changed nothing";
  EXPECT_NE(provider->CurrentAction(), nullptr) << "and did not interrupt the walk";

  // Asking again for the goal it pursues does not cut the walk short either.
  const size_t starts = std::count(state->log.begin(), state->log.end(), "start");
  provider->RequestGoals({typeid(StrollGoal), typeid(HomeGoal)});
  host.Step();
  EXPECT_EQ(std::count(state->log.begin(), state->log.end(), "start"), static_cast<long>(starts));
  // Another goal with resolve ends the running walk at the next step.
  provider->RequestGoal<StrollGoal>();
  // Three steps have brought the walker to x = 3, one short of home, so the walk is still running
  // when the goal changes.
  host.Step();
  EXPECT_EQ(state->log.back(), "end");
  EXPECT_EQ(provider->CurrentGoal()->name(), "StrollGoal");
}

TEST_F(ActionProviderTest, DeactivationEndsTheRunningActionAndKeepsTheGoal) {
  Bind();
  state->awake = 1;
  provider->RequestGoal<HomeGoal>();
  host.Step();
  ASSERT_NE(provider->CurrentAction(), nullptr);
  // The end is checked with no step in between, so it must be logged during SetActive itself.
  walker->SetActive(false);
  EXPECT_EQ(state->log.back(), "end");
  EXPECT_EQ(provider->CurrentAction(), nullptr);
  host.Step(3);
  EXPECT_EQ(walker->transform().position(), Vector3(1, 0, 0)) << "an inactive agent is not stepped";
  walker->SetActive(true);
  host.Step();
  ASSERT_NE(provider->CurrentAction(), nullptr) << "the goal asked before still holds";
  EXPECT_EQ(provider->CurrentGoal()->name(), "HomeGoal");
}

TEST_F(ActionProviderTest, AFollowedObjectThatGoesAwayLosesTheTarget) {
  GameObject& beacon = engine.scene().CreateObject("Beacon");
  beacon.transform().SetPosition({10, 0, 0});
  // Made while the beacon is at 10 and read after it has moved to 12, so a position copied at
  // creation would fail the check.
  Target followed = Target::Following(beacon);
  beacon.transform().SetPosition({12, 0, 0});
  EXPECT_EQ(followed.Position(), Vector3(12, 0, 0)) << "read where it is now";
  EXPECT_EQ(Target::AtPosition({1, 2, 3}).Position(), Vector3(1, 2, 3));
  beacon.SetActive(false);
  EXPECT_FALSE(followed.IsValid());
  EXPECT_EQ(followed.Position(), Vector3(12, 0, 0)) << "last seen";
}

}  // namespace
