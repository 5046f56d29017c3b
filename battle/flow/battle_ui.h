#pragma once
// The battle's interface root: the joystick (arena battles only) and the leave button.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/ref.h"

class BattleUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> joyStick;

  void EnableJoystick() { SetJoystick(true); }
  void DisableJoystick() { SetJoystick(false); }

  void RequiredLinks(engine::LinkList& links) override { links.Add("joyStick", joyStick); }

 private:
  void SetJoystick(bool active) {
    joyStick->SetActive(active);
  }
};
