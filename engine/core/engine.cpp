/*
 * Sets up one engine, steps it frame by frame and shuts it down. Tick first brings the time values
 * up to date, then calls modules, scene and routines in a fixed order, so each stage sees what the
 * earlier ones did. Constructor, destructor and Tick also maintain g_current, which static code
 * uses to find the engine.
 */
#include "engine/core/engine.h"

#include <exception>
#include <string>

#include "engine/log/log.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/prefs_store.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      clock_(std::make_unique<SystemClock>()),
      routines_(std::make_unique<RoutineScheduler>(time_)) {
  // The engine that was current is kept so that the destructor can make it current again.
  previous_ = g_current;
  g_current = this;
  scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
  scene_.reset();  // components may still reach modules while they go
  routines_.reset();
  systems_.clear();
  if (g_current == this) g_current = previous_;
}

PrefsStore& Engine::prefs() {
  // Created on first use, so a game that never asks for preferences never touches the save folder.
  if (!prefs_) {
    if (config_.saveDir.empty() || !EnsureDirectory(config_.saveDir))
      prefs_ = std::make_unique<PrefsStore>();  // nothing is kept, but the game goes on
    else
      prefs_ = std::make_unique<PrefsStore>(config_.saveDir, *clock_);
  }
  return *prefs_;
}

void Engine::NotifyQuit() {
  if (quitNotified_) return;
  quitNotified_ = true;
  try {
    OnApplicationQuit.Invoke();
  } catch (const std::exception& e) {
    LogError(std::string("Exception while quitting: ") + e.what());
  }
  // Saved after the handlers so that values they set are included, even when a handler threw a
  // standard exception.
  if (prefs_) prefs_->Save();
}

void Engine::ForEachSystem(void (EngineSystem::*hook)()) {
  // The size is read again on each pass because a hook may call Get, which appends to order_; the
  // new module then runs in this same pass.
  for (size_t i = 0; i < order_.size(); ++i) {
    try {
      (order_[i]->*hook)();
    } catch (const std::exception& e) {
      LogError(std::string("Exception in an engine module: ") + e.what());
    }
  }
}

void Engine::Tick(float unscaledDeltaSeconds) {
  g_current = this;

  // Negative and NaN inputs both fail the comparison and become 0, so time never runs backwards
  // here.
  float dt = unscaledDeltaSeconds > 0.0f ? unscaledDeltaSeconds : 0.0f;
  if (dt > Time::kMaximumDeltaTime) dt = Time::kMaximumDeltaTime;
  time_.frameCount_++;
  time_.unscaledDeltaTime_ = dt;
  time_.unscaledTime_ += dt;
  time_.deltaTime_ = dt * time_.timeScale_;
  time_.time_ += time_.deltaTime_;

  ForEachSystem(&EngineSystem::OnInput);
  mainThread_.Drain();
  ForEachSystem(&EngineSystem::OnEarlyUpdate);
  scene_->RunPendingStarts();

  time_.fixedAccumulator_ += time_.deltaTime_;
  // With 0.05 s of scaled time and nothing left over, two steps of 0.02 s run and about 0.01 s
  // waits for the next frame.
  while (time_.fixedAccumulator_ >= Time::kFixedDeltaTime) {
    time_.fixedAccumulator_ -= Time::kFixedDeltaTime;
    time_.inFixedStep_ = true;
    scene_->RunFixedUpdate();
    ForEachSystem(&EngineSystem::OnFixedStep);
    routines_->RunFixedStepWaits();
    time_.inFixedStep_ = false;
    scene_->RunPendingStarts();
  }

  scene_->RunUpdate();
  routines_->RunFrameWaits();
  ForEachSystem(&EngineSystem::OnAfterRoutines);
  scene_->RunLateUpdate();
  ForEachSystem(&EngineSystem::OnDraw);
  routines_->RunEndOfFrameWaits();
  ForEachSystem(&EngineSystem::OnEndOfFrame);
  scene_->FlushDestroys();
}

}  // namespace engine
