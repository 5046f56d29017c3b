#pragma once
// The channel assets of the battles, as built-in resources: each path is one shared channel for
// the run, so every component that loads the same path meets on the same channel.
//   "Channels/HeroMove", "Channels/ChallengerMove"      Vector3EventChannel
//   "Channels/HeroWeapon", "Channels/ChallengerWeapon"  WeaponEventChannel
//   "BattleEventChannelSO"                              BattleEventChannel
// Listed in data/catalog/battle_stage.json.
// The game's arena makes and hands out its movement and weapon channels itself; it registers
// these builders so that the battle controller, given no start channel, loads
// "BattleEventChannelSO" by name (BuildBattleArena).
namespace engine {
class AssetLoader;
}

void RegisterBattleChannelAssets(engine::AssetLoader& loader);
