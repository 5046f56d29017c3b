#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/ai/planning/agent_move_behavior.h"
#include "battle/ai/planning/config/difficulty_config.h"
#include "battle/ai/planning/counter_behavior.h"
#include "battle/ai/planning/difficulty_behavior.h"
#include "battle/ai/planning/player_sensor.h"
#include "engine/log/log.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/renderer.h"
#include "battle/flow/battle_arena.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_unit_templates.h"
#include "battle/units/character_controller.h"
#include "battle/weapons/bullet_holder.h"
#include "engine/planning/action_provider.h"
#include "foundation/data/game_config.h"
#include "foundation/data/game_config_reader.h"
#include "foundation/data/user_character_data.h"
#include "tests/battle/flow/starting_hero.h"
#include "tests/foundation/foundation_test_support.h"
#include "tests/support/game_driver.h"

namespace {

using engine::Vector3;

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The shipped arena with nobody at the controls: the hero stands at its spawn and fires; the
// opponent plans. Both are tough enough for several cycles before the test leaves the battle.
class ArenaOpponentTest : public ::testing::Test {
 protected:
  ArenaOpponentTest() {
    GameConfigProblems problems;
    config = ReadGameConfig(ShippedFile("config/game_config.json"), problems);
    battle_test::MakeStartingHero(hero, *config);
    hero.SetBaseAttribute(Attribute({{IAttribute::ATK, 1}, {IAttribute::HP, 1000000}, {IAttribute::ASPEED, 1.5f},
                                     {IAttribute::MSPEED, 10}}));
    hero.CalculateCurrentAttribute();
    challenger = hero;
    challenger.SetConfig(config->CharacterConfig(), config->GearConfig());
    engine::BuildScope build(driver.scene());
    controller = &BuildBattleArena(driver.scene(), assets, driver.engine().config().dataRoot).controller;
  }

  struct Move {
    int attackTime, beHitTime;  // the counts that earned it
    Vector3 from, to;           // where the bot was and where it was sent
    int standFrames;            // how long it stood before
  };
  struct Seen {
    std::vector<Move> moves;
    bool stoodStillWhileStanding = true;
    bool movedWhileMoving = false;
    float farthestFromCentre = 0.0f;
    int lateFrames = 0;  // frames a stand went on after a count had reached its threshold
  };

  const DifficultyData& Thresholds(int rank) const {
    return assets->difficultyConfig->GetDifficultyData(controller->difficultyRangeConfig->GetDifficulty(rank));
  }

  // Fights until `moves` moves have begun, then leaves the battle.
  Seen Fight(int rank, size_t moves) {
    challenger.pvpRank = rank;
    bool ended = false;
    controller->StartPvp(hero, challenger, [&](bool) { ended = true; });
    CharacterController* bot = controller->challengerController();
    auto* provider = bot->GetComponent<engine::planning::ActionProvider>();
    auto* counter = bot->GetComponent<CounterBehavior>();
    auto* mover = bot->GetComponent<AgentMoveBehavior>();
    const DifficultyData& data = Thresholds(rank);
    Seen seen;
    std::string was;
    Vector3 last = bot->transform().position();
    int attack = counter->attackTime, hit = counter->beHitTime, stand = 0;
    for (int frame = 0; frame < 60 * 120 && seen.moves.size() < moves && !ended; ++frame) {
      driver.Step();
      const auto* action = provider->CurrentAction();
      const std::string now = action ? action->name() : "";
      const Vector3 here = bot->transform().position();
      // A move begins in the frame whose shot or hit earned it: the counts are those of this frame.
      if (now == "MoveAction" && was != "MoveAction") {
        seen.moves.push_back({counter->attackTime, counter->beHitTime, last, mover->lastPosition, stand});
        stand = 0;
      } else if (now != "MoveAction" && was != "MoveAction") {
        ++stand;
        // The mover heads for the stand's own place from the stand's first frame on.
        if (stand > 1 && FlatDistance(here, last) > 1e-4f) seen.stoodStillWhileStanding = false;
        if (!seen.moves.empty() && (attack >= data.attackData.attackTime || hit >= data.dodgeData.beHitTime))
          ++seen.lateFrames;
      } else if (now == "MoveAction" && FlatDistance(here, last) > 1e-4f) {
        seen.movedWhileMoving = true;
      }
      seen.farthestFromCentre = std::max(seen.farthestFromCentre, FlatDistance(here, {0, 0, 0}));
      was = now;
      last = here;
      attack = counter->attackTime;
      hit = counter->beHitTime;
    }
    EXPECT_FALSE(ended) << "nobody died: the test leaves";
    controller->ExitBattle();
    return seen;
  }

