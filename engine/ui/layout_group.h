#pragma once
// Layout groups place their active children: in a row, in a column, or in a grid of equal cells.
// They run every frame before drawing and pointer hits while enabled; a disabled group leaves the
// children where it last put them. Children are pinned to the group's top-left corner and keep
// their own sizes (the grid gives each child the cell size).
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

class RectTransform;

struct RectPadding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

class LayoutGroup : public Component {
 public:
  RectPadding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now.
  virtual void SetLayout() = 0;
  // The size that holds every child, padding included (what a content size fitter asks for).
  virtual Vector2 PreferredSize() = 0;

  // Active children with a rectangle, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform& rectTransform();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Puts a child's top-left corner at `topLeft` (distances from the group's left and top edges).
  void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);
  float AlignX() const;
  float AlignY() const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  void SetLayout() override;
  Vector2 PreferredSize() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  Vector2 PreferredSize() override;
  // Columns and rows the children fill now.
  Vector2 CellCounts();
};

}  // namespace engine::ui
