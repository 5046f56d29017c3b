#pragma once
// The opponent's wish: defeat the player from its first frame, and again whenever the player
// comes within reach; wander when the player leaves (which the agent type in use does not hold,
// so the planner refuses it and the opponent keeps on).
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

struct AttackConfig;
class PlayerSensor;
class SurviveBehavior;
namespace engine {
class Transform;
}
namespace engine::planning {
class ActionProvider;
}

class EnemyBrain : public engine::Component {
 public:
  engine::Ref<PlayerSensor> playerSensor;
  std::shared_ptr<AttackConfig> attackConfig;
  engine::Ref<SurviveBehavior> surviveBehavior;  // nothing reads it
  engine::Ref<engine::planning::ActionProvider> actionProvider;
  bool playerIsInRange = false;  // nothing reads it

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void PlayerEnter(engine::Transform& player);
  void PlayerExit(engine::Vector3 lastKnownPosition);
};
