#pragma once
// The line of a game's win panel that says what the win will pay: the gem icon and "+40", read
// from the player's record each time the panel shows (a premium player is paid less).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
namespace engine::ui {
class Text;
}

namespace Communication {

class WinReward : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> amount;

 protected:
  void OnEnable() override;
};

// "WinReward" in `box`, centred on `centre` (the box's own units from its middle).
WinReward& AddWinReward(engine::Scene& scene, engine::Transform& box, engine::Vector2 centre);

}  // namespace Communication
