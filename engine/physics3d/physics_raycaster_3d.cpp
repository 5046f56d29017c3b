/*
 * Turns a pointer position into the object under it by casting a camera ray through the physics
 * world. Enabling the component adds it to the event system's pickers and disabling removes it.
 */
#include "engine/physics3d/physics_raycaster_3d.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/physics_world_3d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"

namespace engine::physics3d {

GameObject* PhysicsRaycaster3D::Pick(Vector2 screen) {
  if (!IsActiveAndEnabled()) return nullptr;
  const render::Camera* camera = GetComponent<render::Camera>();
  // A disabled camera on this object is passed over too, not just a missing one.
  if (!camera || !camera->IsActiveAndEnabled()) camera = engine().Get<render::Renderer>().mainCamera();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(screen);
  // The ray is as long as the span between the clip planes: 0.5 and 100 give 99.5.
  const float reach = camera->farClipPlane - camera->nearClipPlane;
  const auto hit = engine().Get<PhysicsWorld3D>().Raycast(ray, reach, eventMask & camera->cullingMask, true);
  return hit ? &hit->gameObject() : nullptr;
}

void PhysicsRaycaster3D::OnEnable() { engine().Get<ui::EventSystem>().AddWorldPicker(this); }

void PhysicsRaycaster3D::OnDisable() {
  if (ui::EventSystem* events = engine().Find<ui::EventSystem>()) events->RemoveWorldPicker(this);
}

}  // namespace engine::physics3d
