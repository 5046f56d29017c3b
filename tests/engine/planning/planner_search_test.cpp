/*
 * Tests the plan search alone, with no engine, scene or stepping. Courier builds an agent type
 * from goals and actions, World fills in a state for it by key name, and PlanFor runs FindPlan and
 * turns the resulting action indices into names. A test therefore reads as a set of facts and the
 * list of steps expected from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/planning/agent_type.h"
#include "engine/planning/capability.h"
#include "engine/planning/planner.h"

namespace {

using namespace engine::planning;

// A courier: fetch a parcel at the depot, bring it to the door. Energy has a sensor; Rested has
// none, so only an action's effect can ever speak of it.
struct HasParcel : WorldKey {};
struct Delivered : WorldKey {};
struct Energy : WorldKey {};
struct Rested : WorldKey {};
struct Depot : TargetKey {};
struct Door : TargetKey {};

struct DeliverGoal : Goal {};
struct RestGoal : Goal {};
struct NoTired : Goal {};
// Lets the actions below be created. The search returns indices and nothing here performs a plan,
// so the result does not matter.
struct Step : Action {
  ActionRunState PerformRun(AgentBehaviour&, ActionData&, const ActionContext&) override { return ActionRunState::Completed; }
};
struct Fetch : Step {};
struct Bring : Step {};
struct Teleport : Step {};
struct Nap : Step {};
struct Sip : Step {};

struct Courier {
  std::unique_ptr<AgentType> type;

  explicit Courier(float teleportCost, bool withTeleport = true) {
    CapabilityBuilder b("Courier");
    b.AddGoal<DeliverGoal>().AddCondition<Delivered>(Comparison::GreaterThanOrEqual, 1);
    b.AddGoal<RestGoal>().AddCondition<Rested>(Comparison::SmallerThanOrEqual, 0);
    // One Nap satisfies this from an energy of 3, although the bound is above 5: an effect counts
    // by its direction, not by an amount.
    b.AddGoal<NoTired>().AddCondition<Energy>(Comparison::GreaterThan, 5);
    b.AddAction<Fetch>().SetTarget<Depot>().AddEffect<HasParcel>(EffectType::Increase).AddCondition<Energy>(Comparison::GreaterThan, 0);
    b.AddAction<Bring>().SetTarget<Door>().AddCondition<HasParcel>(Comparison::GreaterThanOrEqual, 1).AddEffect<Delivered>(EffectType::Increase);
    if (withTeleport) b.AddAction<Teleport>().SetBaseCost(teleportCost).AddEffect<Delivered>(EffectType::Increase);
    b.AddAction<Nap>().AddEffect<Rested>(EffectType::Decrease).AddEffect<Energy>(EffectType::Increase);
    // A decrease never helps a lower bound.
    b.AddAction<Sip>().AddEffect<Energy>(EffectType::Decrease);
    type = AgentType::Make(AgentTypeBuilder("Courier").AddCapability(b.Build()).Build(), nullptr);
  }

  WorldState World(int hasParcel, int delivered, int energy, bool depot = true, bool door = true) const {
    WorldState w(*type);
    // Looks the key up by name, so the tests don't depend on index order. A name that matches no
    // key sets nothing, and Rested is left without a value on purpose.
    auto set = [&](const std::string& key, int v) {
      for (int i = 0; i < type->worldKeyCount(); ++i)
        if (type->worldKeyName(i) == key) w.values[static_cast<size_t>(i)] = v;
    };
    set("HasParcel", hasParcel);
    set("Delivered", delivered);
    set("Energy", energy);
    for (int i = 0; i < type->targetKeyCount(); ++i) {
      const bool present = type->targetKeyName(i) == "Depot" ? depot : door;
      // A target left unset rules out the action that needs it: without the door Bring can't be
      // planned.
      if (present) w.targets[static_cast<size_t>(i)] = Target::AtPosition({static_cast<float>(i), 0, 0});
    }
    return w;
  }

  template <typename G>
  std::vector<std::string> PlanFor(const WorldState& world) const {
    auto plan = FindPlan(*type, type->FindGoal(typeid(G)), world);
    // Keeps "no plan" apart from the empty list, which means the goal already holds.
    if (!plan) return {"none"};
    std::vector<std::string> names;
    for (int a : plan->actions) names.push_back(type->actions()[static_cast<size_t>(a)].action->name());
    return names;
  }
};

using Names = std::vector<std::string>;

// The search works from the goal backwards. With nothing in hand and energy 3, Delivered calls for
// Bring, Bring's missing parcel calls for Fetch, and Fetch's need for energy above 0 is met. At
// energy 0 that last need adds Nap in front. Teleport costs 10 here, so it is taken only when
// Bring has no target.
TEST(PlannerSearch, ChainsBackFromTheGoalThroughWhatTheWorldLacks) {
  const Courier c(/*teleportCost=*/10.0f);
  ASSERT_NE(c.type, nullptr);
  struct Case {
    const char* what;
    WorldState world;
    Names plan;
  } cases[] = {
      {"empty-handed: fetch, then bring", c.World(0, 0, 3), Names{"Fetch", "Bring"}},
      {"parcel in hand: bring", c.World(1, 0, 3), Names{"Bring"}},
      {"delivered already: nothing to do", c.World(0, 1, 3), Names{}},
      {"no energy to fetch: a nap first", c.World(0, 0, 0), Names{"Nap", "Fetch", "Bring"}},
      {"no door in sight: the dear way", c.World(1, 0, 3, true, false), Names{"Teleport"}},
  };
  for (const auto& k : cases) EXPECT_EQ(c.PlanFor<DeliverGoal>(k.world), k.plan) << k.what;
}

TEST(PlannerSearch, CheapestWinsAndEqualCostsGoToTheEarlierAction) {
  // The world comes from a second courier, which works because both are built the same way and so
  // number their keys alike.
  EXPECT_EQ(Courier(1.0f).PlanFor<DeliverGoal>(Courier(1.0f).World(0, 0, 3)), Names{"Teleport"}) << "cheaper than two steps";
  // Bring (registered before Teleport) and Teleport cost the same from a full hand.
  const Courier tie(1.0f);
  EXPECT_EQ(tie.PlanFor<DeliverGoal>(tie.World(1, 0, 3)), Names{"Bring"});
  // Teleport is the one delivery that needs no target, so it has to be left out for the missing
  // door to block the goal.
  const Courier noTeleport(1.0f, false);
  EXPECT_EQ(noTeleport.PlanFor<DeliverGoal>(noTeleport.World(1, 0, 3, true, false)), Names{"none"}) << "no door, no way";
}

TEST(PlannerSearch, AKeyWithoutASensorIsUnmetAndOnlyTheRightDirectionHelps) {
  const Courier c(10.0f);
  // Rested <= 0 would hold for a zero, but no sensor gives Rested a value: only Nap's decrease meets it.
  EXPECT_EQ(c.PlanFor<RestGoal>(c.World(0, 0, 3)), Names{"Nap"});
  // Energy > 5: Sip only lowers it; Nap raises it.
  EXPECT_EQ(c.PlanFor<NoTired>(c.World(0, 0, 3)), Names{"Nap"});
  // An energy of 6 is already above 5, so the plan is empty rather than missing.
  EXPECT_EQ(c.PlanFor<NoTired>(c.World(0, 0, 6)), Names{});
}

}  // namespace
