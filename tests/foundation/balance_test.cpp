// A simulated player on the shipped configuration, with the game's own formulas: gear rolls,
// opponent generation, requirements, prices and rewards. The fight between two fighters is
// judged by the battle's damage rules taken in expectation (hit and crit chances, defence,
// reductions, life steal, attacks per second): the hero wins when it would kill first.
//
// It checks that the game plays well: a fresh hero wins the first stage and needs training soon
// after; hitting the dummy, upgrading it and clearing stages carries the hero to level 100
// inside the configured tables without stalling; the arena has beatable ranks at the start and
// better ones later; generated opponents keep sensible values everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/math/mathf.h"
#include "foundation/data/foundation_assets.h"
#include "foundation/data/game_config_reader.h"
#include "foundation/data/user_character_data.h"
#include "foundation/data/user_inventory.h"
#include "home/popup_pve.h"
#include "tests/foundation/foundation_test_support.h"

namespace {

using K = IAttribute;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// A roll r in [0.01, 1] succeeds when r <= chance.
float Chance(float chance) { return Clamp01((chance - 0.01f) / 0.99f); }

double DamagePerSecond(const Attribute& a, const Attribute& d) {
  const float hit = Chance(a.GetValue(K::ACCURACY) + 1.0f - d.GetValue(K::EVADE));
  const float crit = Chance(a.GetValue(K::CRIT_RATE) - d.GetValue(K::CRIT_BLOCK));
  double damage = a.GetValue(K::ATK) * (1.0 + a.GetValue(K::DMG_INCREASED));
  damage *= 1.0 + crit * (a.GetValue(K::CRIT_DMG) - 1.0);
  const double def = d.GetValue(K::DEF) * (1.0 - a.GetValue(K::PEN_ARMOR));
  damage *= 1.0 - def / (def + 100.0);
  damage *= 1.0 - d.GetValue(K::DMG_REDUCTION);
  return a.GetValue(K::ASPEED) * hit * damage;
}

double TimeToKill(const Attribute& a, const Attribute& d) {
  const double net = DamagePerSecond(a, d) - d.GetValue(K::LIFE_STEAL) * DamagePerSecond(d, a);
  return net > 0.0 ? d.GetValue(K::HP) / net : std::numeric_limits<double>::infinity();
}

// Above 1 the hero kills first.
double Edge(const Attribute& hero, const Attribute& opponent) {
  return TimeToKill(opponent, hero) / TimeToKill(hero, opponent);
}

const PvpBuild& BuildOf(const std::vector<PvpBuild>& builds, int id) {
  for (const auto& b : builds)
    if (b.id == id) return b;
  throw std::runtime_error("no build with that id");
}

// The campaign's stage opponent, as the campaign window makes it.
Attribute StageOpponent(int stage, const std::vector<PvpBuild>& builds, const Attribute& factors) {
  UserCharacterData opponent;
  opponent.SetAttributeWithFactorPvE(BuildOf(builds, stage % 10).attributePercentageBuild,
                                     PopupPvE::StageCombatPower(stage), factors);
  return opponent.CurrentAttribute();
}

int ArenaPower(int rank) {
  return engine::mathf::TruncToInt(2400.0f / std::sqrt(static_cast<float>(rank) * 100.0f) * 10000.0f);
}

Attribute ArenaOpponent(int rank, int power, const std::vector<PvpBuild>& builds, const Attribute& factors) {
  UserCharacterData opponent;
  opponent.SetAttributeWithFactor(BuildOf(builds, rank % 10).attributePercentageBuild, power, factors);
  return opponent.CurrentAttribute();
}

class FoundationBalance : public ::testing::Test {
 protected:
  void SetUp() override {
    GameConfigProblems problems;
    config = ReadGameConfig(ShippedFile("config/game_config.json"), problems);
    ASSERT_NE(config, nullptr) << ::testing::PrintToString(problems.errors);
    campaign = DecodePvpBuildList(ShippedFile("characters/campaign_opponents.json"), "campaign")->entries;
    arena = DecodePvpBuildList(ShippedFile("characters/arena_opponents.json"), "arena")->entries;
    heroAsset = DecodeCharacterAsset(ShippedFile("characters/hero.json"), "hero");
  }
  const Attribute& Factors() const { return config->PowerConfig().attributeFactor; }

