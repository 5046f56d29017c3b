/*
 * Asks the shared holder for a target; a missing holder yields null, so nothing is fired.
 */
#include "battle/weapons/target_chooser.h"

#include "battle/weapons/i_shoot_actor.h"

ITarget* ClosestTargetChooser::GetTarget(IShootActor& actor) {
  return targets ? targets->GetTarget(actor.GetPosition()) : nullptr;
}

ITarget* PlayerTargetChooser::GetTarget(IShootActor&) { return targets ? targets->playerTarget : nullptr; }
