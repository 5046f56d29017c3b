/*
 * Builds and drives the tree of an enemy that either chases the player or walks its wander points.
 * Both branches hang on the same sight check: the chase needs it to succeed, the wandering needs
 * it to fail. Both also move through GoToLocation, so a wander walk that is cut short has to be
 * cleared away before the chase begins.
 */
#include "battle/ai/enemy/enemy_basic.h"

#include "battle/control/enemy_mover.h"
#include "battle/weapons/i_target.h"
#include "battle/weapons/target_holder.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"

using engine::Vector3;

void EnemyBasic::StartAgent() {
  BTAgent_Custom::StartAgent();
  const NodeId canSee = tree.Leaf("Can see player", [this] { return CanSeePlayer(); });

  const NodeId findAndChase = tree.Sequence("Find And Chase Sequence");
  tree.AddChild(findAndChase, canSee);
  tree.AddChild(findAndChase, tree.Leaf("Chase Player", [this] { return ChasePlayer(); }));

  const NodeId cantSee = tree.Inverter("Can't see player");
  // The sight leaf is shared with the chase sequence, so both branches judge by the same test.
  tree.AddChild(cantSee, canSee);
  const NodeId wanderDependency = tree.Tree();
  const NodeId wanderCondition = tree.Sequence("Wander condition");
  tree.AddChild(wanderCondition, cantSee);
  tree.AddChild(wanderDependency, wanderCondition);

  // A sequence, so the points are visited in list order, and a point that fails ends the round.
  // Each leaf carries its index for GoToPoint and an abort handler that turns the walk into a
  // chase.
  const NodeId selectWanderPoint = tree.Sequence("Select Wander Point");
  for (size_t i = 0; i < wanderPoints.size(); ++i) {
    const engine::GameObject* point = wanderPoints[i].Get();
    tree.AddChild(selectWanderPoint,
                  tree.Leaf("Go to " + (point ? point->name() : std::string()), static_cast<int>(i),
                            [this](int val) { return GoToPoint(val); }, [this] { return AbortAndChasePlayer(); }));
  }
  const NodeId wander = DepSequence_Custom(tree, "Wander and find Player", wanderDependency, agent);
  tree.AddChild(wander, selectWanderPoint);

  const NodeId beAnEnemy = tree.Selector("Be a enemy");
  tree.AddChild(beAnEnemy, findAndChase);
  tree.AddChild(beAnEnemy, wander);
  tree.AddChild(beAnEnemy);
}

engine::Transform* EnemyBasic::GetRandomWanderPoints() {
  // Without points there is nothing to draw from; the sensors then give no target.
  if (wanderPoints.empty()) return nullptr;
  const int index = engine().random().Range(0, static_cast<int>(wanderPoints.size()) - 1);
  engine::GameObject* point = wanderPoints[static_cast<size_t>(index)].Get();
  return point ? &point->transform() : nullptr;
}

Node::Status EnemyBasic::CanSeePlayer() {
  ITarget* player = targetHolder ? targetHolder->GetPlayer() : nullptr;
  if (!player) return Node::Status::FAILURE;
  // Measured as plain distance, with no regard to facing or walls. A player at exactly
  // sightDistance is not seen.
  return Vector3::Distance(transform().position(), player->GetPosition()) < sightDistance ? Node::Status::SUCCESS
                                                                                           : Node::Status::FAILURE;
}

Node::Status EnemyBasic::ChasePlayer() {
  ITarget* player = targetHolder ? targetHolder->GetPlayer() : nullptr;
  const Vector3 self = transform().position();
  // This vector points from the player to the enemy, and subtracting it moves the goal towards the
  // player. With the enemy at x 0, the player at x 5 and a chaseDistance of 2, the goal is x 2.
  // Without a player it is zero and the goal is the enemy's own position.
  const Vector3 towards = player ? (self - player->GetPosition()).Normalized() : Vector3::Zero();
  cachedChasePosition = self - towards * chaseDistance;
  return GoToLocation(cachedChasePosition);
}

Node::Status EnemyBasic::GoToPoint(int val) {
  // The leaves keep the indices they got in StartAgent, so a shorter list set later makes the
  // surplus ones fail here.
  if (val < 0 || static_cast<size_t>(val) >= wanderPoints.size()) return Node::Status::FAILURE;
  engine::GameObject* point = wanderPoints[static_cast<size_t>(val)].Get();
  if (!point) return Node::Status::FAILURE;
  return GoToLocation(point->transform().position());
}

Node::Status EnemyBasic::AbortAndChasePlayer() {
  // The old walk is dropped first, so that the chase sets out from idle and without the path to
  // the wander point.
  state = ActionState::IDLE;
  if (EnemyMover* mover = agent.Get()) mover->ResetPath();
  return ChasePlayer();
}
