/*
 * A shared static reference decides in Awake: while it holds a live copy, a newcomer destroys its
 * whole game object.
 */
#include "MiniGame/host/persistent_object.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace Communication {

engine::Ref<PersistentObject> PersistentObject::instance;

void PersistentObject::Awake() {
  if (instance) {
    scene().Destroy(gameObject());
    return;
  }
  instance = RefAs<PersistentObject>();
  scene().DontDestroyOnLoad(gameObject());
}

}  // namespace Communication
