/*
 * Checks the channels that pass input, weapon and battle events between parts that do not know
 * each other. Subscribers are called in the order they joined, from the list as it stood when the
 * raise began, and receive the payload unchanged. The battle channel differs: it logs the event
 * and passes the two characters and the result callback to a starter it looks up. The last test
 * loads channels as assets, where the path decides who shares one.
 */
#include "battle/control/event_channels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/control/battle_channel_assets.h"
#include "battle/control/battle_event_channel.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "foundation/data/user_character_data.h"
#include "tests/battle/fake_target.h"

namespace {

using engine::Vector3;

// Writes its name and the x it received into a list it does not own, for example "a:7". Several
// listeners share one list, so the list shows the order in which they were called.
struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void OnMove(Vector3 v) { calls->push_back(name + ":" + std::to_string(static_cast<int>(v.x))); }
};

TEST(BattleEventChannelsTest, RaiseCallsSubscribersInOrderAndTwiceForADoubleSubscription) {
  Vector3EventChannel channel;
  channel.RaiseEvent(Vector3(1, 0, 0));  // nobody listens: nothing happens

  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"};
  channel.Vector3Event.Subscribe(&a, &Listener::OnMove);
  channel.Vector3Event.Subscribe(&b, &Listener::OnMove);
  channel.Vector3Event.Subscribe(&a, &Listener::OnMove);
  channel.RaiseEvent(Vector3(7, 0, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "b:7", "a:7"}));

  // One removal takes away one subscription; removing one that is not there changes nothing.
  calls.clear();
  // The listener a joined first and third. The result below has a before b, so it is the later of
  // its two subscriptions that goes.
  channel.Vector3Event.Unsubscribe(&a, &Listener::OnMove);
  // Was not subscribed, although it has the same type and method as the others, so listeners are
  // told apart by object.
  Listener stranger{&calls, "x"};
  channel.Vector3Event.Unsubscribe(&stranger, &Listener::OnMove);
  channel.RaiseEvent(Vector3(2, 0, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST(BattleEventChannelsTest, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
  VoidEventChannel channel;
  std::vector<std::string> calls;
  // Both tokens are captured by reference and read when the event is raised. By then each holds
  // its real value, although neither did when the first lambda was written.
  engine::EventToken second = 0;
  engine::EventToken first = channel.VoidEvent.Subscribe([&] {
    calls.push_back("first");
    channel.VoidEvent.Unsubscribe(first);   // leaves itself
    channel.VoidEvent.Unsubscribe(second);  // and removes the one after it
    channel.VoidEvent.Subscribe([&] { calls.push_back("late"); });
  });
  second = channel.VoidEvent.Subscribe([&] { calls.push_back("second"); });

  channel.RaiseEvent();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "the raise runs over the list as it began";
  calls.clear();
  // The two removals and the addition made during the first raise all show here: just the late
  // subscriber is left.
  channel.RaiseEvent();
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(BattleEventChannelsTest, ValueAndWeaponChannelsCarryTheirPayload) {
  BoolEventChannel boolChannel;
  IntEventChannel intChannel;
  WeaponEventChannel weaponChannel;
  bool seenBool = false;
  int seenInt = 0;
  battle_test::FakeTarget target;
  ITarget* seenTarget = nullptr;
  int fired = 0;
  boolChannel.BoolEvent.Subscribe([&](bool v) { seenBool = v; });
  intChannel.IntEvent.Subscribe([&](int v) { seenInt = v; });
  weaponChannel.WeaponStartEvent.Subscribe([&](WeaponEventChannel::Action action, ITarget* target) {
    seenTarget = target;
    // The weapon channel carries a callback as well as a target, and it is the subscriber that
    // runs it; the raise does not count as a shot by itself.
    action();
  });
  boolChannel.RaiseEvent(true);
  intChannel.RaiseEvent(-42);
  weaponChannel.RaiseStartEvent([&] { ++fired; }, &target);
  EXPECT_TRUE(seenBool);
  EXPECT_EQ(seenInt, -42);
  EXPECT_EQ(seenTarget, &target);
  EXPECT_EQ(fired, 1);
}

// Stands in for the battle controller. It notes which kind was started and reports the result
// before returning, a win for PvP and a loss for PvE, so mixed-up callbacks would show in the
// results.
struct RecordingStarter : BattleStarter {
  std::vector<std::string> calls;
  void StartPvp(UserCharacterData&, UserCharacterData&, std::function<void(bool)> result) override {
    calls.push_back("pvp");
    result(true);
  }
  void StartPve(UserCharacterData&, UserCharacterData&, std::function<void(bool)> result) override {
    calls.push_back("pve");
    result(false);
  }
};

TEST(BattleEventChannelsTest, BattleChannelLogsAndHandsTheBattleToTheController) {
  BattleEventChannel channel;
  UserCharacterData hero, challenger;
  std::vector<bool> results;
  auto record = [&](bool won) { results.push_back(won); };

  {
    // The inner block ends this capture before the next one is opened, which keeps the two sets of
    // records apart.
    engine::LogCapture log;
    channel.RaisePvPStartEvent(hero, challenger, record);
    auto records = log.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message, "PvP Event");
    EXPECT_EQ(records[1].level, engine::LogLevel::Error) << "no controller: said so, nothing started";
    // Without a starter the result callback is not called either, so a caller must not count on
    // getting an answer.
    EXPECT_TRUE(results.empty());
  }

  RecordingStarter controller;
  // The channel holds a function that returns the controller, not the controller itself. It refers
  // to the local object, which has to be there whenever a battle is raised.
  channel.starter = [&] { return &controller; };
  engine::LogCapture log;
  channel.RaisePvPStartEvent(hero, challenger, record);
  channel.RaisePvEStartEvent(hero, challenger, record);
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"pvp", "pve"}));
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  auto records = log.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].message, "PvP Event");
  EXPECT_EQ(records[1].message, "PvE Event");
}

}  // namespace

namespace {

TEST(BattleEventChannelsTest, ChannelAssetsAreSharedPerPathForTheRun) {
  engine::Engine engine;
  auto& loader = engine.Get<engine::AssetLoader>();
  // Has to run before the first load, as it teaches the loader the channel types.
  RegisterBattleChannelAssets(loader);
  auto heroMove = loader.LoadResource<Vector3EventChannel>("Channels/HeroMove");
  auto challengerMove = loader.LoadResource<Vector3EventChannel>("Channels/ChallengerMove");
  ASSERT_NE(heroMove, nullptr);
  ASSERT_NE(challengerMove, nullptr);
  EXPECT_EQ(loader.LoadResource<Vector3EventChannel>("Channels/HeroMove"), heroMove) << "one asset, two users";
  // Separate paths give separate channels; sharing one would let the hero's input drive the
  // challenger too.
  EXPECT_NE(heroMove, challengerMove);
  auto heroWeapon = loader.LoadResource<WeaponEventChannel>("Channels/HeroWeapon");
  auto challengerWeapon = loader.LoadResource<WeaponEventChannel>("Channels/ChallengerWeapon");
  ASSERT_NE(heroWeapon, nullptr);
  EXPECT_NE(heroWeapon, challengerWeapon);
  EXPECT_NE(loader.LoadResource<BattleEventChannel>("BattleEventChannelSO"), nullptr);
}

}  // namespace
