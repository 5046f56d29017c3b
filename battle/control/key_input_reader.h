#pragma once
// Not reached by the game, but part of the battle's input as designed: a keyboard reader that
// holds a direction and a channel and does nothing (so there is nothing to test).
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
