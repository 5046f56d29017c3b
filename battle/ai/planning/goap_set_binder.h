#pragma once
// Gives the opponent's mind its agent type from the scene's planner, at every activation.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::planning {
class GoapRunner;
}

class GoapSetBinder : public engine::Component {
 public:
  static constexpr const char* kAgentTypeName = "GeneralEnemyAgent";
  engine::Ref<engine::planning::GoapRunner> goapBehaviour;

 protected:
  void OnEnable() override;
};
