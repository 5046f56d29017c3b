#pragma once
// A result panel (level cleared, game over, or a level that could not be read): hidden until the
// end of the attempt, then shown over the board until the player leaves with its button.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace BlockPuzzle {

class ResultView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> view;

  void SetUp();
  void Show();
  bool IsShown() const;
};

}  // namespace BlockPuzzle
