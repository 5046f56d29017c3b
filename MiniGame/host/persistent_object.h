#pragma once
// Keeps the first copy of an object alive across scene loads; any later copy removes itself.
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
