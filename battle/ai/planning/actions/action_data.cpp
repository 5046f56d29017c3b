/*
 * Fills the data of an action run with the components its action works on, looked up through the
 * planner's ComponentLookup.
 */
#include "engine/planning/component_lookup.h"
#include "battle/ai/planning/actions/action_data.h"

#include "battle/ai/planning/counter_behavior.h"
#include "battle/ai/planning/data_behavior.h"
#include "battle/ai/planning/difficulty_behavior.h"
#include "battle/ai/planning/survive_behavior.h"
#include "battle/units/character_controller.h"

void CommonData::InjectComponents(engine::planning::ComponentLookup& refs) {
  difficultyBehavior = refs.Get<DifficultyBehavior>();
  controller = refs.Get<CharacterController>();
  dataBehavior = refs.Get<DataBehavior>();
  counter = refs.Get<CounterBehavior>();
}

void FleeData::InjectComponents(engine::planning::ComponentLookup& refs) {
  // The base lookup has to be called by hand, or the four common pointers would stay null for a
  // fleeing bot.
  CommonData::InjectComponents(refs);
  surviveBehavior = refs.Get<SurviveBehavior>();
}
