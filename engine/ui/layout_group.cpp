/*
 * Works out where the children of a row, column or grid go, counting right and down from the
 * group's top-left corner, and writes the result through PlaceChild. A group is registered with
 * the UI system while enabled. SetLayout and PreferredSize start from the same list of children,
 * so both ignore inactive ones.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
// Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. A divisor of 0 gives 0.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

RectTransform& LayoutGroup::rectTransform() {
  return RequireRectTransform(gameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform().children()) {
    GameObject& go = child->gameObject();
    // A child switched off leaves no gap, and one already marked destroyed is passed over.
    if (go.IsDestroyed() || !go.activeSelf()) continue;
    if (RectTransform* rt = go.GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

void LayoutGroup::OnEnable() { engine().Get<UiSystem>().RegisterLayoutGroup(this); }

void LayoutGroup::OnDisable() {
  if (UiSystem* ui = engine().Find<UiSystem>()) ui->UnregisterLayoutGroup(this);
}

float LayoutGroup::AlignX() const { return AnchorFactorX(childAlignment); }
float LayoutGroup::AlignY() const { return AnchorFactorY(childAlignment); }

// Distances here grow downward while anchored y grows upward, hence the minus. With both anchors
// on one point the size delta is the size itself. For pivot (0.5, 0.5), size (100, 40) and topLeft
// (10, 20), the anchored position is (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
  const Vector2 corner{0.0f, 1.0f};
  if (child.anchorMin() != corner || child.anchorMax() != corner) child.SetAnchors(corner, corner);
  if (child.sizeDelta() != size) child.SetSizeDelta(size);
  const Vector2 p = child.pivot();
  child.SetAnchoredPosition({topLeft.x + p.x * size.x, -(topLeft.y + (1.0f - p.y) * size.y)});
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  const Rect r = rectTransform().rect();
  const float innerW = r.width - padding.left - padding.right;
  const float innerH = r.height - padding.top - padding.bottom;
  std::vector<RectTransform*> children = LayoutChildren();
  std::vector<Vector2> sizes;
  sizes.reserve(children.size());
  float total = 0.0f;
  for (RectTransform* c : children) {
    // Sizes are read before any child is touched; PlaceChild then pins the anchors and writes the
    // same size, so a stretched child keeps its present one.
    sizes.push_back(c->size());
    total += vertical_ ? sizes.back().y : sizes.back().x;
  }
  // n children have n - 1 gaps; on an empty list the unsigned subtraction would wrap around.
  if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  // The alignment factor shares out the free space: 300 inside, 200 used and a factor of 0.5 start
  // the row 50 past the padding. When children overflow, the free space is negative and the same
  // factor spills them equally at both ends.
  float along = vertical_ ? padding.top + (innerH - total) * AlignY() : padding.left + (innerW - total) * AlignX();
  for (size_t i = 0; i < children.size(); ++i) {
    const Vector2 s = sizes[i];
    Vector2 topLeft;
    if (vertical_) {
      topLeft = {padding.left + (innerW - s.x) * AlignX(), along};
      along += s.y + spacing;
    } else {
      topLeft = {along, padding.top + (innerH - s.y) * AlignY()};
      along += s.x + spacing;
    }
    PlaceChild(*children[i], topLeft, s);
  }
}

// Adds up sizes along the group's direction and takes the largest across it. A column of (100, 30)
// and (80, 50) with spacing 10 asks for 100 by 90, plus padding.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
  float along = 0.0f, across = 0.0f;
  std::vector<RectTransform*> children = LayoutChildren();
  for (RectTransform* c : children) {
    const Vector2 s = c->size();
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
  return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

// First finds how many columns and rows the settings allow, then cuts both to what the children
// need.
Vector2 GridLayoutGroup::CellCounts() {
  const int n = static_cast<int>(LayoutChildren().size());
  const Rect r = rectTransform().rect();
  int countX = 1, countY = 1;
  // A count of 0 or less is taken as 1, so the grid has at least one column or row.
  const int fixed = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    countX = fixed;
    countY = std::max(1, CeilDiv(n, countX));
  } else if (constraint == Constraint::FixedRowCount) {
    countY = fixed;
    countX = std::max(1, CeilDiv(n, countY));
  } else {
    const float width = r.width - padding.left - padding.right;
    const float height = r.height - padding.top - padding.bottom;
    // k cells have k - 1 gaps, so one gap is added before dividing: width 320, cells 100 and
    // spacing 10 give floor(330.001 / 110) = 3. The 0.001 keeps rounding from losing a cell on an
    // exact fit. A step of zero or less gives one column instead of a division.
    countX = cellSize.x + spacing.x <= 0.0f ? 1
             : std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    countY = cellSize.y + spacing.y <= 0.0f ? 1
             : std::max(1, static_cast<int>(std::floor((height + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
  }
  int actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    // Unused columns are dropped so that alignment works on the filled part: 2 children with room
    // for 5 count as 2 columns.
    actualX = std::clamp(countX, 1, std::max(1, n));
    actualY = std::clamp(countY, 1, std::max(1, CeilDiv(n, countX)));
  } else {
    // Filling downward can also shrink a fixed column count: 4 children in 3 columns give 2 rows,
    // and those need only 2 columns.
    actualY = std::clamp(countY, 1, std::max(1, n));
    actualX = std::clamp(countX, 1, std::max(1, CeilDiv(n, countY)));
  }
  return {static_cast<float>(actualX), static_cast<float>(actualY)};
}

void GridLayoutGroup::SetLayout() {
  std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const Rect r = rectTransform().rect();
  const Vector2 counts = CellCounts();
  const int actualX = static_cast<int>(counts.x), actualY = static_cast<int>(counts.y);
  const int perMainAxis = startAxis == Axis::Horizontal ? actualX : actualY;
  const Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  const float innerW = r.width - padding.left - padding.right;
  const float innerH = r.height - padding.top - padding.bottom;
  const Vector2 start{padding.left + (innerW - required.x) * AlignX(), padding.top + (innerH - required.y) * AlignY()};
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (size_t i = 0; i < children.size(); ++i) {
    const int index = static_cast<int>(i);
    // With rows of 3, child 4 lands in column 4 % 3 = 1 of row 4 / 3 = 1.
    int x = startAxis == Axis::Horizontal ? index % perMainAxis : index / perMainAxis;
    int y = startAxis == Axis::Horizontal ? index / perMainAxis : index % perMainAxis;
    // Mirrors the index within the filled grid: of 3 columns, 0 becomes 2, so a short last row
    // sits against the right side.
    if (fromRight) x = actualX - 1 - x;
    if (fromBottom) y = actualY - 1 - y;
    PlaceChild(*children[i], {start.x + (cellSize.x + spacing.x) * x, start.y + (cellSize.y + spacing.y) * y}, cellSize);
  }
}

Vector2 GridLayoutGroup::PreferredSize() {
  const int n = static_cast<int>(LayoutChildren().size());
  const int fixed = std::max(1, constraintCount);
  int columns, rows;
  if (constraint == Constraint::FixedColumnCount) {
    columns = fixed;
    rows = CeilDiv(n, fixed);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = fixed;
    columns = CeilDiv(n, fixed);
  } else {
    // A flexible grid asks for a nearly square number of columns (5 children give 3), while its
    // rows follow from the group's present rectangle.
    columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    rows = static_cast<int>(CellCounts().y);
  }
  // With no columns the formula would count minus one gap, so the width is set to 0.
  const float w = columns > 0 ? columns * cellSize.x + (columns - 1) * spacing.x : 0.0f;
  const float h = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0.0f;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

}  // namespace engine::ui
