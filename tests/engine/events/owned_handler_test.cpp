// Handlers owned by a component end with it: destroyed while its event is live, a subscriber is
// not called, neither in a raise under way nor after its memory is gone, and its handler goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/events/event.h"
#include "engine/platform/headless_host.h"

namespace {

std::vector<std::string> g_calls;

class Subscriber : public engine::Component {
 public:
  std::string tag;
  engine::Event<int>* event = nullptr;
  engine::GameObject* victim = nullptr;  // destroyed by the first raise it sees

  void SubscribeBoth() {
    event->Subscribe(this, &Subscriber::OnValue);
    event->Subscribe(*this, [this](int v) { g_calls.push_back(tag + ".lambda" + std::to_string(v)); });
  }
  void OnValue(int v) {
    g_calls.push_back(tag + ".member" + std::to_string(v));
    if (victim) {
      scene().Destroy(*victim);
      victim = nullptr;
    }
  }
};

class OwnedHandler : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  Subscriber& Make(const std::string& tag) {
    auto& s = engine.scene().CreateObject(tag).AddComponent<Subscriber>();
    s.tag = tag;
    s.event = &event;
    s.SubscribeBoth();
    return s;
  }

  engine::Engine engine;
  engine::HeadlessHost host{engine};
  engine::Event<int> event;  // outlives every subscriber, as a record's or a channel's event does
};

TEST_F(OwnedHandler, ADestroyedSubscriberIsNotCalledAndItsHandlersGo) {
  Make("a");
  Subscriber& b = Make("b");
  ASSERT_EQ(event.Count(), 4u);

  engine.scene().Destroy(b.gameObject());  // memory kept to the end of the frame
  event.Invoke(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.member1", "a.lambda1"}));
  EXPECT_EQ(event.Count(), 2u);
  EXPECT_FALSE(event.Contains(&b, &Subscriber::OnValue));

  host.Step(1);  // b's memory is released now
  g_calls.clear();
  event.Invoke(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.member2", "a.lambda2"}));
}

TEST_F(OwnedHandler, ASubscriberDestroyedDuringTheRaiseIsSkipped) {
  Subscriber& a = Make("a");
  Subscriber& b = Make("b");
  a.victim = &b.gameObject();
  event.Invoke(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.member1", "a.lambda1"}));
  host.Step(1);
  g_calls.clear();
  event.Invoke(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.member2", "a.lambda2"}));
}

}  // namespace
