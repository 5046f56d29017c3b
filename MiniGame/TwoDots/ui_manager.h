#pragma once
// The win and lose popups over the board. Both cover the board, so nothing under them takes a
// touch; the win popup says what the win pays before its button reports it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}

namespace TwoDots {

class UIManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> WinUI;
  engine::Ref<engine::GameObject> LoseUI;
  engine::Ref<engine::ui::Text> winReward;

  // The popups and the reward line, set by the template: listed here and used as they are.
  void RequiredLinks(engine::LinkList& links) override;

  void ShowPopUpWin();
  void ShowPopUpLose();
  void ClosePopUp();
};

}  // namespace TwoDots
