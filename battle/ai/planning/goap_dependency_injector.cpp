/*
 * All four overloads pass their item to one template, which asks at run time whether it also
 * implements IGoapInjectable; items that do then pull their data from this injector, and the
 * others are left untouched.
 */
#include "battle/ai/planning/goap_dependency_injector.h"

#include "battle/ai/planning/goap_injectable.h"

namespace {

template <typename T>
void InjectInto(T& item, GoapDependencyInjector& injector) {
  if (auto* injectable = dynamic_cast<IGoapInjectable*>(&item)) injectable->Inject(injector);
}

}  // namespace

void GoapDependencyInjector::Inject(engine::planning::Action& action) { InjectInto(action, *this); }
void GoapDependencyInjector::Inject(engine::planning::Goal& goal) { InjectInto(goal, *this); }
void GoapDependencyInjector::Inject(engine::planning::WorldSensor& sensor) { InjectInto(sensor, *this); }
void GoapDependencyInjector::Inject(engine::planning::TargetSensor& sensor) { InjectInto(sensor, *this); }
