#pragma once
// One running game: its scene, time, routines, clock, random source, preference store and the
// engine modules (tweens, assets, physics, UI, ...) that plug into the frame loop.
//
// Frame order: input, main-thread work and early systems (asset completions), physics steps at a
// fixed 0.02 s (as many as the scaled time needs; physics systems and their contact callbacks after
// each), frame update, routines waiting for a frame, seconds or a condition, tweens, late update,
// drawing, end-of-frame routines, deferred destroys.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/events/event.h"
#include "engine/time/clock.h"
#include "engine/time/main_thread_queue.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

namespace engine {

class PrefsStore;

// A module that takes part in the frame loop. Each hook runs once per frame (OnFixedStep once per
// physics step) in the order the modules were first asked for.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}
  virtual void OnEarlyUpdate() {}
  virtual void OnFixedStep() {}
  virtual void OnAfterRoutines() {}
  virtual void OnDraw() {}
  virtual void OnEndOfFrame() {}
};

struct EngineConfig {
  std::string dataRoot = HT_SOURCE_DIR "/data";  // the game's data files
  std::string saveDir;                         // empty: the preference store stays in memory
  uint64_t seed = 1;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine of the running game (the one made last and still alive). Static game code, such as
  // a single-instance lookup, reaches the scene through it.
  static Engine* Current();

  const EngineConfig& config() const { return config_; }
  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  RoutineScheduler& routines() { return *routines_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  Random& random() { return random_; }
  Clock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
  PrefsStore& prefs();

  // The module of type S, made on first request.
  template <typename S>
  S& Get() {
    auto it = systems_.find(std::type_index(typeid(S)));
    if (it != systems_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>(*this);
    S& system = *owned;
    order_.push_back(owned.get());
    systems_.emplace(std::type_index(typeid(S)), std::move(owned));
    return system;
  }
  template <typename S>
  S* Find() {
    auto it = systems_.find(std::type_index(typeid(S)));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Runs one frame that took `unscaledDeltaSeconds` of real time.
  void Tick(float unscaledDeltaSeconds);

  // Set when the game asks to quit (or the window is closed); hosts stop their loop.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Raised once by the host when the game ends (window closed, frame limit reached), before the
  // preference store is written for the last time.
  Event<> OnApplicationQuit;
  void NotifyQuit();

 private:
  void ForEachSystem(void (EngineSystem::*hook)());

  EngineConfig config_;
  Time time_;
  MainThreadQueue mainThread_;
  Random random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  std::vector<EngineSystem*> order_;
  std::unique_ptr<Scene> scene_;
  Engine* previous_ = nullptr;
  bool quitRequested_ = false;
  bool quitNotified_ = false;
};

}  // namespace engine
