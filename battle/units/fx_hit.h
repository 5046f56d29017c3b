#pragma once
// A pooled hit effect: its particle renderers take the sorting layer they are given, and the
// effect goes back to its pool once its particles have stopped.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_burst.h"

class FxHit : public engine::Component {
 public:
  std::vector<engine::Ref<engine::render::ParticleBurst>> renderers;

  void SetLayer(const std::string& layerName);

 protected:
  void Start() override;
  void OnEnable() override { sawPlaying_ = false; }
  // Stands in for the particle system's "stopped" report.
  void LateUpdate() override;

 private:
  void CollectRenderers();
  bool sawPlaying_ = false;
};
