#pragma once
// A keyboard reader that was never finished: it holds a direction and a channel and does nothing.
// It stays for the arena, whose keyboard steering on the desktop is built on it next.
#include <memory>

#include "battle/control/event_channels.h"
#include "engine/core/component.h"
#include "engine/math/vector3.h"

class KeyInputReader : public engine::Component {
 public:
  engine::Vector3 direction;
  std::shared_ptr<Vector3EventChannel> moveVectorChannel;

  void CheckMoveInput() {}
};
