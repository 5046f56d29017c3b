/*
 * Turns the bot's surroundings into a distance, a danger figure, its health and target points.
 * Inject hands the shared data to the sensors that need it, and Sense then reads the live scene.
 * The sensors that look for the player share FindPlayerCollider, each with a buffer of its own.
 * When something needed is missing, the answer is neutral: no target, zero danger or health, or
 * the largest distance. Wandering and fleeing share WanderPointOf and differ only in how they
 * reach the enemy component.
 */
#include "battle/ai/planning/sensors/pvp_bot_sensors.h"

#include <cmath>
#include <limits>

#include "battle/ai/enemy/enemy_basic.h"
#include "battle/ai/planning/bot_parts.h"
#include "battle/ai/planning/config/attack_config.h"
#include "battle/ai/planning/config/difficulty_config.h"
#include "battle/ai/planning/goap_dependency_injector.h"
#include "battle/ai/planning/survive_behavior.h"
#include "battle/control/player_mover.h"
#include "battle/units/character_controller.h"
#include "battle/units/health_controller.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_holder.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/planning/agent_behaviour.h"
#include "engine/planning/component_lookup.h"

using engine::Vector3;
using engine::planning::AgentBehaviour;
using engine::planning::ComponentLookup;
using engine::planning::Target;

void PlayerDistanceSensor::Inject(GoapDependencyInjector& injector) { attackConfig = injector.attackConfig; }

int PlayerDistanceSensor::Sense(AgentBehaviour& agent, ComponentLookup&) {
  // Nobody in reach has to read as very far away; a 0 here would look like a player standing on
  // the bot.
  constexpr int kNobody = std::numeric_limits<int32_t>::max();
  if (!attackConfig) return kNobody;
  auto* found = FindPlayerCollider(agent, attackConfig->sensorRadius, attackConfig->attackableLayerMask, colliders);
  PlayerMover* player = found ? found->GetComponent<PlayerMover>() : nullptr;
  if (!player) return kNobody;
  // Rounding up means the player never reads as nearer than it is: 2.1 units become 3.
  return engine::mathf::CeilToInt(Vector3::Distance(agent.position(), player->transform().position()));
}

void PlayerTargetSensor::Inject(GoapDependencyInjector& injector) { attackConfig = injector.attackConfig; }

std::optional<Target> PlayerTargetSensor::Sense(AgentBehaviour& agent, ComponentLookup&, const std::optional<Target>&) {
  if (!attackConfig) return std::nullopt;
  auto* found = FindPlayerCollider(agent, attackConfig->sensorRadius, attackConfig->attackableLayerMask, colliders);
  // Unlike the distance sensor, this one does not ask for a PlayerMover: whichever collider the
  // query returns is followed.
  if (!found) return std::nullopt;
  return Target::Following(found->gameObject());
}

void PlayerRangedPositionTargetSensor::Inject(GoapDependencyInjector& injector) { attackConfig = injector.attackConfig; }

std::optional<Target> PlayerRangedPositionTargetSensor::Sense(AgentBehaviour& agent, ComponentLookup&,
                                                              const std::optional<Target>&) {
  if (!attackConfig) return std::nullopt;
  auto* found = FindPlayerCollider(agent, kSearchRadius, attackConfig->attackableLayerMask, colliders);
  if (!found) return std::nullopt;
  Vector3 p = found->transform().position();
  p.y = 0.0f;  // only the player's point is brought to the ground
  const Vector3 b = agent.position();
  if (Vector3::Distance(p, b) <= attackConfig->rangedRadius) return Target::AtPosition(b);
  // With a radius of 8, the player at (0, 0, 0) and the bot at (10, 0, 0), the spot is (8, 0, 0);
  // a bot at (6, 0, 0) has already returned its own place above.
  return Target::AtPosition(p + (b - p).Normalized() * attackConfig->rangedRadius);
}

void DodgeTargetSensor::Inject(GoapDependencyInjector& injector) {
  attackConfig = injector.attackConfig;
  difficulty = injector.difficulty;
}

