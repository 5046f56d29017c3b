/*
 * Keeps the list of targets and searches it in full on each request, comparing straight-line
 * distances.
 */
#include "battle/weapons/target_holder.h"

#include <algorithm>

#include "battle/weapons/i_target.h"

void TargetHolder::UnregisterTarget(ITarget* target) {
  auto it = std::find(targets.begin(), targets.end(), target);
  // Removes one entry at most; an unregistered target changes nothing.
  if (it != targets.end()) targets.erase(it);
}

ITarget* TargetHolder::GetTarget(engine::Vector3 currentPos) const {
  ITarget* best = nullptr;
  float bestDistance = 0.0f;
  for (ITarget* target : targets) {
    const float distance = (target->GetPosition() - currentPos).Magnitude();
    // The first target is taken at whatever distance.
    if (!best || distance < bestDistance) {
      best = target;
      bestDistance = distance;
    }
  }
  return best;
}
