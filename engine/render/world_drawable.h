#pragma once
// Base of the components that draw in the world (sprites, lines, trails, particles, meshes).
// While enabled and active, the renderer asks each one, every frame, for its items as seen
// through a camera. Within one sorting layer and order, drawables farther from the camera are
// asked first, so nearer ones paint over them.
#include <string>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine::render {

class WorldDrawable : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // False when a view of the user interface draws it instead (a game on a canvas above the
  // home draws its own world): cameras then leave it out.
  bool drawnByCameras = true;

  // Adds this frame's items as seen through `view`, in its pixels. `base` carries the ordering
  // keys already filled in (layer index, order); copy it into each item.
  virtual void AddDrawItems(const CameraView& view, const DrawItem& base, DrawList& list) = 0;
  // The point whose depth sorts this drawable among its layer and order.
  virtual Vector3 SortPoint() const;

 protected:
  // Subclasses that override these call the base versions.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::render
