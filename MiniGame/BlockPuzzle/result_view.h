#pragma once
// A result panel (level cleared, game over, or a level that could not be read): hidden until the
// end of the attempt, then shown over the board until the player leaves with its button.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace BlockPuzzle {

class ResultView : public engine::Component {
 public:
  // Set by the template, always: checked once when it is built, then used as it is.
  engine::Ref<engine::GameObject> view;

  void SetUp();
  void Show();
  bool IsShown() const;

  void RequiredLinks(engine::LinkList& links) override;
};

}  // namespace BlockPuzzle
