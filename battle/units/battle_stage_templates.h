#pragma once
// The battle stage's object templates: the floating damage number and the hit effect. They are
// registered with the asset loader under "TextDamage" and "FxHit" (data/catalog/battle_stage.json).
#include "engine/core/template.h"

namespace engine {
class AssetLoader;
}

engine::Template MakeTextDamageTemplate();
engine::Template MakeFxHitTemplate();
void RegisterBattleStageTemplates(engine::AssetLoader& loader);
