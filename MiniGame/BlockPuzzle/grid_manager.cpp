/*
 * Draws a Board as cell objects and converts between screen points and cells. CreateGrid makes the
 * cells once, from Awake, and stores them row by row; Show then copies the board's state onto them
 * by switching overlays. CellAt and CellCenter rest on the same pitch as the layout, so a change
 * to one must be carried into the others.
 */
#include "MiniGame/BlockPuzzle/grid_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace BlockPuzzle {

namespace {

using engine::Color;

// The two base tints of the 3 x 3 checkerboard, the hover and the filled cell.
constexpr Color kBase[2] = {{0.20f, 0.26f, 0.40f, 1.0f}, {0.26f, 0.33f, 0.50f, 1.0f}};
constexpr Color kHover = {1.0f, 1.0f, 1.0f, 0.35f};
constexpr Color kActive = {0.98f, 0.70f, 0.22f, 1.0f};

engine::ui::Image& Overlay(engine::Scene& scene, engine::GameObject& cell, const char* name, Color color) {
  engine::GameObject& object = scene.CreateObject(name, &cell.transform());
  object.AddComponent<engine::ui::RectTransform>().StretchToParent();
  auto& image = object.AddComponent<engine::ui::Image>();
  image.SetSprite("rounded_white");
  image.SetColor(color);
  image.SetRaycastTarget(false);
  object.SetActive(false);
  return image;
}

void SetShown(const engine::Ref<engine::ui::Image>& image, bool on) { image->gameObject().SetActive(on); }

}  // namespace

void GridSquare::SetUp() {
  SetShown(hoverImage, false);
  SetShown(activeImage, false);
  canBePlaced_ = true;
}

// canBePlaced_ is the reverse of the filled overlay, so the two change together. The hover is
// dropped as well, which is why Show calls SetHover after this.
void GridSquare::ActivateSquare() {
  SetShown(hoverImage, false);
  SetShown(activeImage, true);
  canBePlaced_ = false;
}

void GridSquare::DeactivateSquare() {
  SetShown(hoverImage, false);
  SetShown(activeImage, false);
  canBePlaced_ = true;
}

void GridSquare::SetImage(int mode) {
  normalImage->SetColor(kBase[mode & 1]);
}

void GridSquare::SetHover(bool on) { SetShown(hoverImage, on); }

void GridSquare::RequiredLinks(engine::LinkList& links) {
  links.Add("normalImage", normalImage);
  links.Add("hoverImage", hoverImage);
  links.Add("activeImage", activeImage);
}

void GridManager::CreateGrid() {
  if (!gridSquares_.empty()) return;
  // Written back to the fields because SquareAt and CellAt use them as limits; unclamped values
  // would index past the stored cells.
  rows = std::clamp(rows, 1, kMaxBoardSide);
  columns = std::clamp(columns, 1, kMaxBoardSide);
  const float pitch = Pitch();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      engine::BuildScope build(scene());  // the cell's links are checked as it is made
      engine::GameObject& cell =
          scene().CreateObject("Cell " + std::to_string(r) + " " + std::to_string(c), &transform());
      auto& rect = cell.AddComponent<engine::ui::RectTransform>();
      // Anchored at the parent's top-left corner, so y runs negative downwards: with pitch 54,
      // cell (1, 2) sits at x = 2 + 2 * 54 = 110 and y = -(2 + 54) = -56.
      rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
      rect.SetPivot({0.0f, 1.0f});
      rect.SetSizeDelta({cellSize, cellSize});
      rect.SetAnchoredPosition({squareOffset * 0.5f + c * pitch, -(squareOffset * 0.5f + r * pitch)});
      auto& base = cell.AddComponent<engine::ui::Image>();
      base.SetSprite("rounded_white");
      base.SetRaycastTarget(false);
      auto& square = cell.AddComponent<GridSquare>();
      square.normalImage = base.RefAs<engine::ui::Image>();
      square.activeImage = Overlay(scene(), cell, "Active", kActive).RefAs<engine::ui::Image>();
      square.hoverImage = Overlay(scene(), cell, "Hover", kHover).RefAs<engine::ui::Image>();
      square.SetUp();
      square.SetImage(Board::BaseSpriteMode(r, c));
      gridSquares_.push_back(square.RefAs<GridSquare>());
    }
}

// Relies on the row-major order in which CreateGrid stored the cells: (2, 3) on 9 columns is index
// 21. Null for a cell off the board or one that no longer exists.
GridSquare* GridManager::SquareAt(int row, int col) {
  if (row < 0 || row >= rows || col < 0 || col >= columns) return nullptr;
  return gridSquares_[static_cast<size_t>(row * columns + col)].Get();
}

void GridManager::Show(const Board& board) {
  for (int r = 0; r < rows && r < board.rows(); ++r)
    for (int c = 0; c < columns && c < board.columns(); ++c) {
      GridSquare* square = SquareAt(r, c);
      if (!square) continue;
      if (board.Filled(r, c))
        square->ActivateSquare();
      else
        square->DeactivateSquare();
      // Filled cells get no hover, so a shape dragged over them highlights only the free cells.
      square->SetHover(board.Selected(r, c) && !board.Filled(r, c));
    }
}

std::optional<Cell> GridManager::CellAt(engine::Vector2 screen) {
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  engine::Vector2 local;
  if (!rect || !rect->ScreenPointToLocal(screen, local)) return std::nullopt;
  const engine::Rect area = rect->rect();
  // A square selects the cell whose pitch (gap included) holds its centre.
  const float col = std::floor((local.x - area.XMin()) / Pitch());
  // Local y grows upwards while rows count down, so the distance is measured from the top edge:
  // 120 units below it gives floor(120 / 54) = row 2.
  const float row = std::floor((area.YMax() - local.y) / Pitch());
  // Compared as floats before the cast, since converting an out-of-range float to int is
  // undefined; the negated form also turns NaN away.
  if (!(col >= 0.0f && col < static_cast<float>(columns) && row >= 0.0f && row < static_cast<float>(rows)))
    return std::nullopt;
  return Cell{static_cast<int>(row), static_cast<int>(col)};
}

// Inverse of CellAt: cell (0, 0) has its centre half a pitch, 27 units, from the left and top
// edges. The cell is not range-checked.
engine::Vector2 GridManager::CellCenter(Cell cell) {
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!rect) return {};
  const engine::Rect area = rect->rect();
  return rect->LocalPointToScreen(
      {area.XMin() + (static_cast<float>(cell.col) + 0.5f) * Pitch(), area.YMax() - (static_cast<float>(cell.row) + 0.5f) * Pitch()});
}

}  // namespace BlockPuzzle
