/*
 * Defines the per-run data that planner actions receive, with component pointers that
 * InjectComponents fills in.
 */
#pragma once
// What every run of an opponent's action gets from the bot's object.
#include "engine/planning/action.h"

class CharacterController;
class CounterBehavior;
class DataBehavior;
class DifficultyBehavior;
class SurviveBehavior;

class CommonData : public engine::planning::ActionData {
 public:
  // Counted down by the frame time in the actions that use it.
  float Timer = 0.0f;
  // Null until injection, and not owned: nothing here deletes them.
  DifficultyBehavior* difficultyBehavior = nullptr;
  CharacterController* controller = nullptr;
  DataBehavior* dataBehavior = nullptr;
  CounterBehavior* counter = nullptr;

  void InjectComponents(engine::planning::ComponentLookup& refs) override;
};

class FleeData : public CommonData {
 public:
  SurviveBehavior* surviveBehavior = nullptr;
  void InjectComponents(engine::planning::ComponentLookup& refs) override;
};

// These add no fields; a type of its own lets each action be written against its own data.
class DodgeData : public CommonData {};
class MeleeAttackData : public CommonData {};
class MoveActionData : public CommonData {};
class RangedAttackData : public CommonData {};
class StandAttackData : public CommonData {};