  UserCharacterData FreshHero() const {
    UserCharacterData hero;
    hero.id = heroAsset->id;
    hero.level = 1;
    hero.viewAttribute = heroAsset->Data()[0].attributes;
    hero.SetConfig(config->CharacterConfig(), config->GearConfig());
    return hero;
  }

  engine::Engine engine{SeededConfig(7)};
  std::shared_ptr<GameConfig> config;
  std::vector<PvpBuild> campaign, arena;
  std::shared_ptr<CharacterAsset> heroAsset;
};

TEST_F(FoundationBalance, AFreshHeroWinsTheFirstStageAndSoonNeedsTraining) {
  UserCharacterData hero = FreshHero();
  const Attribute& stats = hero.CurrentAttribute();
  EXPECT_GT(Edge(stats, StageOpponent(1, campaign, Factors())), 1.2);
  int lost = 0;
  for (int stage = 2; stage <= 5; ++stage) lost += Edge(stats, StageOpponent(stage, campaign, Factors())) < 1.0;
  EXPECT_GE(lost, 2);
}

// One player's run: the choices a player makes in automatic play, with the game's draws.
struct PlayerRun {
  struct Checkpoint {
    int level, stage, hits, days, dummyLevel;
    int64_t power;
  };
  std::vector<Checkpoint> checkpoints;  // one per level reached
  int days = 0;
  int64_t upgradeSeconds = 0;
  bool stalled = false;
  bool pastTheTables = false;
};

class FoundationBalanceRun : public FoundationBalance, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(FoundationBalanceRun, APlayerReachesLevelOneHundredInsideTheTables) {
  engine.random().Seed(GetParam());
  const GameConfig& c = *config;
  const auto& rows = c.DummyConfig().dummyConfig;
  const int lastStage = c.CampaignConfig().chapterConfigs.back().endStage;
  UserCharacterData hero = FreshHero();
  UserInventory wallet({GameItem(ItemKey::Gold, 1000), GameItem(ItemKey::Food, 100), GameItem(ItemKey::Gem, 50),
                        GameItem(ItemKey::Stone, 5)});
  engine::Random& random = engine.random();
  PlayerRun run;
  int dummyLevel = 0, stage = 1, hits = 0;
  bool heroChanged = true;
  int idleDays = 0;
  while (hero.level < 100) {
    if (heroChanged) {
      heroChanged = false;
      while (Edge(hero.CurrentAttribute(), StageOpponent(stage, campaign, Factors())) >= 1.0) {
        const ChapterConfig* chapter = c.CampaignConfig().ChapterOfStage(stage);
        if (!chapter) {
          run.pastTheTables = true;
          break;
        }
        wallet.CollectItem(chapter->rewards);
        ++stage;
      }
      if (run.pastTheTables) break;
    }
    const CharacterConfig& need = c.CharacterConfig();
    const int next = hero.level + 1;
    if (hero.exp >= need.RequiredExp(next) && dummyLevel + 1 >= need.RequiredDummyLevel(next) &&
        stage >= need.RequiredCampaign(next)) {
      hero.Upgrade(need.upgradeConfig.attribute);
      for (int mission = 0; mission < 2; ++mission) wallet.CollectItem(c.MissionRewardConfig().missionRewards);
      run.checkpoints.push_back({hero.level, stage, hits, run.days, dummyLevel, hero.CurrentAttribute().GetPower(Factors())});
      heroChanged = true;
      idleDays = 0;
      continue;
    }
    // The upgrade window needs the row after the new level too.
    if (dummyLevel + 2 < static_cast<int>(rows.size()) && wallet.SpentItem(rows[dummyLevel].price)) {
      run.upgradeSeconds += rows[dummyLevel].DelayTime();
      ++dummyLevel;
      continue;
    }
    if (wallet.SpentItem(c.DummyConfig().consumeConfig.foodConsume)) {
      ++hits;
      hero.exp += c.DummyConfig().consumeConfig.expGain;
      // The dummy loop's draws, in its order: gear level, slot, tier, attributes.
      const int gearLevel = hero.level == 1 ? 1 : random.Range(hero.level - 1, hero.level + 1);
      const int slot = random.Range(0, 9);
      const auto& rate = rows[dummyLevel].rate;
      float total = 0.0f;
      for (float w : rate) total += w;
      float r = random.Range(0.0f, total);
      int tier = static_cast<int>(rate.size());
      for (size_t i = 0; i < rate.size(); ++i) {
        if (r <= rate[i]) {
          tier = static_cast<int>(i) + 1;
          break;
        }
        r -= rate[i];
      }
      Gear gear;
      gear.itemAttribute = c.GearConfig().GetRandomBaseAttribute(gearLevel, tier);
      gear.level = gearLevel;
      gear.tier = tier;
      gear.id = slot;
      const Gear* current = nullptr;
      for (const auto& g : hero.gears)
        if (g.id == slot) current = &g;
      if (!current || current->itemAttribute.GetPower(Factors()) < gear.itemAttribute.GetPower(Factors())) {
        hero.ChangeGear(gear);
        heroChanged = true;
      }
      continue;
    }
    // Out of food: a day passes with the daily gifts.
    ++run.days;
    for (int gift = 0; gift < c.BonusGiftConfig().numPerDay; ++gift) wallet.CollectItem(c.BonusGiftConfig().rewards);
    if (++idleDays > 60) {
      run.stalled = true;
      break;
    }
  }

