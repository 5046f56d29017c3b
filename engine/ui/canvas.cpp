/*
 * Places a canvas and converts points between its plane and screen pixels. Refresh rebuilds the
 * projection that ToScreen and FromScreen read, so conversions are only as current as the last
 * Refresh. A world-space root canvas takes its projection from its transform; in the screen modes
 * the flow is reversed, and Refresh sets the transform and size from the screen and camera. A
 * canvas below another enabled one leaves its layout to that one.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

Vector2 CanvasProjection::ToScreen(Vector2 p) const {
  // Canvas y grows upwards, screen y downwards. With centre (400, 300) and scale 2, (10, 20) lands
  // on (420, 260).
  if (!world) return {centre.x + p.x * scale, centre.y - p.y * scale};
  const Vector3 s = view.WorldToScreen(origin + axisX * p.x + axisY * p.y);
  return {s.x, s.y};
}

// Writes p only on success. In world space it takes two points on the pixel's line of sight, one
// unit of depth apart, and meets that line with the canvas plane.
bool CanvasProjection::FromScreen(Vector2 s, Vector2& p) const {
  if (!world) {
    if (scale == 0.0f) return false;
    p = {(s.x - centre.x) / scale, (centre.y - s.y) / scale};
    return true;
  }
  const float nearDepth = view.orthographic ? 0.0f : view.nearClip;
  const Vector3 a = view.ScreenToWorld({s.x, s.y, nearDepth});
  const Vector3 b = view.ScreenToWorld({s.x, s.y, nearDepth + 1.0f});
  const Vector3 dir = b - a;
  const Vector3 normal = Vector3::Cross(axisX, axisY);
  const float denom = Vector3::Dot(normal, dir);
  // The line runs along the plane, or the axes span no plane, so there is no single hit.
  if (std::fabs(denom) < 1e-9f) return false;
  const float t = Vector3::Dot(normal, origin - a) / denom;
  const Vector3 h = a + dir * t - origin;
  // Solve h = axisX * u + axisY * v on the plane.
  const float xx = Vector3::Dot(axisX, axisX), xy = Vector3::Dot(axisX, axisY), yy = Vector3::Dot(axisY, axisY);
  const float hx = Vector3::Dot(axisX, h), hy = Vector3::Dot(axisY, h);
  // The axes need be neither unit length nor perpendicular. For axisX (2, 0, 0), axisY (0, 1, 0)
  // and h (3, 3, 0), p is (1.5, 3).
  const float det = xx * yy - xy * xy;
  if (std::fabs(det) < 1e-12f) return false;
  p = {(hx * yy - hy * xy) / det, (hy * xx - hx * xy) / det};
  return true;
}

void Canvas::SetWorldCamera(render::Camera* camera) {
  worldCamera_ = camera ? camera->RefAs<render::Camera>() : Ref<render::Camera>();
}

// Searches the whole parent chain. A disabled canvas above does not count, so an inner canvas
// becomes a root while the outer one is off.
bool Canvas::IsRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* above = t->gameObject().GetComponent<Canvas>(); above && above->enabled() && !above->IsDestroyed())
      return false;
  return true;
}

// Camera mode without a living camera falls back to overlay.
bool Canvas::IsOverlay() const {
  return renderMode_ == RenderMode::ScreenSpaceOverlay ||
         (renderMode_ == RenderMode::ScreenSpaceCamera && !worldCamera_);
}

// Null for an overlay. A world-space canvas without its own camera uses the main one; Refresh
// copes with null in either case.
render::Camera* Canvas::ViewCamera() const {
  if (IsOverlay()) return nullptr;
  if (render::Camera* own = worldCamera_.Get()) return own;
  return engine().Get<render::Renderer>().mainCamera();
}

RectTransform& Canvas::rectTransform() {
  if (!rect_) rect_ = RequireRectTransform(gameObject()).RefAs<RectTransform>();
  return *rect_;
}

void Canvas::Awake() { rectTransform(); }

void Canvas::OnEnable() {
  engine().Get<UiSystem>().RegisterCanvas(this);
  Refresh();
}

void Canvas::OnDisable() {
  if (UiSystem* ui = engine().Find<UiSystem>()) ui->UnregisterCanvas(this);
}

void Canvas::Refresh() {
  RectTransform& rt = rectTransform();
  if (!IsRootCanvas()) {
    rt.SetDrivenByCanvas(false);  // laid out like any widget of the outer canvas
    return;
  }
  const Vector2 screen = engine().Get<render::Renderer>().ScreenSize();
  Transform& t = transform();

  if (renderMode_ == RenderMode::WorldSpace) {
    rt.SetDrivenByCanvas(false);
    scaleFactor_ = 1.0f;
    projection_.world = true;
    projection_.origin = t.position();
    // The axes are world vectors for one canvas unit, so they carry the transform's rotation and
    // scale.
    projection_.axisX = t.TransformPoint({1.0f, 0.0f, 0.0f}) - projection_.origin;
    projection_.axisY = t.TransformPoint({0.0f, 1.0f, 0.0f}) - projection_.origin;
    if (render::Camera* cam = ViewCamera()) {
      projection_.view = cam->View();
    } else {
      projection_.view = render::CameraView{};
      projection_.view.screen = screen;
    }
    return;
  }

  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(screen) : 1.0f;
  rt.SetDrivenByCanvas(true);
  // The projection maps the canvas origin to the screen centre, which needs a centred pivot.
  if (rt.pivot() != Vector2{0.5f, 0.5f}) rt.SetPivot({0.5f, 0.5f});
  // Size in canvas units: a 1920 by 1080 screen at factor 1.5 gives 1280 by 720.
  const Vector2 size = screen / scaleFactor_;
  if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
  projection_.world = false;
  projection_.centre = screen * 0.5f;
  projection_.scale = scaleFactor_;

  // Where the canvas sits in the world: over the camera's view at the plane distance, or, for an
  // overlay, with one world unit per screen pixel and the origin at the screen's lower left.
  Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  Quaternion rotation;
  float worldScale = scaleFactor_;
  if (render::Camera* cam = ViewCamera()) {
    const render::CameraView view = cam->View();
    position = view.position + view.forward * planeDistance_;
    rotation = cam->transform().rotation();
    const float pixelsPerUnit = view.ScaleAt(planeDistance_);
    // Makes one canvas unit cover scaleFactor_ pixels at the plane distance: factor 2 at 100
    // pixels per world unit gives 0.02.
    worldScale = pixelsPerUnit > 0.0f ? scaleFactor_ / pixelsPerUnit : 1.0f;
  }
  t.SetPosition(position);
  t.SetRotation(rotation);
  // Divides out the parent's scale, since only the local scale can be set: 2 under a parent of 4
  // becomes 0.5. A zero parent axis leaves the value undivided.
  Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::One();
  auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
  t.SetLocalScale({divide(worldScale, parentScale.x), divide(worldScale, parentScale.y), divide(worldScale, parentScale.z)});
}

}  // namespace engine::ui
