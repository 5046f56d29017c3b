/*
 * Picks a target through the shared holder; without a holder there is none to shoot.
 */
#include "battle/weapons/target_choose_so.h"

#include "battle/weapons/i_shoot_actor.h"

ITarget* ClosestTargetSO::GetTarget(IShootActor& actor) {
  return targets ? targets->GetTarget(actor.GetPosition()) : nullptr;
}

ITarget* PlayerTargetSO::GetTarget(IShootActor&) { return targets ? targets->playerTarget : nullptr; }
