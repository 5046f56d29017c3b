#pragma once
// The home screen's objects that a battle hides and shows again.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class HideObjectController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> objectsToHide;

  void HideObjects() { SetAll(false); }
  void ShowObject() { SetAll(true); }

 private:
  void SetAll(bool active) {
    for (auto& object : objectsToHide)
      if (object) object->SetActive(active);
  }
};
