/*
 * Gives the demonstration agents' leaves their walking, seeing and opening-hours checks.
 * GoToLocation is the core: Flee and GoToDoor pass its status on, and it remembers one walk
 * between ticks in state and walkingTo_. A walk is judged only when its leaf is ticked again.
 */
#include "battle/ai/demonstration/bt_agent.h"

#include <algorithm>
#include <cmath>

#include "battle/ai/demonstration/blackboard.h"
#include "battle/ai/demonstration/lock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/physics_world_3d.h"

using engine::Vector3;

NodeId DepSequence_NavMesh(BehaviourTree& tree, std::string name, NodeId dependency, engine::Ref<engine::navigation::NavAgent> agent) {
  return tree.DepSequence(std::move(name), dependency, [agent] {
    if (auto* nav = agent.Get()) nav->ResetPath();
  });
}

void BTAgent::Start() {
  auto* nav = gameObject().GetComponent<engine::navigation::NavAgent>();
  agent = nav ? nav->RefAs<engine::navigation::NavAgent>() : engine::Ref<engine::navigation::NavAgent>();
  StartTicking(0.1f, 1.0f);
}

Node::Status BTAgent::GoToLocation(Vector3 destination) {
  auto* nav = agent.Get();
  // At work on a walk elsewhere (another leaf's), the walk under way says nothing of this
  // destination: judged by it, a reachable place would fail as unreachable. Set off anew.
  const bool elsewhere = Vector3::Distance(destination, walkingTo_) > kSameDestination;
  // The order goes out on one tick and is judged from the next, so a place already reached still
  // answers RUNNING first. A destination that has shifted by 0.8 keeps the walk under way; one
  // that has shifted by 1.5 starts another.
  if (state == ActionState::IDLE || elsewhere) {
    if (nav) nav->SetDestination(destination);
    walkingTo_ = destination;
    state = ActionState::WORKING;
    return Node::Status::RUNNING;
  }
  // Without a NavAgent the agent's own position stands in for the path's end, so a destination 2
  // or more away fails.
  const Vector3 pathEnd = nav ? nav->pathEndPosition() : transform().position();
  if (Vector3::Distance(pathEnd, destination) >= 2.0f) {
    state = ActionState::IDLE;
    return Node::Status::FAILURE;
  }
  if (Vector3::Distance(transform().position(), destination) < 2.0f) {
    state = ActionState::IDLE;
    return Node::Status::SUCCESS;
  }
  return Node::Status::RUNNING;
}

Node::Status BTAgent::CanSee(Vector3 target, const std::string& tag, float distance, float maxAngle) {
  const Vector3 position = transform().position();
  const Vector3 direction = target - position;
  const Vector3 forward = transform().forward();
  const float lengths = std::sqrt(direction.SqrMagnitude() * forward.SqrMagnitude());
  float angle = 0.0f;
  // A target at the agent's own position gives no direction to measure; the angle stays 0 and
  // counts as straight ahead.
  if (lengths >= 1e-15f)
    angle = std::acos(std::clamp(Vector3::Dot(direction, forward) / lengths, -1.0f, 1.0f)) * engine::mathf::kRad2Deg;
  // Either condition is enough: with 60 degrees and a distance of 5, a target 30 away at 40
  // degrees is looked for, and so is one 3 away behind the agent.
  if (angle <= maxAngle || direction.Magnitude() <= distance) {
    const auto hit = engine().Get<engine::physics3d::PhysicsWorld3D>().Raycast(position, direction);
    if (hit && hit->gameObject().CompareTag(tag)) return Node::Status::SUCCESS;
  }
  return Node::Status::FAILURE;
}

Node::Status BTAgent::IsOpen() {
  const Blackboard& board = Blackboard::Instance();
  // Both ends count as open: with hours 6 and 20, 6 and 20 pass while 5 and 21 fail.
  if (board.timeOfDay < static_cast<float>(board.openTime) || board.timeOfDay > static_cast<float>(board.closeTime))
    return Node::Status::FAILURE;
  return Node::Status::SUCCESS;
}

Node::Status BTAgent::Flee(Vector3 location, float distance) {
  // The point chosen at the start is kept for the whole walk; worked out anew on each tick, it
  // would move ahead of the agent. With the threat at (0, 0, 0), the agent at (3, 0, 0) and a
  // distance of 10, it is (13, 0, 0).
  if (state == ActionState::WORKING) return GoToLocation(rememberedLocation);
  const Vector3 position = transform().position();
  rememberedLocation = position + (position - location).Normalized() * distance;
  return GoToLocation(rememberedLocation);
}

Node::Status BTAgent::GoToDoor(engine::GameObject& door) {
  const Node::Status s = GoToLocation(door.transform().position());
  if (s != Node::Status::SUCCESS) return s;
  // A door with no Lock counts as unlocked.
  if (const Lock* lock = door.GetComponent<Lock>(); lock && lock->isLocked) return Node::Status::FAILURE;
  if (auto* obstacle = door.GetComponent<engine::navigation::NavObstacle>()) obstacle->SetEnabled(false);
  return Node::Status::SUCCESS;
}
