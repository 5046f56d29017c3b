#pragma once
// Keeps the first copy of an object alive across scene loads; any later copy removes itself.
// Nothing places one yet: the bridge defines it for the objects a mini-game's own data marks to
// outlive a scene load, and it stays for the mini-games being built on the bridge.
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
