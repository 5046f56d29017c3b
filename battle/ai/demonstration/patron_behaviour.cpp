/*
 * Builds and drives a patron's behaviour tree. Start wires the leaves to the methods below, and a
 * routine raises boredom alongside the tree until IsBored lets a visit begin. The ticket is a
 * handshake with the worker: the patron registers on the blackboard and sets isWaiting, and the
 * worker answers by setting ticket. Looking at art lowers boredom again, which ends the visit.
 */
#include "battle/ai/demonstration/patron_behaviour.h"

#include "battle/ai/demonstration/blackboard.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_agent.h"

void PatronBehaviour::Start() {
  BTAgent::Start();
  if (auto* nav = agent.Get()) nav->speed = static_cast<float>(engine().random().Range(8, 12));
  // The start lies below the 100 that IsBored asks for, so a visit has to wait for GetBored to add
  // to it.
  boredom = engine().random().Range(20, 80);

  const NodeId isOpen = tree.Leaf("Is Open?", [this] { return IsOpen(); });
  const NodeId isBored = tree.Leaf("Is Bored?", [this] { return IsBored(); });
  const NodeId goToFrontDoor = tree.Leaf("Go to Frontdoor", [this] { return GoToFrontDoor(); });
  const NodeId goHome = tree.Leaf("Go Home", [this] { return GoHome(); });

  // The loop's condition: it succeeds while the patron still needs a ticket and fails once the
  // wait is over.
  const NodeId ticketWhile = tree.Tree();
  tree.AddChild(ticketWhile, tree.Leaf("Wait for Ticket", [this] { return WaitForTicket(); }));
  const NodeId ticketLoop = tree.Loop("Ticket", ticketWhile);
  tree.AddChild(ticketLoop, tree.Leaf("Waiting for Ticket", [this] { return WaitingForTicket(); }));

  const NodeId selectArt = tree.RSelector("Select Art to View");
  for (size_t i = 0; i < art.size(); ++i) {
    const engine::GameObject* item = art[i].Get();
    tree.AddChild(selectArt, tree.Leaf("Go to " + (item ? item->name() : std::string()), static_cast<int>(i),
                                       [this](int val) { return GoToArt(val); }));
  }
  const NodeId lookWhile = tree.Tree();
  // The same isBored node serves as the entry check of the visit and as the condition for looking
  // at more art; isOpen and goHome are shared between two parents as well.
  tree.AddChild(lookWhile, isBored);
  const NodeId lookLoop = tree.Loop("Look", lookWhile);
  tree.AddChild(lookLoop, selectArt);

  const NodeId viewArt = tree.Sequence("View Art");
  for (NodeId step : {isOpen, isBored, goToFrontDoor, ticketLoop, lookLoop, goHome}) tree.AddChild(viewArt, step);
  const NodeId openWhile = tree.Tree();
  tree.AddChild(openWhile, isOpen);
  const NodeId bePatron = DepSequence_NavMesh(tree, "Be an Art Patron", openWhile, agent);
  tree.AddChild(bePatron, viewArt);

  const NodeId viewArtWithFallback = tree.Selector("View Art with Fallback");
  tree.AddChild(viewArtWithFallback, bePatron);
  // Reached when the visit fails, for instance because the gallery is closed or the patron is not
  // bored.
  tree.AddChild(viewArtWithFallback, goHome);
  tree.AddChild(viewArtWithFallback);

  StartRoutine(GetBored());
}

engine::Routine PatronBehaviour::GetBored() {
  for (;;) {
    // From 50 it takes three steps to count as bored: 70, 90, 110. The clamp stops the growth at
    // 1000.
    boredom = engine::mathf::Clamp(boredom + 20, 0, 1000);
    co_await engine::WaitForSeconds(static_cast<float>(engine().random().Range(1, 5)));
  }
}

Node::Status PatronBehaviour::IsBored() { return boredom < 100 ? Node::Status::FAILURE : Node::Status::SUCCESS; }

Node::Status PatronBehaviour::GoToFrontDoor() {
  engine::GameObject* door = frontdoor.Get();
  return door ? GoToDoor(*door) : Node::Status::FAILURE;
}

Node::Status PatronBehaviour::WaitForTicket() {
  // The opening hours are checked again here, so closing ends the wait even when no ticket came.
  if (ticket || IsOpen() == Node::Status::FAILURE) return Node::Status::FAILURE;
  return Node::Status::SUCCESS;
}

Node::Status PatronBehaviour::WaitingForTicket() {
  // Succeeds at once and registers on each run; the waiting itself comes from the loop around this
  // leaf.
  Blackboard::Instance().RegisterPatron(gameObject());
  isWaiting = true;
  return Node::Status::SUCCESS;
}

Node::Status PatronBehaviour::GoToArt(int i) {
  if (i < 0 || static_cast<size_t>(i) >= art.size()) return Node::Status::FAILURE;
  engine::GameObject* item = art[static_cast<size_t>(i)].Get();
  if (!item || !item->activeSelf()) return Node::Status::FAILURE;
  const Node::Status s = GoToLocation(item->transform().position());
  // Paid only on arrival. A patron at 250 who loses 150 is at 100 and still bored, so it goes on
  // to more art; one at 120 drops to 0.
  if (s == Node::Status::SUCCESS) boredom = engine::mathf::Clamp(boredom - engine().random().Range(100, 200), 0, 1000);
  return s;
}

Node::Status PatronBehaviour::GoHome() {
  engine::GameObject* home = homeBase.Get();
  // Cleared before the walk starts, so that a worker on its way sees through PatronWaiting that
  // this patron has left.
  isWaiting = false;
  return home ? GoToLocation(home->transform().position()) : Node::Status::FAILURE;
}
