/*
 * Gathers the bursts once, on first need, since SetLayer may come before Start, then watches them
 * every frame.
 */
#include "battle/units/fx_hit.h"

#include "engine/core/game_object.h"
#include "foundation/pool/simple_pool.h"

void FxHit::CollectRenderers() {
  if (!renderers.empty()) return;
  for (auto* burst : gameObject().GetComponentsInChildren<engine::render::ParticleBurst>(true))
    renderers.push_back(burst->RefAs<engine::render::ParticleBurst>());
}

void FxHit::Start() { CollectRenderers(); }

void FxHit::SetLayer(const std::string& layerName) {
  CollectRenderers();
  for (auto& renderer : renderers)
    if (renderer) renderer->sortingLayerName = layerName;
}

void FxHit::LateUpdate() {
  bool alive = false;
  for (auto& renderer : renderers)
    if (renderer && (renderer->isPlaying() || renderer->particleCount() > 0)) alive = true;
  if (alive) {
    sawPlaying_ = true;
    return;
  }
  // Before any particle has been seen, an idle burst means "not started yet", so the effect must
  // not be returned.
  if (sawPlaying_) SimplePool::Despawn(gameObject());
}
