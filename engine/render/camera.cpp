/*
 * Maps points between world and screen through a CameraView, a snapshot that Camera::View builds
 * from the transform and the camera's settings. Both directions share ScaleAt, so they undo each
 * other when the depth is passed along. Cameras register with the Renderer while enabled.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace engine::render {
namespace {
constexpr float kMinDepth = 1e-6f;
}

Vector3 CameraView::WorldToScreen(Vector3 world) const {
  const Vector3 v = ToView(world);
  const float s = ScaleAt(v.z);
  // Screen y points down, hence the minus. With the default view, 960 / 10 = 96 pixels per unit,
  // so view offset (1, 1) lands on (366, 384).
  return {screen.x * 0.5f + v.x * s, screen.y * 0.5f - v.y * s, v.z};
}

Vector3 CameraView::ScreenToWorld(Vector3 p) const {
  const float s = ScaleAt(p.z);
  const float vx = (p.x - screen.x * 0.5f) / s;
  const float vy = (screen.y * 0.5f - p.y) / s;
  return position + right * vx + up * vy + forward * p.z;
}

float CameraView::ScaleAt(float depth) const {
  if (orthographic) return PixelsPerUnit();
  // Keeps the division finite at the eye's own plane. Larger negative depths keep their sign and
  // project mirrored, so callers test InFront first.
  const float d = std::fabs(depth) < kMinDepth ? kMinDepth : depth;
  return focal / d;
}

float CameraView::SortDepth(Vector3 world) const {
  // Perspective sorts by distance from the eye, which doesn't change when the camera only turns.
  return orthographic ? ToView(world).z : (world - position).Magnitude();
}

bool Camera::IsMain() const { return isMain || gameObject().CompareTag("MainCamera"); }

Vector2 Camera::PixelSize() const {
  if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
  return engine().Get<Renderer>().ScreenSize();
}

CameraView Camera::View() const {
  CameraView v;
  const Transform& t = transform();
  v.position = t.position();
  v.right = t.right();
  v.up = t.up();
  v.forward = t.forward();
  v.orthographic = orthographic;
  // PixelsPerUnit divides by this, so zero or negative sizes are raised.
  v.orthographicSize = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  v.screen = PixelSize();
  const float fov = mathf::Clamp(fieldOfView, 0.01f, 179.0f);
  v.focal = v.screen.y * 0.5f / std::tan(fov * 0.5f * mathf::kDeg2Rad);
  return v;
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
  const CameraView v = View();
  const Vector3 onNear = v.ScreenToWorld({screenPoint.x, screenPoint.y, v.nearClip});
  if (v.orthographic) return {onNear, v.forward};
  return {onNear, (onNear - v.position).Normalized()};
}

void Camera::OnEnable() { engine().Get<Renderer>().RegisterCamera(this); }

void Camera::OnDisable() {
  // Unlike OnEnable, this copes with a Renderer that can't be found.
  if (Renderer* r = engine().Find<Renderer>()) r->UnregisterCamera(this);
}

}  // namespace engine::render
