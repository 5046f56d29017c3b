#pragma once
// The opponent's look around: the first collider on the attackable layers within the radius of
// the bot, which stands for the player's unit.
#include <array>

#include "engine/physics3d/collider_3d.h"

namespace engine::planning {
class AgentBehaviour;
}

using PlayerQueryBuffer = std::array<engine::physics3d::Collider3D*, 1>;

engine::physics3d::Collider3D* FindPlayerCollider(engine::planning::AgentBehaviour& agent, float radius,
                                                  uint32_t layerMask, PlayerQueryBuffer& colliders);
