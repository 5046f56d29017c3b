/*
 * Ties a drawable's registration with the renderer to its being enabled and disabled.
 */
#include "engine/render/world_drawable.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace engine::render {

Vector3 WorldDrawable::SortPoint() const { return transform().position(); }

void WorldDrawable::OnEnable() { engine().Get<Renderer>().RegisterDrawable(this); }

void WorldDrawable::OnDisable() {
  // The lookup may yield null; disabling then does nothing.
  if (Renderer* r = engine().Find<Renderer>()) r->UnregisterDrawable(this);
}

}  // namespace engine::render
