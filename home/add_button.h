#pragma once
// A shortcut button of the home: it opens the window its target names.
#include "engine/core/component.h"

class AddButton : public engine::Component {
 public:
  enum class PopupName { Minigame = 0, Pve = 1, DailyGift = 2 };

  PopupName popupName = PopupName::Minigame;

  // DailyGift opens the daily gift; Pve the campaign window with the chapter rewards over it;
  // Minigame does nothing.
  void OnClick();
};
