#pragma once
// Sizes its own rectangle to what its content wants: the layout group on the same object (all its
// children), or else the graphic (a label's text). Runs before the layout groups each frame,
// innermost first.
#include "engine/core/component.h"

namespace engine::ui {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutSize();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
