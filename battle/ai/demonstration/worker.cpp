/*
 * Builds and drives the worker's behaviour tree. AllocatePatron takes a patron off the blackboard
 * and keeps it in the patron member, which PatronWaiting and GoToPatron then read, so allocation
 * has to come first in the sequence. When no patron can be served, the selector falls back to the
 * office.
 */
#include "battle/ai/demonstration/worker.h"

#include "battle/ai/demonstration/blackboard.h"
#include "battle/ai/demonstration/patron_behaviour.h"
#include "engine/core/transform.h"

void Worker::Start() {
  BTAgent::Start();
  const NodeId waitingWhile = tree.Tree();
  tree.AddChild(waitingWhile, tree.Leaf("Is Patron Waiting?", [this] { return PatronWaiting(); }));
  // The walk depends on the patron still waiting, so it is given up when the patron goes home.
  const NodeId moveToPatron = DepSequence_NavMesh(tree, "Moving to Patron", waitingWhile, agent);
  tree.AddChild(moveToPatron, tree.Leaf("Go to Patron", [this] { return GoToPatron(); }));
  const NodeId findPatron = tree.Sequence("Find a Patron");
  tree.AddChild(findPatron, tree.Leaf("Allocate Patron", [this] { return AllocatePatron(); }));
  tree.AddChild(findPatron, moveToPatron);

  const NodeId beAWorker = tree.Selector("Be a worker");
  tree.AddChild(beAWorker, findPatron);
  tree.AddChild(beAWorker, tree.Leaf("Go to Office", [this] { return GoToOffice(); }));
  tree.AddChild(beAWorker);
}

Node::Status Worker::PatronWaiting() {
  engine::GameObject* p = patron.Get();
  const PatronBehaviour* behaviour = p ? p->GetComponent<PatronBehaviour>() : nullptr;
  if (!behaviour || !behaviour->isWaiting) return Node::Status::FAILURE;
  return Node::Status::SUCCESS;
}

Node::Status Worker::AllocatePatron() {
  Blackboard& board = Blackboard::Instance();
  if (board.patrons.empty()) return Node::Status::FAILURE;
  // Taken from the end: with A, B and C registered in that order, C is served first. Removing the
  // entry keeps it from being allocated again.
  patron = board.patrons.back();
  board.patrons.pop_back();
  return Node::Status::SUCCESS;
}

Node::Status Worker::GoToPatron() {
  engine::GameObject* p = patron.Get();
  if (!p) return Node::Status::FAILURE;
  const Node::Status s = GoToLocation(p->transform().position());
  if (s == Node::Status::SUCCESS) {
    // Setting the ticket ends the patron's wait, since its WaitForTicket fails from then on.
    if (auto* behaviour = p->GetComponent<PatronBehaviour>()) behaviour->ticket = true;
    patron = {};
  }
  return s;
}

Node::Status Worker::GoToOffice() {
  // Heading for the office lets go of a patron left over from a walk that was broken off.
  patron = {};
  engine::GameObject* at = office.Get();
  return at ? GoToLocation(at->transform().position()) : Node::Status::FAILURE;
}