std::optional<Target> DodgeTargetSensor::Sense(AgentBehaviour& agent, ComponentLookup& refs, const std::optional<Target>&) {
  if (!attackConfig) return std::nullopt;
  auto* found = FindPlayerCollider(agent, kSearchRadius, attackConfig->attackableLayerMask, colliders);
  if (!found) return std::nullopt;
  const Vector3 b = agent.position();
  const Vector3 d = b - found->transform().position();
  const DifficultyData* data = BotDifficultyData(refs, difficulty.get());
  if (!data) return std::nullopt;
  // Maps a draw of 0 or 1 to a sign of -1 or 1, one for each side.
  const float side = static_cast<float>(2 * agent.engine().random().Range(0, 2) - 1);
  // The cross product with up has no height part, so the step stays level even when the two stand
  // at different heights: d = (0, 2, 10) gives (-1, 0, 0), and a dodge range of 3 moves the bot 3
  // units along x.
  const Vector3 across = Vector3::Cross(d, Vector3::Up()).Normalized();
  return Target::AtPosition(b + across * (side * data->dodgeData.dodgeRange));
}

void DangerParameterSensor::Inject(GoapDependencyInjector& injector) {
  bulletHolder = injector.bulletHolder;
  difficulty = injector.difficulty;
}

int DangerParameterSensor::Sense(AgentBehaviour& agent, ComponentLookup& refs) {
  auto* self = refs.Get<CharacterController>();
  const DifficultyData* data = BotDifficultyData(refs, difficulty.get());
  HealthController* health = BotHealth(refs);
  if (!self || !data || !health) return 0;
  int incoming = 0;
  if (bulletHolder) {
    for (const auto& ref : bulletHolder->bullets) {
      const Bullet* bullet = ref.Get();
      // An entry may no longer lead to a bullet, and bullets aimed at another unit are no danger
      // to this one.
      if (!bullet || bullet->GetTarget() != self) continue;
      // For a bot 10 units from the source, a bullet 7 units out counts and one 12 units out does
      // not.
      const Vector3 source = bullet->GetSource();
      // Still on its way: no farther from where it was fired than the bot is.
      if (Vector3::Distance(bullet->transform().position(), source) <= Vector3::Distance(agent.position(), source)) ++incoming;
    }
  }
  const float lost = (1.0f - HealthFraction(*health)) *
                     static_cast<float>(data->dodgeData.dodgePriorityIncreaseByHealthPercentRatio);
  // The sum is made in 64 bits so that many bullets with a large weight do not overflow before the
  // clamp below. With a ratio of 50 and health at 0.75, the loss of 12.5 rounds up to 13; two
  // bullets at 10 each make it 33.
  const int64_t danger = static_cast<int64_t>(engine::mathf::CeilToInt(lost)) +
                         static_cast<int64_t>(incoming) * data->dodgeData.dodgePriorityIncreaseByBulletCount;
  return engine::mathf::ClampCast<int32_t>(danger);
}

int SelfHealthSensor::Sense(AgentBehaviour&, ComponentLookup& refs) {
  auto* survive = refs.Get<SurviveBehavior>();
  // This is the health as of the last SurviveBehavior update, not a fresh reading of the health
  // controller.
  return survive ? engine::mathf::CeilToInt(survive->currentHealth) : 0;
}

std::optional<Target> AttackPositionSensor::Sense(AgentBehaviour& agent, ComponentLookup&, const std::optional<Target>&) {
  return Target::Following(agent.gameObject());
}

namespace {
std::optional<Target> WanderPointOf(EnemyBasic* enemy) {
  // Either the enemy or its point may be null, and both cases end as no target.
  engine::Transform* point = enemy ? enemy->GetRandomWanderPoints() : nullptr;
  if (!point) return std::nullopt;
  return Target::AtPosition(point->position());
}
}  // namespace

std::optional<Target> WanderTargetSensor::Sense(AgentBehaviour&, ComponentLookup& refs, const std::optional<Target>&) {
  return WanderPointOf(refs.Get<EnemyBasic>());
}

std::optional<Target> FleeTargetSensor::Sense(AgentBehaviour& agent, ComponentLookup&, const std::optional<Target>&) {
  return WanderPointOf(agent.gameObject().GetComponent<EnemyBasic>());
}
