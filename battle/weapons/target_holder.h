#pragma once
// Who the weapons can aim at: the registered challenger targets and the hero's target.
#include <vector>

#include "engine/math/vector3.h"

class ITarget;

class TargetHolder {
 public:
  std::vector<ITarget*> targets;
  ITarget* playerTarget = nullptr;

  void RegisterTarget(ITarget* target) { targets.push_back(target); }
  void UnregisterTarget(ITarget* target);
  void RegisterPlayer(ITarget* target) { playerTarget = target; }
  void UnregisterPlayer(ITarget*) { playerTarget = nullptr; }
  // The registered target nearest currentPos; the earlier registered one on a tie; none if empty.
  ITarget* GetTarget(engine::Vector3 currentPos) const;
  ITarget* GetPlayer() const { return playerTarget; }
};
