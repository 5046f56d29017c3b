/*
 * Plans an agent's way over the navigation grid and moves it along the resulting waypoints frame
 * by frame. SetDestination stores the target and plans at once; Update plans again when the
 * world's revision has changed, then spends the frame's walking distance on the waypoints and
 * drops those it reached.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/navigation_world.h"

namespace engine::navigation {

bool NavAgent::SetDestination(Vector3 target) {
  destination_ = target;
  hasDestination_ = true;
  return Plan();
}

bool NavAgent::Plan() {
  waypoints_.clear();
  pathComplete_ = false;
  const Vector3 from = transform().position();
  pathEnd_ = from;
  auto& world = engine().Get<NavigationWorld>();
  // Recorded before the early returns, so a failed plan is not repeated each frame but waits for
  // another revision.
  plannedAt_ = world.revision();
  if (!world.baked()) return false;
  const NavGrid& grid = world.grid();
  const GridPath path = FindPath(grid, grid.CellAt(from), grid.CellAt(destination_));
  if (path.cells.empty()) return false;
  pathComplete_ = path.complete;
  // The start cell is where the agent already stands; it walks from there to the next centres.
  for (size_t i = 1; i < path.cells.size(); ++i) waypoints_.push_back(grid.CellCentre(path.cells[i]));
  if (pathComplete_) {
    // The last stretch goes to the point itself, not the centre of its cell.
    if (!waypoints_.empty()) waypoints_.back() = {destination_.x, from.y, destination_.z};
    else waypoints_.push_back({destination_.x, from.y, destination_.z});
  }
  if (!waypoints_.empty()) {
    // An incomplete path ends at a cell centre, which lies at the grid's height; the end is moved
    // to the agent's own height.
    waypoints_.back().y = from.y;
    pathEnd_ = waypoints_.back();
  }
  // Also true for a path that falls short, even one without waypoints, so callers need
  // pathComplete() to tell.
  return true;
}

void NavAgent::ResetPath() {
  waypoints_.clear();
  hasDestination_ = false;
  pathComplete_ = false;
  destination_ = transform().position();
  pathEnd_ = destination_;
  velocity_ = Vector3::Zero();
}

void NavAgent::Warp(Vector3 position) {
  transform().SetPosition(position);
  ResetPath();
}

Vector3 NavAgent::pathEndPosition() const { return waypoints_.empty() ? transform().position() : pathEnd_; }

float NavAgent::remainingDistance() const {
  float total = 0.0f;
  Vector3 at = transform().position();
  for (const Vector3& point : waypoints_) {
    total += Vector3::Distance(at, point);
    at = point;
  }
  return total;
}

void NavAgent::Update() {
  auto& world = engine().Get<NavigationWorld>();
  // Arriving does not clear hasDestination_, so a changed world makes even an agent that has
  // arrived plan again, until ResetPath.
  if (hasDestination_ && world.revision() != plannedAt_) Plan();
  velocity_ = Vector3::Zero();
  const float dt = engine().time().deltaTime();
  float budget = speed * dt;
  if (waypoints_.empty() || budget <= 0.0f || dt <= 0.0f) return;
  Transform& t = transform();
  const Vector3 start = t.position();
  Vector3 at = start;
  Vector3 heading;
  size_t reached = 0;
  // Carries leftover distance past each waypoint, so corners cost no speed. With a budget of 1 and
  // legs of 0.4 and 2, it finishes the first and goes 0.6 along the second.
  while (reached < waypoints_.size() && budget > 0.0f) {
    const Vector3 next = waypoints_[reached];
    const Vector3 towards = next - at;
    const float length = towards.Magnitude();
    if (length > 1e-6f) heading = towards;
    if (length <= budget) {
      at = next;
      budget -= length;
      ++reached;
    } else {
      at = at + towards * (budget / length);
      budget = 0.0f;
    }
  }
  waypoints_.erase(waypoints_.begin(), waypoints_.begin() + static_cast<std::ptrdiff_t>(reached));
  t.SetPosition(at);
  // Measured from the straight line between start and end, so it drops below `speed` when the
  // frame rounds a corner or ends at the last waypoint.
  velocity_ = (at - start) / dt;
  // Height is left out so that the agent turns without tilting; a purely vertical or zero move
  // keeps the old rotation.
  const Vector3 flat{heading.x, 0.0f, heading.z};
  if (flat.SqrMagnitude() > 1e-10f) t.SetRotation(Quaternion::LookRotation(flat));
}

}  // namespace engine::navigation