  for (const auto& cp : run.checkpoints)
    if (cp.level % 10 == 0 || cp.level == 2)
      std::printf("  level %3d: stage %3d, %5d hits, %3d days without food, dummy level %3d, power %lld\n", cp.level,
                  cp.stage, cp.hits, cp.days, cp.dummyLevel + 1, static_cast<long long>(cp.power));
  std::printf("  dummy upgrade timers: %.1f days in all\n", static_cast<double>(run.upgradeSeconds) / 86400.0);

  EXPECT_FALSE(run.stalled) << "stuck at level " << hero.level << ", stage " << stage;
  EXPECT_FALSE(run.pastTheTables) << "cleared the last chapter at level " << hero.level;
  ASSERT_EQ(hero.level, 100);
  EXPECT_LT(stage, lastStage);
  EXPECT_LT(dummyLevel + 1, static_cast<int>(rows.size()));
  // Food comes with the campaign; waiting for daily gifts is the exception.
  EXPECT_LE(run.days, 30);
  // Training is needed all the way: the campaign never runs fifteen levels ahead of the hero
  // and it holds the hero back now and then (a lead of two levels or less).
  int closeCalls = 0;
  for (const auto& cp : run.checkpoints) {
    EXPECT_LT(cp.stage, c.CharacterConfig().RequiredCampaign(cp.level + 15)) << "level " << cp.level;
    closeCalls += cp.stage <= c.CharacterConfig().RequiredCampaign(cp.level + 2);
  }
  EXPECT_GE(closeCalls, 3);
  // Timers make it a game of weeks, not hours or years.
  EXPECT_GT(run.upgradeSeconds, 7 * 86400);
  EXPECT_LT(run.upgradeSeconds, 90 * 86400);

