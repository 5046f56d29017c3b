/*
 * Builds a selector that offers patrolling first and chasing second. One sight leaf serves both:
 * inverted, it is the condition for the patrol; as it stands, it opens the chase.
 */
#include "battle/ai/demonstration/cop.h"

#include "engine/core/transform.h"

void Cop::Start() {
  // The base has to run first: it empties the tree, and it sets agent, which the patrol's
  // dependency sequence takes by value below.
  BTAgent::Start();
  const NodeId canSee = tree.Leaf("Can See Robber?", [this] { return CanSeeRobber(); });
  const NodeId cantSee = tree.Inverter("Can't See Robber");
  tree.AddChild(cantSee, canSee);
  const NodeId conditions = tree.Sequence("Patrol Conditions");
  tree.AddChild(conditions, cantSee);
  const NodeId patrolWhile = tree.Tree();
  tree.AddChild(patrolWhile, conditions);

  const NodeId selectPoint = tree.Sequence("Select Patrol Point");
  for (const auto& point : patrolPoints) {
    engine::Ref<engine::GameObject> at = point;
    tree.AddChild(selectPoint, tree.Leaf("Go to " + (at ? at->name() : std::string()), [this, at] {
      engine::GameObject* p = at.Get();
      return p ? GoToLocation(p->transform().position()) : Node::Status::FAILURE;
    }));
  }
  const NodeId patrol = DepSequence_NavMesh(tree, "Patrol Until", patrolWhile, agent);
  tree.AddChild(patrol, selectPoint);

  const NodeId chase = tree.Sequence("Chase");
  tree.AddChild(chase, canSee);
  tree.AddChild(chase, tree.Leaf("Chase Robber", [this] { return ChaseRobber(); }));

  const NodeId beACop = tree.Selector("Be a cop");
  tree.AddChild(beACop, patrol);
  tree.AddChild(beACop, chase);
  tree.AddChild(beACop);
}

Node::Status Cop::CanSeeRobber() {
  engine::GameObject* target = robber.Get();
  if (!target) return Node::Status::FAILURE;
  // The robber is looked for within 60 degrees either side of straight ahead, or within 5 units in
  // any direction.
  return CanSee(target->transform().position(), "Robber", 5.0f, 60.0f);
}

Node::Status Cop::ChaseRobber() {
  engine::GameObject* target = robber.Get();
  if (!target) return Node::Status::FAILURE;
  // The chase aims at a fixed point 10 units along the line to the robber, not at the robber
  // itself. With the cop at (0, 0, 0) and the robber at (3, 0, 4), rl is (6, 0, 8), beyond the
  // robber.
  if (state == ActionState::IDLE) {
    const engine::Vector3 position = transform().position();
    rl = position + (target->transform().position() - position).Normalized() * 10.0f;
  }
  return GoToLocation(rl);
}
