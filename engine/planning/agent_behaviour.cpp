/*
 * Reads the agent's position from its transform at each call, caching nothing.
 */
#include "engine/planning/agent_behaviour.h"

#include "engine/core/transform.h"

namespace engine::planning {

Vector3 AgentBehaviour::position() const { return transform().position(); }

}  // namespace engine::planning
