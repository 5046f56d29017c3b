/*
 * Builds and drives the robber's behaviour tree. A theft runs through a door, a piece of art and
 * the van, and depends on the gallery being closed, the cop being out of sight and money being
 * short. Steal and GoToVan share pickup: the first fills it, the second turns it into money and
 * empties it. SpendMoney drains the money alongside the tree, which in time makes the robber steal
 * again.
 */
#include "battle/ai/demonstration/robber_behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

void RobberBehaviour::Start() {
  BTAgent::Start();
  // The last argument of each door leaf is its starting sort order, so the front door comes first.
  // The leaf ids are kept in members because GoThroughDoor needs them to change that order later.
  const NodeId openDoor = tree.PSelector("Open Door");
  goToFrontDoor = tree.Leaf("Go To Frontdoor", [this] { return GoToFrontDoor(); }, {}, 1);
  goToBackDoor = tree.Leaf("Go To Backdoor", [this] { return GoToBackDoor(); }, {}, 2);
  tree.AddChild(openDoor, goToFrontDoor);
  tree.AddChild(openDoor, goToBackDoor);

  // Built as the robber's kit, though no branch of its tree uses them.
  tree.Leaf("Go To Diamond", [this] { return GoToDiamond(); }, {}, 1);
  tree.Leaf("Go To Painting", [this] { return GoToPainting(); }, {}, 2);
  for (const char* name : {"s1", "s2", "s3", "s4"}) tree.Sequence(name);

  const NodeId selectObject = tree.RSelector("Select Object to Steal");
  for (size_t i = 0; i < art.size(); ++i) {
    const engine::GameObject* item = art[i].Get();
    tree.AddChild(selectObject, tree.Leaf("Go to " + (item ? item->name() : std::string()), static_cast<int>(i),
                                          [this](int val) { return GoToArt(val); }));
  }
  const NodeId goToVan = tree.Leaf("Go To Van", [this] { return GoToVan(); });

  const NodeId isOpen = tree.Leaf("Is Open", [this] { return IsOpen(); });
  const NodeId isClosed = tree.Inverter("Is Closed");
  tree.AddChild(isClosed, isOpen);
  // One leaf with two uses: inverted it is a condition for stealing, and as it stands it opens the
  // Run Away sequence.
  const NodeId canSeeCop = tree.Leaf("Can See Cop?", [this] { return CanSeeCop(); });
  const NodeId cantSeeCop = tree.Inverter("Cant See Cop");
  tree.AddChild(cantSeeCop, canSeeCop);
  const NodeId invertMoney = tree.Inverter("Invert Money");
  tree.AddChild(invertMoney, tree.Leaf("Has Got Money", [this] { return HasGotMoney(); }));
  // All three must hold: closed, no cop in sight, and less than 500 in money.
  const NodeId conditions = tree.Sequence("Stealing Conditions");
  tree.AddChild(conditions, isClosed);
  tree.AddChild(conditions, cantSeeCop);
  tree.AddChild(conditions, invertMoney);
  const NodeId stealWhile = tree.Tree();
  tree.AddChild(stealWhile, conditions);

  const NodeId steal = DepSequence_NavMesh(tree, "Steal Something", stealWhile, agent);
  tree.AddChild(steal, openDoor);
  tree.AddChild(steal, selectObject);
  tree.AddChild(steal, goToVan);
  const NodeId stealWithFallback = tree.Selector("Steal with Fallback");
  tree.AddChild(stealWithFallback, steal);
  // When the theft fails or is broken off, the robber still heads for the van, and anything it
  // already carries is paid for there.
  tree.AddChild(stealWithFallback, goToVan);

  const NodeId runAway = tree.Sequence("Run Away");
  tree.AddChild(runAway, canSeeCop);
  tree.AddChild(runAway, tree.Leaf("Flee From Cop", [this] { return FleeFromCop(); }));

  const NodeId beAThief = tree.Selector("Be a thief");
  // Children are tried in the order they are added, so running away gets its turn when both the
  // theft and the walk to the van have failed.
  tree.AddChild(beAThief, stealWithFallback);
  tree.AddChild(beAThief, runAway);
  tree.AddChild(beAThief);
  tree.PrintTree();
  progress_.Fit(tree);  // the door leaves keep their live priority in it, from the first tick on

  StartRoutine(SpendMoney());
}

