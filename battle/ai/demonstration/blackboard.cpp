/*
 * Finds or makes the shared board, and runs the clock that also empties the patron queue.
 */
#include "battle/ai/demonstration/blackboard.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"

engine::Ref<Blackboard> Blackboard::instance;

Blackboard& Blackboard::Instance() {
  // A stored reference that no longer resolves falls through to a new search of the scene.
  if (Blackboard* stored = instance.Get()) return *stored;
  engine::Scene& scene = engine::Engine::Current()->scene();
  const std::vector<Blackboard*> found = scene.FindObjectsOfType<Blackboard>();
  if (found.size() == 1) {
    instance = found.front()->RefAs<Blackboard>();
    return *found.front();
  }
  engine::GameObject& go = scene.CreateObject("Blackboard");
  Blackboard& board = go.AddComponent<Blackboard>();
  scene.DontDestroyOnLoad(go);
  instance = board.RefAs<Blackboard>();
  return board;
}

bool Blackboard::RegisterPatron(engine::GameObject& p) {
  patrons.push_back(p.ref());
  return true;
}

void Blackboard::Start() { StartRoutine(RunClock()); }

engine::Routine Blackboard::RunClock() {
  for (;;) {
    AdvanceHour();
    co_await engine::WaitForSeconds(1.0f);
  }
}

void Blackboard::AdvanceHour() {
  // The hour is raised before it is shown, so a board set to 9 first shows 10:00.
  timeOfDay += 1.0f;
  if (timeOfDay > 23.0f) timeOfDay = 0.0f;
  const int hour = static_cast<int>(timeOfDay);
  if (engine::ui::Text* label = clock.Get()) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:00", hour);
    label->SetText(text);
  }
  // The test is for equality: the queue is emptied on the step that reaches closing time, not
  // throughout the closed hours.
  if (hour == closeTime) patrons.clear();
}
