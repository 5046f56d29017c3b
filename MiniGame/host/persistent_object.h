#pragma once
// Not reached by the game, but part of the mini-game bridge as designed (built and tested): keeps
// the first copy of an object alive across scene loads; any later copy removes itself. It is for
// the objects a mini-game's own data marks to outlive a scene load; no game places one yet.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Communication {

class PersistentObject : public engine::Component {
 protected:
  void Awake() override;

 private:
  // The registered copy; reads empty once it is destroyed.
  static engine::Ref<PersistentObject> instance;
};

}  // namespace Communication
