/*
 * Places an element from its anchors, pivot, size delta and anchored position, and converts
 * between its local space, the canvas and the screen. The Transform's local position holds the
 * result; SyncWithParent takes in moves made directly on the Transform, and WritePosition stores
 * the outcome. Layout setters sync first, then change their value, then write. Rectangles are
 * computed on demand through the parents, and screen queries refresh the root canvas before using
 * its projection.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

Affine2D LocalAffine(const Transform& t) {
  const Vector3 p = t.localPosition();
  const Vector3 s = t.localScale();
  const Quaternion q = t.localRotation();
  float degrees = 0.0f;
  // A turn about z alone is read straight from the quaternion: z and w both 0.7071 give 2 * 45 =
  // 90 degrees.
  if (q.x == 0.0f && q.y == 0.0f) {
    if (q.z != 0.0f) degrees = 2.0f * std::atan2(q.z, q.w) * mathf::kRad2Deg;
  } else {
    degrees = q.EulerAngles().z;  // a tilted element is drawn flat, turned only about z
  }
  return Affine2D::FromTRS({p.x, p.y}, degrees, {s.x, s.y});
}

std::array<Vector2, 4> ScreenCornersOf(const Rect& r, const Affine2D& toCanvas, const CanvasProjection& projection) {
  // Corners go round the rectangle in the same order as in WorldCorners.
  const Vector2 local[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
  std::array<Vector2, 4> out{};
  for (size_t i = 0; i < 4; ++i) out[i] = projection.ToScreen(toCanvas.Apply(local[i]));
  return out;
}

// Gives the upright box around the corners, whatever their order, so a turned element gets a box
// larger than itself.
Rect BoundsOf(const std::array<Vector2, 4>& corners) {
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vector2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

RectTransform& RequireRectTransform(GameObject& object) {
  if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
  RectTransform& rt = object.AddComponent<RectTransform>();
  // The mark makes this rectangle replaceable: one added explicitly later destroys it in Awake, so
  // anything kept for long should be a weak handle.
  rt.addedImplicitly_ = true;
  return rt;
}

void RectTransform::Awake() {
  if (addedImplicitly_) return;
  for (RectTransform* other : gameObject().GetComponents<RectTransform>())
    if (other != this && other->addedImplicitly_) scene().Destroy(*other);
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (Transform* t = &transform(); t; t = t->parent()) {
    // Overwritten on the way up, so the topmost enabled canvas wins over nested ones.
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) found = c;
  }
  return found;
}

Rect RectTransform::ParentRectOrEmpty() {
  RectTransform* parent = parentRect();
  // With no parent rectangle the anchors have nothing to span, and the size is just the size
  // delta.
  return parent ? parent->rect() : Rect{};
}

// The point the anchored position is measured from: the pivot's fraction of the way between the
// anchors. With anchors 0 to 1, pivot 0.5 and a parent from x = -100 to 100, it is x = 0.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
  const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                       anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + anchor.x * pr.width, pr.y + anchor.y * pr.height};
}

// The size is the anchors' share of the parent plus the size delta, laid out around the pivot at
// the origin. Anchors 0 to 1, a parent 200 wide and a delta of -20 give 180, from -90 to 90 at
// pivot 0.5.
Rect RectTransform::RectIn(const Rect& pr) const {
  const Vector2 size{(anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x,
                     (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::WritePosition(const Rect& pr) {
  const Vector2 want = AnchorReference(pr) + anchoredPosition_;
  const Vector3 lp = transform().localPosition();
  if (lp.x != want.x || lp.y != want.y) transform().SetLocalPosition({want.x, want.y, lp.z});
  // The next sync compares the Transform with this value to notice a move made elsewhere.
  lastWritten_ = want;
  synced_ = true;
}

Rect RectTransform::SyncWithParent(const Rect& pr) {
  if (drivenByCanvas_) return RectIn(Rect{});
  const Vector3 lp = transform().localPosition();
  const Vector2 ref = AnchorReference(pr);
  // The Transform was moved directly (or this is the first look at an object placed before it
  // had a rectangle): its position is what the element's anchored position now is.
  const bool movedDirectly = synced_ ? (lp.x != lastWritten_.x || lp.y != lastWritten_.y) : (lp.x != 0.0f || lp.y != 0.0f);
  // With the reference at 50, a Transform moved to 80 gives an anchored position of 30. If the
  // parent later grows and the reference becomes 70, the next sync writes 100.
  if (movedDirectly) anchoredPosition_ = Vector2{lp.x, lp.y} - ref;
  WritePosition(pr);
  return RectIn(pr);
}

void RectTransform::Sync() { SyncWithParent(ParentRectOrEmpty()); }

// Needs no sync, since the position plays no part in the size; the parents are asked in turn until
// one is missing or driven by a canvas.
Rect RectTransform::rect() {
  if (drivenByCanvas_) return RectIn(Rect{});
  return RectIn(ParentRectOrEmpty());
}

Vector2 RectTransform::anchoredPosition() {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  const Rect pr = ParentRectOrEmpty();
  SyncWithParent(pr);
  anchoredPosition_ = v;
  if (!drivenByCanvas_) WritePosition(pr);
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  const Rect pr = ParentRectOrEmpty();
  // Has to come before the anchors change, because a direct move must be measured against the old
  // reference point. The anchored position is then kept, so the element shifts with the new one.
  // The pivot setter works the same way.
  SyncWithParent(pr);
  anchorMin_ = min;
  anchorMax_ = max;
  if (!drivenByCanvas_) WritePosition(pr);
}

void RectTransform::SetPivot(Vector2 v) {
  const Rect pr = ParentRectOrEmpty();
  SyncWithParent(pr);
  pivot_ = v;
  if (!drivenByCanvas_) WritePosition(pr);
}

void RectTransform::SetSizeDelta(Vector2 v) {
  const Rect pr = ParentRectOrEmpty();
  SyncWithParent(pr);
  sizeDelta_ = v;
  if (!drivenByCanvas_) WritePosition(pr);
}

Vector2 RectTransform::offsetMin() {
  Sync();
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() {
  Sync();
  return {anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves the minimum corner and leaves the maximum one in place. From offsets 0 and 100 at pivot
// 0.5, a minimum of 20 gives size delta 80 and position 60, so the maximum is still 60 + 40 = 100.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  sizeDelta_ = sizeDelta_ - offset;
  SetAnchoredPosition(anchoredPosition_ + Vector2{offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  sizeDelta_ = sizeDelta_ + offset;
  // Here the minimum corner stays, so the position moves by the pivot's share of the change, which
  // is nothing at pivot 0.
  SetAnchoredPosition(anchoredPosition_ + Vector2{offset.x * pivot_.x, offset.y * pivot_.y});
}

// Solves RectIn for the size delta on one axis: anchors spanning half of a 400 wide parent already
// give 200, so a size of 300 needs a delta of 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect pr = ParentRectOrEmpty();
  Vector2 sd = sizeDelta_;
  if (axis == Axis::Horizontal)
    sd.x = size - (anchorMax_.x - anchorMin_.x) * pr.width;
  else
    sd.y = size - (anchorMax_.y - anchorMin_.y) * pr.height;
  SetSizeDelta(sd);
}

void RectTransform::StretchToParent() {
  SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  SetSizeDelta({0.0f, 0.0f});
  SetAnchoredPosition({0.0f, 0.0f});
}

Vector3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::SetLocalScale(Vector3 s) { transform().SetLocalScale(s); }
Vector3 RectTransform::localPosition() const { return transform().localPosition(); }
void RectTransform::SetLocalPosition(Vector3 p) {
  transform().SetLocalPosition(p);
  // Converts the new position to an anchored one now, against the parent's present rectangle.
  Sync();
}

Affine2D RectTransform::LocalToCanvas() {
  Canvas* canvas = rootCanvas();
  Affine2D m;
  for (Transform* t = &transform(); t; t = t->parent()) {
    GameObject& go = t->gameObject();
    // The canvas's own transform stays out of the matrix, as its projection takes over from canvas
    // space.
    if (canvas && &go == &canvas->gameObject()) break;
    // Each level is synced before its matrix is read, or a parent's old position would enter the
    // result.
    if (RectTransform* rt = go.GetComponent<RectTransform>()) rt->Sync();
    // Parents multiply from the left, so a point passes through the element's own transform first.
    m = LocalAffine(*t) * m;
  }
  return m;
}

std::array<Vector2, 4> RectTransform::ScreenCorners() {
  std::array<Vector2, 4> out{};
  Canvas* canvas = rootCanvas();
  // Without an enabled canvas the corners are all zero, which makes ScreenRect empty.
  if (!canvas) return out;
  canvas->Refresh();
  const Affine2D m = LocalToCanvas();
  return ScreenCornersOf(rect(), m, canvas->Projection());
}

Rect RectTransform::ScreenRect() { return BoundsOf(ScreenCorners()); }

Vector2 RectTransform::ScreenCenter() {
  const auto c = ScreenCorners();
  return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

std::array<Vector3, 4> RectTransform::WorldCorners() {
  Sync();
  const Rect r = rect();
  return {transform().TransformPoint({r.x, r.y, 0.0f}), transform().TransformPoint({r.x, r.YMax(), 0.0f}),
          transform().TransformPoint({r.XMax(), r.YMax(), 0.0f}), transform().TransformPoint({r.XMax(), r.y, 0.0f})};
}

// Leaves the output untouched when it returns false: no enabled canvas, a point the projection
// cannot map, or a matrix without an inverse, as when an element is scaled to 0 on one axis.
bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) {
  Canvas* canvas = rootCanvas();
  if (!canvas) return false;
  canvas->Refresh();
  Vector2 canvasPoint;
  if (!canvas->Projection().FromScreen(screen, canvasPoint)) return false;
  const Affine2D m = LocalToCanvas();
  if (!m.Invertible()) return false;
  local = m.Inverse().Apply(canvasPoint);
  return true;
}

Vector2 RectTransform::LocalPointToScreen(Vector2 local) {
  Canvas* canvas = rootCanvas();
  if (!canvas) return {};
  canvas->Refresh();
  return canvas->Projection().ToScreen(LocalToCanvas().Apply(local));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) {
  Vector2 local;
  if (!ScreenPointToLocal(screen, local)) return false;
  const Rect r = rect();
  // Tested in local space, so turned elements are hit by their true shape. Edges count as inside,
  // and a negative size contains nothing.
  return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

}  // namespace engine::ui
