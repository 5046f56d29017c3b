#pragma once
// The drawn link: one bar per stretch of the path between its turning cells, over the tiles.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine::ui {
class Image;
}

namespace ZembrioGame {

class DrawLine : public engine::Component {
 public:
  static constexpr float kWidth = 8.0f;

  // The bars it draws with: three, for a path of at most two turns.
  std::vector<engine::Ref<engine::ui::Image>> segments;

  // Positions in the board's own space, in order along the path.
  void RequiredLinks(engine::LinkList& links) override;

  void DrawLink(const std::vector<engine::Vector2>& positions);
  void Hide();
  // The positions drawn last (empty when hidden).
  const std::vector<engine::Vector2>& positions() const { return positions_; }

 private:
  std::vector<engine::Vector2> positions_;
};

}  // namespace ZembrioGame
