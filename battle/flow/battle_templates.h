#pragma once
// Registers the battle's templates with the asset loader under the builder names that
// data/catalog/battle.json lists: "BattleMap", "HeroUnit", "ChallengerUnit", "Bullet", "BattleUI".
// The units, bullets and interface share `assets`.
// The game's arena builds these objects directly (BuildBattleArena); this registration keeps the
// catalogue's battle addresses loadable for a battle built from the catalogue alone, as the
// headless battle tests build it, so the catalogue and the builders cannot drift apart unseen.
#include <memory>
#include <string>

struct BattleAssets;

namespace engine {
class AssetLoader;
}

// dataRoot: where battle/battle_map.json is (the engine's data root).
void RegisterBattleTemplates(engine::AssetLoader& loader, const std::shared_ptr<BattleAssets>& assets,
                             const std::string& dataRoot);
