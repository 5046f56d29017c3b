#pragma once
// A straight line of two points drawn on the game's canvas, in the local space of its own
// rectangle: the paths between dots and the stroke's segments.
#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"

namespace OneLine {

class LineGraphic : public engine::ui::Graphic {
 public:
  float width = 20.0f;  // local units

  void SetPoints(engine::Vector2 from, engine::Vector2 to) {
    from_ = from;
    to_ = to;
  }
  void SetEnd(engine::Vector2 to) { to_ = to; }
  engine::Vector2 from() const { return from_; }
  engine::Vector2 to() const { return to_; }

  void AddDrawItems(const engine::ui::GraphicDrawContext& context, engine::render::DrawList& list) override;

 private:
  engine::Vector2 from_;
  engine::Vector2 to_;
};

}  // namespace OneLine