  test_support::GameDriver driver;
  std::shared_ptr<GameConfig> config;
  UserCharacterData hero, challenger;
  std::shared_ptr<BattleAssets> assets = BattleAssets::Make();
  BattleController* controller = nullptr;
};

TEST_F(ArenaOpponentTest, TheOpponentMovesAfterEveryNthShotOrMthHitOfItsRanksDifficulty) {
  const int strongRank = 500, weakRank = 50000;
  const DifficultyData& strong = Thresholds(strongRank);
  const DifficultyData& weak = Thresholds(weakRank);
  ASSERT_NE(strong.attackData.attackTime, weak.attackData.attackTime) << "two ranks of different difficulty";
  ASSERT_NE(strong.moveData.moveRange, weak.moveData.moveRange);

  for (int rank : {strongRank, weakRank}) {
    SCOPED_TRACE("rank " + std::to_string(rank));
    const DifficultyData& data = Thresholds(rank);
    const Seen seen = Fight(rank, 5);
    ASSERT_EQ(seen.moves.size(), 5u) << "the opponent keeps moving";
    EXPECT_EQ(controller->challengerController()->GetComponent<DifficultyBehavior>()->GetDifficulty(),
              controller->difficultyRangeConfig->GetDifficulty(rank));
    for (size_t i = 0; i < seen.moves.size(); ++i) {
      const Move& m = seen.moves[i];
      SCOPED_TRACE("move " + std::to_string(i));
      if (rank == strongRank && i == 0) {
        EXPECT_EQ(m.standFrames, 0) << "a fresh opponent opens with a move";
        continue;
      }
      EXPECT_TRUE(m.attackTime >= data.attackData.attackTime || m.beHitTime >= data.dodgeData.beHitTime)
          << "moved after " << m.attackTime << " shots and " << m.beHitTime << " hits";
      EXPECT_GT(m.standFrames, 0) << "stood to shoot first";
      // The strafing point is the difficulty's move range away, or nearer where it backs off a wall.
      EXPECT_NEAR(FlatDistance(m.from, m.to), data.moveData.moveRange, 0.01f);
    }
    EXPECT_EQ(seen.lateFrames, 0) << "no stand outlasts its count";
    EXPECT_TRUE(seen.stoodStillWhileStanding);
    EXPECT_TRUE(seen.movedWhileMoving);
    EXPECT_GT(seen.farthestFromCentre, 1.0f) << "away from the centre";
  }
}

// Mid-fight, after a few moves, the opponent stands away from the centre and from its spawn; the
// picture is written beside the test binary for a person to look at.
TEST_F(ArenaOpponentTest, AMidFightPictureShowsTheOpponentAwayFromTheCentre) {
  challenger.pvpRank = 500;
  controller->StartPvp(hero, challenger, [](bool) {});
  CharacterController* bot = controller->challengerController();
  auto* provider = bot->GetComponent<engine::planning::ActionProvider>();
  int moves = 0;
  std::string was;
  ASSERT_TRUE(driver.StepUntil(
      [&] {
        const std::string now = provider->CurrentAction() ? provider->CurrentAction()->name() : "";
        if (now == "MoveAction" && was != now) ++moves;
        was = now;
        return moves >= 3 && now.empty() && !assets->bullets->bullets.empty();
      },
      60 * 60));
  const Vector3 at = bot->transform().position();
  EXPECT_GT(FlatDistance(at, {0, 0, 0}), 1.0f);
  EXPECT_GT(FlatDistance(at, {4, 0, 0}), 1.0f) << "not at its spawn either";
  const auto& renderer = driver.engine().Get<engine::render::Renderer>();
  const engine::Vector2 screen = renderer.ScreenSize();
  EXPECT_TRUE(engine::Rect(0, 0, screen.x, screen.y).Contains(renderer.mainCamera()->WorldToScreenPoint(at).XY()));
  std::string error;
  EXPECT_TRUE(engine::render::SaveFramePng(renderer.lastFrame(), renderer.ClearColor(), screen,
                                           driver.engine().Get<engine::render::FontLibrary>(),
                                           "arena_opponent_mid_fight.png", &error))
      << error;
  controller->ExitBattle();
}

// Leaving the opponent's reach asks for wandering, which its agent type does not hold: the
// request is refused with a warning and the opponent keeps its cycle.
TEST_F(ArenaOpponentTest, APlayerOutOfReachLeavesTheOpponentOnItsGoal) {
  controller->StartPvp(hero, challenger, [](bool) {});
  driver.Step(2);
  CharacterController* bot = controller->challengerController();
  auto* provider = bot->GetComponent<engine::planning::ActionProvider>();
  ASSERT_NE(provider->CurrentGoal(), nullptr);
  engine::LogCapture log;
  driver.Get("ChallengerUnit/PlayerSensor").GetComponent<PlayerSensor>()->OnPlayerExit.Invoke({0, 0, 0});
  driver.Step(30);
  EXPECT_TRUE(log.Contains("WanderGoal"));
  ASSERT_NE(provider->CurrentGoal(), nullptr);
  EXPECT_EQ(provider->CurrentGoal()->name(), "DefeatPlayerGoal");
  controller->ExitBattle();
}

}  // namespace
