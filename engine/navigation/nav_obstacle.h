#pragma once
// A box on the floor that agents walk around while it is enabled; switched off (a door opened)
// its cells are free again. It carves the cells under it where it stands when it is enabled.
// Sight rays know nothing of it: what blocks a look is a collider.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_grid.h"

namespace engine::navigation {

class NavObstacle : public Component {
 public:
  Vector3 size = Vector3::One();  // x and z across the floor, centred on the object

  const std::vector<GridCell>& carved() const { return carved_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationWorld;
  void Carve();
  void Uncarve();

  std::vector<GridCell> carved_;
  uint64_t carvedInBake_ = 0;
};

}  // namespace engine::navigation
