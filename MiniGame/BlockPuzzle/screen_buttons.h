#pragma once
// The two navigation buttons of the game's screens: back to the level chooser over what is shown,
// and exit from a window to the level chooser.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace BlockPuzzle {

// The screens that hold them set their links, always: checked once when built, then used as they are.
class BackButtonCtrl : public engine::Component {
 public:
  engine::Ref<engine::GameObject> levelSelect;

  // Shows the level chooser.
  void Back();

  void RequiredLinks(engine::LinkList& links) override;
};

class ExitButtonCtrl : public engine::Component {
 public:
  engine::Ref<engine::GameObject> levelSelect;
  engine::Ref<engine::GameObject> currentWindow;

  // Hides the window it sits in and shows the level chooser.
  void Back();

  void RequiredLinks(engine::LinkList& links) override;
};

}  // namespace BlockPuzzle
