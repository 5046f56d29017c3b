#pragma once
// A tray slot's shape on screen: one square per true cell, pooled from deal to deal, each with a
// red overlay that warns it lies over a filled cell while dragged.
#include <vector>

#include "MiniGame/BlockPuzzle/block_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace BlockPuzzle {

class SquareShape : public engine::Component {
 public:
  // Set by the shape as it makes the square, always: checked once, then used as they are.
  engine::Ref<engine::ui::Image> squareImage;
  engine::Ref<engine::ui::Image> squareRed;

  void SetUp();
  void SetRed(bool on);

  void RequiredLinks(engine::LinkList& links) override;
};

class Shape : public engine::Component {
 public:
  float squareSize = 50.0f;   // a square's side at full size: a board cell
  float squareOffset = 4.0f;  // gap between squares: the board's

  void CreateShape(const ShapeDefinition& shapeDefinition);
  const ShapeDefinition* CurShapeDefinition() const { return curShapeSO_; }
  // The squares in use, in the shape's row-major order of true cells.
  std::vector<SquareShape*> Squares();

 private:
  const ShapeDefinition* curShapeSO_ = nullptr;
  std::vector<engine::Ref<SquareShape>> curShape_;
  size_t used_ = 0;
};

}  // namespace BlockPuzzle
