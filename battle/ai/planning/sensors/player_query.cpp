/*
 * Runs a sphere overlap around the bot into the caller's one-slot buffer, so of several matching
 * colliders only one comes back; the slot is cleared first to drop the previous call's result.
 */
#include "battle/ai/planning/sensors/player_query.h"

#include "engine/core/engine.h"
#include "engine/physics3d/physics_world_3d.h"
#include "engine/planning/agent_behaviour.h"

engine::physics3d::Collider3D* FindPlayerCollider(engine::planning::AgentBehaviour& agent, float radius,
                                                  uint32_t layerMask, PlayerQueryBuffer& colliders) {
  colliders[0] = nullptr;
  auto& world = agent.engine().Get<engine::physics3d::PhysicsWorld3D>();
  const int found = world.OverlapSphere(agent.position(), radius, colliders, layerMask);
  return found > 0 ? colliders[0] : nullptr;
}
