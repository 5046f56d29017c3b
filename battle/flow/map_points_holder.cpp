/*
 * Picks patrol points greedily. Each round scores the remaining points by how many uncovered
 * neighbours they would add, takes the best one and marks its surroundings as covered. Random
 * fractions vary the choice between equals.
 */
#include "battle/flow/map_points_holder.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/math/vector3.h"

// The reference is to the member list, so the next call replaces what the caller sees.
const std::vector<MapPointsHolder::Point>& MapPointsHolder::GetPatrolPoints() {
  SelectPatrolPoints(25);
  return selectedPatrolPoints;
}

void MapPointsHolder::SelectPatrolPoints(int pointCount) {
  // Each call is a new selection, not 25 more on top of the last one.
  selectedPatrolPoints.clear();
  // Works on a copy without dead handles, so patrolPoints itself is left whole for GetCoverage.
  std::vector<Point> available;
  for (const Point& p : patrolPoints)
    if (p) available.push_back(p);
  PointSet covered;
  for (int i = 0; i < pointCount; ++i) {
    // A map with fewer points than asked has nothing left to pick.
    if (available.empty()) break;
    Point pick = SelectBestPoint(available, covered);
    selectedPatrolPoints.push_back(pick);
    for (engine::GameObject* c : GetCoverage(pick)) covered.insert(c);
    available.erase(std::find_if(available.begin(), available.end(), [&](const Point& p) { return p.Get() == pick.Get(); }));
  }
}

// `available` must not be empty, because the starting pick indexes into it.
MapPointsHolder::Point MapPointsHolder::SelectBestPoint(const std::vector<Point>& available, const PointSet& covered) {
  auto& random = engine().random();
  Point pick = available[static_cast<size_t>(random.Range(0, static_cast<int>(available.size())))];
  float bestScore = std::numeric_limits<float>::lowest();
  for (const Point& p : available) {
    int fresh = 0;
    for (engine::GameObject* c : GetCoverage(p))
      if (!covered.count(c)) ++fresh;
    // The fraction settles ties: two points adding 3 each score between 3 and 4, while one adding
    // 2 does not get past 3.
    const float score = static_cast<float>(fresh) + random.Range(0.0f, 1.0f);
    if (bestScore < score) {
      bestScore = score;
      pick = p;
    }
  }
  return pick;
}

MapPointsHolder::PointSet MapPointsHolder::GetCoverage(const Point& point) const {
  PointSet coverage;
  if (!point) return coverage;
  const engine::Vector3 at = point->transform().position();
  // A point covers itself too, at distance 0. With points at x = 0, 1 and 2, the middle one covers
  // three and each end two, so the middle goes first.
  for (const Point& p : patrolPoints)
    if (p && engine::Vector3::Distance(p->transform().position(), at) <= 1.5f) coverage.insert(p.Get());
  return coverage;
}
