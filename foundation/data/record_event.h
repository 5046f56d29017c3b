#pragma once
// An event of the player record: a copy of the record starts without listeners, so that replacing
// the record's values keeps the live record's subscribers.
#include "engine/events/event.h"

template <typename... Args>
class RecordEvent : public engine::Event<Args...> {
 public:
  RecordEvent() = default;
  RecordEvent(const RecordEvent&) : engine::Event<Args...>() {}
  RecordEvent& operator=(const RecordEvent&) { return *this; }
};
