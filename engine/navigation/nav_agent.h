#pragma once
// An agent that walks the navigation grid: given a destination it plans a path at once and walks
// it at its own speed in the frame update, turned to face the way it walks (what it looks along
// is where it goes). An unreachable destination gets a path to the reachable cell nearest to it;
// `pathEndPosition` tells where the planned path ends, so a caller can see it falls short. When
// an obstacle is switched on or off, the agent plans its way to the destination again.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine::navigation {

class NavAgent : public Component {
 public:
  float speed = 3.5f;  // units a second

  // Plans a path from where the agent stands. False, with the path cleared, when there is no grid.
  bool SetDestination(Vector3 target);
  // Stops and forgets the path; the destination becomes where the agent stands.
  void ResetPath();
  // Puts the agent at a point at once, without a path.
  void Warp(Vector3 position);

  Vector3 destination() const { return destination_; }
  bool hasPath() const { return !waypoints_.empty(); }
  // Whether the planned path reaches the destination's cell.
  bool pathComplete() const { return pathComplete_; }
  // Where the planned path ends: the destination, the centre of the cell nearest an unreachable
  // destination, or where the agent stands when it has no path.
  Vector3 pathEndPosition() const;
  // Along what is left of the path.
  float remainingDistance() const;
  Vector3 velocity() const { return velocity_; }
  const std::vector<Vector3>& waypoints() const { return waypoints_; }

 protected:
  void Update() override;

 private:
  bool Plan();

  Vector3 destination_;
  bool pathComplete_ = false;
  bool hasDestination_ = false;
  std::vector<Vector3> waypoints_;  // still to reach, the next first
  Vector3 pathEnd_;
  Vector3 velocity_;
  uint64_t plannedAt_ = 0;  // the world's revision the path was planned on
};

}  // namespace engine::navigation
