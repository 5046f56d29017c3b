#pragma once
// Publishes the on-screen stick's direction on the hero's movement channel every frame, as
// (horizontal, 0, vertical), and slides the battle camera sideways with it.
#include <memory>

#include "battle/control/event_channels.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/joystick.h"

class JoyStickInputReader : public engine::Component {
 public:
  std::shared_ptr<Vector3EventChannel> moveVectorChannel;
  engine::Ref<engine::ui::Joystick> joystick;  // the stick on the same object, found at start

 protected:
  void Start() override;
  void Update() override;
};