engine::Routine RobberBehaviour::SpendMoney() {
  for (;;) {
    // From 800 the seventh step gives 450, the first value that counts as short of money. The
    // clamp also caps the purse: 1200 less 50 becomes 1000.
    money = engine::mathf::Clamp(money - 50, 0, 1000);
    co_await engine::WaitForSeconds(static_cast<float>(engine().random().Range(1, 5)));
  }
}

Node::Status RobberBehaviour::HasGotMoney() { return money >= 500 ? Node::Status::SUCCESS : Node::Status::FAILURE; }

Node::Status RobberBehaviour::CanSeeCop() {
  engine::GameObject* target = cop.Get();
  // Without a cop there is nothing to see, and the inverted condition then lets the theft go
  // ahead.
  if (!target) return Node::Status::FAILURE;
  return CanSee(target->transform().position(), "Cop", 10.0f, 90.0f);
}

Node::Status RobberBehaviour::FleeFromCop() {
  engine::GameObject* target = cop.Get();
  if (!target) return Node::Status::FAILURE;
  return Flee(target->transform().position(), 10.0f);
}

// A locked door goes to the back of the queue for the next round; any other answer to the front.
Node::Status RobberBehaviour::GoThroughDoor(engine::GameObject* door, NodeId leaf) {
  const Node::Status s = door ? GoToDoor(*door) : Node::Status::FAILURE;
  // A missing door counts as a failure too, and a door still being walked to gets 1. If the front
  // door fails it goes to 10, so the back door with its starting 2 is ahead in the next round.
  progress_.SetSortOrder(leaf, s == Node::Status::FAILURE ? 10 : 1);
  return s;
}

Node::Status RobberBehaviour::GoToBackDoor() { return GoThroughDoor(backdoor.Get(), goToBackDoor); }
Node::Status RobberBehaviour::GoToFrontDoor() { return GoThroughDoor(frontdoor.Get(), goToFrontDoor); }

Node::Status RobberBehaviour::Steal(engine::GameObject* item) {
  // Art already delivered is inactive, so its leaf fails and the selector can turn to another
  // piece.
  if (!item || !item->activeSelf()) return Node::Status::FAILURE;
  const Node::Status s = GoToLocation(item->transform().position());
  if (s == Node::Status::SUCCESS) {
    // Parented to the robber, the piece moves along with it; nothing is taken until the walk has
    // succeeded.
    item->transform().SetParent(&transform());
    pickup = item->ref();
  }
  return s;
}

Node::Status RobberBehaviour::GoToArt(int i) {
  if (i < 0 || static_cast<size_t>(i) >= art.size()) return Node::Status::FAILURE;
  return Steal(art[static_cast<size_t>(i)].Get());
}

Node::Status RobberBehaviour::GoToDiamond() { return Steal(diamond.Get()); }
Node::Status RobberBehaviour::GoToPainting() { return Steal(painting.Get()); }

Node::Status RobberBehaviour::GoToVan() {
  engine::GameObject* at = van.Get();
  if (!at) return Node::Status::FAILURE;
  const Node::Status s = GoToLocation(at->transform().position());
  if (s == Node::Status::SUCCESS) {
    // Arriving empty-handed succeeds without pay. Emptying pickup keeps the next arrival from
    // being paid for the same piece. From 450 a sale gives 750, which takes six spending steps to
    // fall below 500 again.
    if (engine::GameObject* item = pickup.Get()) {
      money += 300;
      item->SetActive(false);
      pickup = {};
    }
  }
  return s;
}
