#pragma once
// Lets the pointer reach 3D colliders: while enabled, it is one of the event system's world
// pickers and answers with the object of the nearest collider under the pointer, seen through
// the camera on its own object (or the main camera when it has none). Triggers are hit too.
// The home game taps only widgets; this stays for the mini-games played on 3D objects (the
// cube block of the tap-away puzzle), which are being built.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics3d/physics_layers.h"
#include "engine/ui/world_picker.h"

namespace engine::physics3d {

class PhysicsRaycaster3D : public Component, public ui::WorldPicker {
 public:
  // Layers the pointer can reach, further limited by the camera's culling mask.
  uint32_t eventMask = kAllLayers;

  GameObject* Pick(Vector2 screen) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::physics3d
