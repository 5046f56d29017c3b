/*
 * Reads the stick once a frame and feeds two listeners from the same values.
 */
#include "battle/control/joy_stick_input_reader.h"

#include "battle/control/battle_camera.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

void JoyStickInputReader::Start() {
  if (auto* found = GetComponent<engine::ui::Joystick>()) joystick = found->RefAs<engine::ui::Joystick>();
  else engine::LogError("JoyStickInputReader on '" + name() + "': no joystick on the object");
}

void JoyStickInputReader::Update() {
  if (!joystick) return;
  const float horizontal = joystick->Horizontal();
  const float vertical = joystick->Vertical();
  // A released stick is published too, as zero; PlayerMover keeps the last vector it was given, so
  // without that the hero would walk on.
  if (moveVectorChannel && !moveVectorChannel->Vector3Event.Empty())
    moveVectorChannel->Vector3Event.Invoke(engine::Vector3(horizontal, 0.0f, vertical));
  BattleCamera::Instance().MoveCamera(engine::Vector3(horizontal, 0.0f, 0.0f));
}
