/*
 * Checks the order, removal and mid-raise changes of an event's handlers by letting them append a
 * name and the raised value to a shared log. Comparing whole lists catches a missing, extra or
 * misplaced call alike. Member functions are removed by object and method, the lambda by the token
 * its subscription returned.
 */
#include "engine/events/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  engine::Event<int>* event = nullptr;
  void OnValue(int v) { log->push_back(name + std::to_string(v)); }
  void RemoveSelf(int v) {
    log->push_back(name + std::to_string(v));
    event->Unsubscribe(this, &Listener::RemoveSelf);
  }
};

TEST(EventTest, RunsInSubscriptionOrderAndRemovesByIdentity) {
  std::vector<std::string> log;
  engine::Event<int> e;
  Listener a{&log, "a"}, b{&log, "b"};
  e.Subscribe(&a, &Listener::OnValue);
  auto token = e.Subscribe([&](int v) { log.push_back("fn" + std::to_string(v)); });
  e.Subscribe(&b, &Listener::OnValue);
  e.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "fn1", "b1"}));
  e.Unsubscribe(&a, &Listener::OnValue);
  e.Unsubscribe(token);
  EXPECT_FALSE(e.Contains(&a, &Listener::OnValue));
  EXPECT_TRUE(e.Contains(&b, &Listener::OnValue));
  log.clear();
  e.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"b2"}));
}

TEST(EventTest, HandlersRemovedOrAddedWhileRaisedTakeEffectFromTheNextRaise) {
  std::vector<std::string> log;
  engine::Event<int> e;
  Listener self{&log, "self", &e};
  Listener late{&log, "late"};
  e.Subscribe(&self, &Listener::RemoveSelf);
  // Asks for `late` on both raises, yet the second logs a single "late2": the handler added during
  // raise 1 runs, while the request made during raise 2 has to wait for a third.
  e.Subscribe([&](int) { e.Subscribe(&late, &Listener::OnValue); });
  e.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"self1"}));
  log.clear();
  e.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"late2"}));
}

}  // namespace
