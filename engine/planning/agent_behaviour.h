#pragma once
// The agent on a scene object: where it is, the target of the action it runs, and the events
// that tell the object's other components about that target.
#include <optional>

#include "engine/core/component.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/planning/target.h"

namespace engine::planning {

class AgentBehaviour : public Component {
 public:
  struct AgentEvents {
    // The agent came within the running action's stopping distance of its target.
    Event<const Target&> OnTargetInRange;
    // An action began with this target.
    Event<const Target&> OnTargetChanged;
    // The followed object of the running action's target is gone.
    Event<> OnTargetLost;
  };
  AgentEvents Events;

  Vector3 position() const;
  const std::optional<Target>& CurrentTarget() const { return currentTarget_; }

 private:
  friend class ActionProvider;
  std::optional<Target> currentTarget_;
};

}  // namespace engine::planning
