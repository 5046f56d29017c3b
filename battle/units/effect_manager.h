#pragma once
// Spawns the floating numbers of hits, misses and heals: picks the canvas (world or UI layer),
// scatters the position a little, and shows the number in the colour of its kind.
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas.h"
#include "foundation/core/singleton.h"

class TextDamage;

class EffectManager : public Singleton<EffectManager> {
 public:
  engine::Template objTextDamage;
  engine::Ref<engine::ui::Canvas> UIWORLD;  // numbers in the world
  engine::Ref<engine::ui::Canvas> UIFX;     // numbers on the UI layer

  // damage: negative or zero for a hit (minus the damage dealt), positive for a heal.
  TextDamage* SpawnTextDamage(int damage, engine::Vector3 position, bool isCrit, int layerId);
  TextDamage* SpawnMiss(engine::Vector3 position, int layerId);

 private:
  engine::Transform* CanvasTransform(const engine::Ref<engine::ui::Canvas>& canvas, const char* call) const;
};
