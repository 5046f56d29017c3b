#pragma once
// The base of the demonstration agents: ticks its behaviour tree on a timer of its own and walks
// a navigation agent. Its start hook sets it up and starts ticking; a subclass runs the base's
// first, then hangs its nodes on `tree`.
#include <string>

#include "battle/ai/behaviour_tree/behaviour_tree.h"
#include "battle/ai/behaviour_tree/timed_tree_agent.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
}
namespace engine::navigation {
class NavAgent;
}

// A dependency sequence over the navigation agent: when its dependency fails, the agent stops
// where it is.
NodeId DepSequence_NavMesh(BehaviourTree& tree, std::string name, NodeId dependency,
                           engine::Ref<engine::navigation::NavAgent> agent);

class BTAgent : public TimedTreeAgent {
 public:
  BTAgent() : TimedTreeAgent(0.5f) {}
  enum class ActionState : int32_t { IDLE = 0, WORKING = 1 };

  engine::Ref<engine::navigation::NavAgent> agent;
  ActionState state = ActionState::IDLE;
  engine::Vector3 rememberedLocation;  // where it flees to

  // Whether a ray from the agent towards `target` first meets an object tagged `tag`; it looks
  // when the target is within `maxAngle` degrees of where the agent faces, or within `distance`.
  Node::Status CanSee(engine::Vector3 target, const std::string& tag, float distance, float maxAngle);
  Node::Status IsOpen();
  Node::Status Flee(engine::Vector3 location, float distance);
  // RUNNING on the way, SUCCESS nearer than 2, FAILURE when the planned path ends 2 or more short.
  // Asked for another place while at work on a walk, it sets off for that place.
  Node::Status GoToLocation(engine::Vector3 destination);
  // There, FAILURE at a locked door; an unlocked one is opened (its navigation obstacle switched off).
  Node::Status GoToDoor(engine::GameObject& door);

 protected:
  void Start() override;

 private:
  // A go-to farther than this from the walk under way is a walk of its own.
  static constexpr float kSameDestination = 1.0f;

  engine::Vector3 walkingTo_;
};
