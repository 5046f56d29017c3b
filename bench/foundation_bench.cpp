// Gear generation and the hero's current attributes with combat power, on the shipped
// configuration: time per call.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "foundation/data/foundation_assets.h"
#include "foundation/data/game_config_reader.h"
#include "foundation/data/user_character_data.h"
#include "tests/support/shipped_file.h"

namespace {

std::shared_ptr<GameConfig> ShippedConfig() {
  GameConfigProblems problems;
  auto config = ReadGameConfig(test_support::ShippedFile("config/game_config.json"), problems);
  if (!config) throw std::runtime_error("the shipped configuration does not load");
  return config;
}

void BM_GearGeneration(benchmark::State& state) {
  engine::Engine engine;
  const auto config = ShippedConfig();
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Attribute roll = config->GearConfig().GetRandomBaseAttribute(level, 4);
    benchmark::DoNotOptimize(roll.data.data());
  }
}
BENCHMARK(BM_GearGeneration)->Arg(1)->Arg(50);

// A level-50 hero wearing all nine pieces.
UserCharacterData GearedHero(const GameConfig& config) {
  auto asset = DecodeCharacterAsset(test_support::ShippedFile("characters/hero.json"), "characters/hero.json");
  UserCharacterData hero;
  hero.level = 50;
  hero.viewAttribute = asset->Data()[0].attributes;
  hero.SetConfig(config.CharacterConfig(), config.GearConfig());
  for (int slot = 0; slot < 9; ++slot) {
    Gear gear;
    gear.id = slot;
    gear.level = 50;
    gear.tier = 4;
    gear.itemAttribute = config.GearConfig().GetRandomBaseAttribute(50, 4);
    hero.ChangeGear(gear);
  }
  return hero;
}

// What every Upgrade and ChangeGear costs: the set rebuilt, then its power.
void BM_HeroAttributesAndPower(benchmark::State& state) {
  engine::Engine engine;
  const auto config = ShippedConfig();
  UserCharacterData hero = GearedHero(*config);
  const Attribute& factors = config->PowerConfig().attributeFactor;
  for (auto _ : state) {
    hero.CalculateCurrentAttribute();
    benchmark::DoNotOptimize(hero.CombatPowerWith(factors));
  }
}
BENCHMARK(BM_HeroAttributesAndPower);

// What the screens pay when they read the cached set: the power alone.
void BM_HeroPowerFromCache(benchmark::State& state) {
  engine::Engine engine;
  const auto config = ShippedConfig();
  UserCharacterData hero = GearedHero(*config);
  const Attribute& factors = config->PowerConfig().attributeFactor;
  for (auto _ : state) benchmark::DoNotOptimize(hero.CombatPowerWith(factors));
}
BENCHMARK(BM_HeroPowerFromCache);

}  // namespace
