/*
 * Looks up the scene's GoapRunner at each activation, keeps a reference to it and passes its agent
 * type to the ActionProvider on this object; without a runner, both stay as they were.
 */
#include "battle/ai/planning/goap_set_binder.h"

#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/planning/action_provider.h"
#include "engine/planning/goap_runner.h"

void GoapSetBinder::OnEnable() {
  auto* runner = scene().FindObjectOfType<engine::planning::GoapRunner>();
  if (!runner) {
    engine::LogError("GoapSetBinder on '" + name() + "': no planner in the scene; the opponent will not move");
    return;
  }
  goapBehaviour = runner->RefAs<engine::planning::GoapRunner>();
  if (auto* provider = GetComponent<engine::planning::ActionProvider>())
    provider->SetAgentType(runner->GetAgentType(kAgentTypeName));
}
