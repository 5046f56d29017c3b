/*
 * Binds each builder name to its template; the objects themselves are made later, when a template
 * is run.
 */
#include "battle/flow/battle_templates.h"

#include "battle/flow/battle_map_data.h"
#include "battle/flow/battle_ui_template.h"
#include "battle/flow/battle_unit_templates.h"
#include "engine/assets/asset_loader.h"

void RegisterBattleTemplates(engine::AssetLoader& loader, const std::shared_ptr<BattleAssets>& assets,
                             const std::string& dataRoot) {
  const std::string mapFile = dataRoot + "/battle/battle_map.json";
  loader.RegisterTemplate("BattleMap", MakeBattleMapTemplate(mapFile));
  // Both units, the bullet and the interface take their channels and holders from the same
  // `assets`, which is how the joystick reaches this hero.
  loader.RegisterTemplate("HeroUnit", MakeHeroUnitTemplate(assets));
  loader.RegisterTemplate("ChallengerUnit", MakeChallengerUnitTemplate(assets, "knight"));
  loader.RegisterTemplate("Bullet", MakeBulletTemplate(assets->bullets));
  loader.RegisterTemplate("BattleUI", MakeBattleUITemplate(assets->heroMove));
}
