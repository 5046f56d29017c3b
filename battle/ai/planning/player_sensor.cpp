/*
 * Turns trigger contacts into player events: entering hands out the live transform, which a
 * listener can go on reading, while leaving hands out only the position at that moment.
 */
#include "battle/ai/planning/player_sensor.h"

#include "battle/control/player_mover.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void PlayerSensor::Awake() {
  if (auto* sphere = GetComponent<engine::physics3d::SphereCollider>())
    collider = sphere->RefAs<engine::physics3d::SphereCollider>();
}

void PlayerSensor::OnTriggerEnter(engine::physics3d::Collider3D& other) {
  if (auto* player = other.GetComponent<PlayerMover>()) OnPlayerEnter.Invoke(player->transform());
}

void PlayerSensor::OnTriggerExit(engine::physics3d::Collider3D& other) {
  if (auto* player = other.GetComponent<PlayerMover>()) OnPlayerExit.Invoke(player->transform().position());
}
