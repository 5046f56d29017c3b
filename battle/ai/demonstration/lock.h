#pragma once
// On a door: a locked door turns an agent back at arrival.
#include "engine/core/component.h"

class Lock : public engine::Component {
 public:
  bool isLocked = false;
};
