#pragma once
// The battle's unit and bullet templates and the assets they share: the bullets in flight, the
// targets the weapons choose from, each side's movement and weapon channels, and the opponent's
// attack and difficulty data.
#include <memory>
#include <string>

#include "battle/control/event_channels.h"
#include "engine/core/template.h"

class BulletHolder;
class TargetHolder;
struct AttackConfig;
struct DifficultyConfig;

// The hero's unit is on this layer, the one the opponent's attack config looks for.
inline constexpr int kHeroUnitLayer = 8;

struct BattleAssets {
  std::shared_ptr<BulletHolder> bullets;
  std::shared_ptr<TargetHolder> targets;
  std::shared_ptr<Vector3EventChannel> heroMove;
  std::shared_ptr<Vector3EventChannel> challengerMove;
  std::shared_ptr<WeaponEventChannel> heroWeapon;
  std::shared_ptr<WeaponEventChannel> challengerWeapon;
  std::shared_ptr<AttackConfig> attackConfig;          // defaults until the arena loads the data
  std::shared_ptr<DifficultyConfig> difficultyConfig;

  static std::shared_ptr<BattleAssets> Make();
};

engine::Template MakeBulletTemplate(std::shared_ptr<BulletHolder> bullets);
// The hero: tag "PlayerCharacter", joystick mover, aims at the nearest challenger.
engine::Template MakeHeroUnitTemplate(std::shared_ptr<BattleAssets> assets);
// The challenger: tag "EnemyCharacter", aims at the hero, and walks where its planner sends it.
engine::Template MakeChallengerUnitTemplate(std::shared_ptr<BattleAssets> assets, const std::string& skeleton);