  // The arena: a fresh hero beats the challengers of the starting rank's window; the trained
  // hero reaches a rank in the hundreds.
  UserCharacterData freshHero = FreshHero();
  const Attribute fresh = freshHero.CurrentAttribute();
  const int startRank = 100000;
  for (int rank : {95000, 97000, 99999})
    EXPECT_GT(Edge(fresh, ArenaOpponent(rank, ArenaPower(rank), arena, Factors())), 1.0) << rank;
  int best = startRank;
  for (int rank = startRank; rank >= 1; rank = rank * 95 / 100) {
    bool all = true;
    for (int id = 0; id < 10; ++id)
      all = all && Edge(hero.CurrentAttribute(), ArenaOpponent(rank - id, ArenaPower(rank - id), arena, Factors())) > 1.0;
    if (!all) break;
    best = rank;
    if (rank < 20) break;
  }
  std::printf("  arena: the level-100 hero beats every build down to rank %d\n", best);
  EXPECT_LT(best, 1000);
  EXPECT_GT(best, 3);  // the very top stays out of reach
}

INSTANTIATE_TEST_SUITE_P(Seeds, FoundationBalanceRun, ::testing::Values(7u, 1234u, 99991u));

TEST_F(FoundationBalance, GeneratedOpponentsKeepSensibleValues) {
  const int lastStage = config->CampaignConfig().chapterConfigs.back().endStage;
  for (int stage = 1; stage <= lastStage; ++stage) {
    const Attribute o = StageOpponent(stage, campaign, Factors());
    EXPECT_GE(o.GetValue(K::ASPEED), 1.5f) << stage;
    EXPECT_LE(o.GetValue(K::ASPEED), 5.0f) << stage;
    EXPECT_GE(o.GetValue(K::CRIT_DMG), 1.3f) << stage;
    EXPECT_LE(o.GetValue(K::CRIT_DMG), 1.5f) << stage;
    EXPECT_LE(o.GetValue(K::CRIT_RATE), 0.3f) << stage;
    EXPECT_LE(o.GetValue(K::EVADE), 0.2f) << stage;
    EXPECT_LE(o.GetValue(K::LIFE_STEAL), 0.1f) << stage;
    EXPECT_LE(o.GetValue(K::PEN_ARMOR), 0.1f) << stage;
    EXPECT_GT(o.GetValue(K::ATK), 0.0f) << stage;
    EXPECT_GT(o.GetValue(K::HP), 0.0f) << stage;
    EXPECT_EQ(o.GetValue(K::MSPEED), 10.0f) << stage;
  }
  // Every challenger rank from 1 to past the start, and the top three.
  std::vector<std::pair<int, int>> arenaPowers;
  for (int rank = 1; rank <= 2000000; rank = rank < 100 ? rank + 1 : rank * 11 / 10)
    for (int id = 0; id < 10; ++id) arenaPowers.emplace_back(rank + id, ArenaPower(rank + id));
  for (int top = 1; top <= 3; ++top)
    arenaPowers.emplace_back(top - 1, engine::mathf::TruncToInt(2400.0f / std::sqrt(static_cast<float>(top)) * 10000.0f));
  for (const auto& [rank, power] : arenaPowers) {
    const Attribute o = ArenaOpponent(rank, power, arena, Factors());
    EXPECT_GT(o.GetValue(K::ASPEED), 1.0f) << rank;
    EXPECT_LE(o.GetValue(K::ASPEED), 5.0f) << rank;
    EXPECT_GE(o.GetValue(K::CRIT_DMG), 1.4f) << rank;
    EXPECT_LE(o.GetValue(K::CRIT_DMG), 1.5f) << rank;
    EXPECT_LE(o.GetValue(K::CRIT_RATE), 0.3f) << rank;
    EXPECT_LE(o.GetValue(K::CRIT_BLOCK), 0.2f) << rank;
    EXPECT_LE(o.GetValue(K::DMG_INCREASED), 0.3f) << rank;
    // Cut to whole numbers in the arena: kept at 0 (a 1 would mean 100 %).
    EXPECT_EQ(o.GetValue(K::EVADE), 0.0f) << rank;
    EXPECT_EQ(o.GetValue(K::LIFE_STEAL), 0.0f) << rank;
  }
}

}  // namespace
