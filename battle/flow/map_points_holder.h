#pragma once
// The battle map's points: where the units stand at the start and where the challenger may
// patrol. Patrol points are picked to cover the map: each pick adds the most points within 1.5
// units that no earlier pick covered.
#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class MapPointsHolder : public engine::Component {
 public:
  using Point = engine::Ref<engine::GameObject>;

  std::vector<Point> patrolPoints;
  Point playerSpawnPoint;
  Point enemySpawnPoint;
  std::vector<Point> selectedPatrolPoints;

  engine::Transform* GetPlayerSpawnPoint() const { return playerSpawnPoint ? &playerSpawnPoint->transform() : nullptr; }
  engine::Transform* GetEnemySpawnPoint() const { return enemySpawnPoint ? &enemySpawnPoint->transform() : nullptr; }
  // A fresh selection of up to 25 points (fewer when the map has fewer).
  const std::vector<Point>& GetPatrolPoints();
  void SelectPatrolPoints(int pointCount);

 private:
  using PointSet = std::set<engine::GameObject*>;
  Point SelectBestPoint(const std::vector<Point>& available, const PointSet& covered);
  PointSet GetCoverage(const Point& point) const;
};
