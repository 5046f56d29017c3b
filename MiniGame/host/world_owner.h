#pragma once
// The world a physics game's level lives in: a root object of its own (the game panel is a canvas,
// which moves and scales its children), removed with the component that owns it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace Communication {

class WorldOwner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> world;

  void RequiredLinks(engine::LinkList& links) override { links.Add("world", world); }

 protected:
  void OnDestroy() override {
    // When the whole scene is torn down the world may be gone first.
    if (engine::GameObject* w = world.Get()) scene().Destroy(*w);
  }
};

}  // namespace Communication
