#pragma once
// The rectangle of a UI element, placed in its parent's rectangle by anchors, pivot, anchored
// position and size delta, as the editor lays out screens. Local units are canvas units with y up.
//
// The anchored position is the offset of the pivot from the anchor reference point (the point
// between the two anchors picked by the pivot). The object's Transform local position is kept in
// step with it: setting either one moves the element, and when the parent's rectangle changes
// (a screen resize, a layout group) the anchored position is what stays.
#include <array>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/affine2d.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
struct CanvasProjection;

class RectTransform : public UiBehaviour {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() : UiBehaviour(Role::RectTransform) {}

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition();
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  // Distances of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin();
  Vector2 offsetMax();
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Makes the rectangle `size` long on the axis, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors at the parent's corners and no offsets: the element fills its parent.
  void StretchToParent();

  Vector3 localScale() const;
  void SetLocalScale(Vector3 s);
  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 p);

  // The rectangle in local units, relative to the pivot (x, y is the lower-left corner).
  Rect rect();
  Vector2 size() { return rect().Size(); }

  RectTransform* parentRect() const;
  // The outermost active canvas above (or on) this element; null outside any canvas.
  Canvas* rootCanvas() const;

  // Local plane -> the root canvas's plane (canvas units).
  Affine2D LocalToCanvas();
  // Corners on screen, pixels, y down: bottom-left, top-left, top-right, bottom-right. All zero
  // outside a canvas.
  std::array<Vector2, 4> ScreenCorners();
  Rect ScreenRect();  // bounding box of the corners
  Vector2 ScreenCenter();
  // World corners, same order, through the object's Transform.
  std::array<Vector3, 4> WorldCorners();

  // A screen point in this element's local plane; false when it cannot be mapped (no canvas, or
  // the point's ray misses a world canvas's plane).
  bool ScreenPointToLocal(Vector2 screen, Vector2& local);
  Vector2 LocalPointToScreen(Vector2 local);
  bool ContainsScreenPoint(Vector2 screen);

  // Made by a widget that found no rectangle on its object; one added explicitly later replaces it.
  bool addedImplicitly() const { return addedImplicitly_; }

  // The canvas sizes and places its own rectangle; nothing else moves it.
  void SetDrivenByCanvas(bool driven) { drivenByCanvas_ = driven; }
  bool drivenByCanvas() const { return drivenByCanvas_; }

  // Brings the Transform's local position in step with the anchored position against the
  // given parent rectangle; returns this element's rectangle. Used by the canvas walk, which
  // already knows the parent's rectangle.
  Rect SyncWithParent(const Rect& parentRect);

 protected:
  void Awake() override;

 private:
  friend RectTransform& RequireRectTransform(GameObject& object);
  Rect ParentRectOrEmpty();
  Vector2 AnchorReference(const Rect& parentRect) const;
  Rect RectIn(const Rect& parentRect) const;
  void Sync();
  void WritePosition(const Rect& parentRect);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 anchoredPosition_{};
  Vector2 lastWritten_{};
  bool synced_ = false;
  bool drivenByCanvas_ = false;
  bool addedImplicitly_ = false;
};

// The object's rectangle, added when it has none.
RectTransform& RequireRectTransform(GameObject& object);

// The local affine of one object: its Transform's x, y, z rotation and x, y scale.
Affine2D LocalAffine(const Transform& t);

// The corners of a local rectangle on screen, through the element's plane-to-canvas affine and the
// canvas's projection, in the order of RectTransform::ScreenCorners.
std::array<Vector2, 4> ScreenCornersOf(const Rect& r, const Affine2D& toCanvas, const CanvasProjection& projection);
// The bounding box of four corners.
Rect BoundsOf(const std::array<Vector2, 4>& corners);

}  // namespace engine::ui
