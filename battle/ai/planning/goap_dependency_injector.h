#pragma once
// Hands the arena opponent's shared data (attack config, live bullets, difficulty levels) to every
// goal, action and sensor of its agent type that asks for it, once, when the type is made.
#include <memory>

#include "engine/planning/goap_runner.h"
#include "engine/planning/injector.h"

struct AttackConfig;
struct DifficultyConfig;
class BulletHolder;

class GoapDependencyInjector : public engine::planning::ConfigInitializer, public engine::planning::Injector {
 public:
  std::shared_ptr<AttackConfig> attackConfig;
  std::shared_ptr<BulletHolder> bulletHolder;
  std::shared_ptr<DifficultyConfig> difficulty;

  void InitConfig(engine::planning::GoapConfig& config) override { config.injector = this; }
  void Inject(engine::planning::Action& action) override;
  void Inject(engine::planning::Goal& goal) override;
  void Inject(engine::planning::WorldSensor& sensor) override;
  void Inject(engine::planning::TargetSensor& sensor) override;
};
