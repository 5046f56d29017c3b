#pragma once
// The player's one means of action: a tap pulls the pin under the finger (a zero-length cast);
// a swipe, cast from the last point to this one each frame, cuts the first rope it meets or
// pulls the first pin, only the first thing hit. The trail follows the finger in rope levels.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine::render {
class LineRenderer;
}

namespace Pin {

class GameManager;

class TouchManager : public engine::Component {
 public:
  float trailTime = 0.14f;
  // Links its template sets, always: listed in RequiredLinks, then used as they are.
  engine::Ref<GameManager> game;
  engine::Ref<engine::render::LineRenderer> trail;

  void RequiredLinks(engine::LinkList& links) override;

 protected:
  void Update() override;

 private:
  void Hit(engine::Vector2 from, engine::Vector2 to);
  void ShowTrail(engine::Vector2 at, float dt);
  bool cutOn_ = false;
  engine::Vector2 oldMouse_, currentMouse_;
  struct TrailPoint {
    engine::Vector2 p;
    float age;
  };
  std::vector<TrailPoint> points_;
};

}  // namespace Pin
