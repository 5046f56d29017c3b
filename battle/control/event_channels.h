#pragma once
// Channel assets: each holds one event that a sender raises and any number of receivers
// subscribe to. A channel is shared (held by std::shared_ptr) and outlives the scene objects that
// meet on it, so receivers subscribe when enabled and leave when disabled.
//
// Raising calls the subscribers in subscription order; a handler subscribed twice runs twice.
// A raise runs over the list as it stood when it began: handlers added or removed by a handler
// take effect from the next raise.
#include <functional>

#include "engine/events/event.h"
#include "engine/math/vector3.h"

class ITarget;

class BoolEventChannel {
 public:
  engine::Event<bool> BoolEvent;
  void RaiseEvent(bool value) { BoolEvent.Invoke(value); }
};

class IntEventChannel {
 public:
  engine::Event<int> IntEvent;
  void RaiseEvent(int value) { IntEvent.Invoke(value); }
};

class Vector3EventChannel {
 public:
  engine::Event<engine::Vector3> Vector3Event;
  void RaiseEvent(engine::Vector3 value) { Vector3Event.Invoke(value); }
};

class VoidEventChannel {
 public:
  engine::Event<> VoidEvent;
  void RaiseEvent() { VoidEvent.Invoke(); }
};

// A unit's weapon has opened: the action releases the shot, the target is who it is aimed at.
class WeaponEventChannel {
 public:
  using Action = std::function<void()>;
  engine::Event<Action, ITarget*> WeaponStartEvent;
  void RaiseStartEvent(Action animationFinishAction, ITarget* target) {
    WeaponStartEvent.Invoke(std::move(animationFinishAction), target);
  }
};
