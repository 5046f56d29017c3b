#pragma once
// The board on screen: its cells (base sprite, hover and filled overlays) laid out row by row, and
// which cell lies under a point. The rules live in Board; this shows them.
#include <optional>
#include <vector>

#include "MiniGame/BlockPuzzle/board.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace BlockPuzzle {

class GridSquare : public engine::Component {
 public:
  // Set by the grid as it makes the cell, always: checked once, then used as they are.
  engine::Ref<engine::ui::Image> normalImage;
  engine::Ref<engine::ui::Image> hoverImage;
  engine::Ref<engine::ui::Image> activeImage;

  void SetUp();
  void ActivateSquare();
  void DeactivateSquare();
  void SetImage(int mode);
  void SetHover(bool on);
  bool CanBePlaced() const { return canBePlaced_; }

  void RequiredLinks(engine::LinkList& links) override;

 private:
  bool canBePlaced_ = true;
};

class GridManager : public engine::Component {
 public:
  int columns = kDefaultBoardSide;
  int rows = kDefaultBoardSide;
  float cellSize = 50.0f;     // a cell's side in canvas units
  float squareOffset = 4.0f;  // gap between cells

  // Makes the cells (once) and lays them out.
  void CreateGrid();
  // Shows the board: filled cells, and the hover over the selected ones.
  void Show(const Board& board);
  // The cell under a screen point; empty off the board.
  std::optional<Cell> CellAt(engine::Vector2 screen);
  // The screen point at the centre of a cell (tests and scripts aim with it).
  engine::Vector2 CellCenter(Cell cell);
  float Pitch() const { return cellSize + squareOffset; }
  GridSquare* SquareAt(int row, int col);

 protected:
  void Awake() override { CreateGrid(); }

 private:
  std::vector<engine::Ref<GridSquare>> gridSquares_;  // row-major
};

}  // namespace BlockPuzzle
