#pragma once
// Drives a headless engine the way a player would: a fresh temporary data directory and a fixed
// seed, widgets found by path, real pointer presses and releases at their centres (so
// interactable flags, canvas groups and blockers apply as they do for a finger), typing, frames
// and seconds, and labels read as a player reads them.
//
// Paths: "HomeUI/BtnAttack". The first name is a root object of the scene, or else any object of
// that name (a popup's root, wherever the popup manager put it); the rest are children by name.
// A name also matches its template copy ("HomeUI" finds "HomeUI(Clone)"). Inactive objects are
// found too, so that tests can check they are hidden.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/platform/headless_host.h"
#include "tests/support/temp_dir.h"

namespace test_support {

class GameDriver {
 public:
  struct Options {
    uint64_t seed = 1;
    float frameSeconds = 1.0f / 60.0f;
    engine::Vector2 screenSize{540.0f, 960.0f};
    // The stored preferences an earlier run left (SavedPrefs()); empty: a first run.
    std::string prefsFile;
  };

  GameDriver();
  explicit GameDriver(Options options);
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return engine_->scene(); }
  engine::HeadlessHost& host() { return *host_; }
  engine::Input& input();
  std::string dataDir() const { return dataDir_.string(); }
  // The preferences file as this run has stored it so far (empty when none was written).
  std::string SavedPrefs() const;

  // Time.
  void Step(int frames = 1);
  void AdvanceSeconds(float seconds);
  template <typename Pred>
  bool StepUntil(Pred condition, int maxFrames = 6000) {
    return host_->StepUntil(condition, maxFrames);
  }

  // Finding. Find returns null when nothing matches; Get throws, naming the path.
  engine::GameObject* Find(std::string_view path);
  engine::GameObject& Get(std::string_view path);
  template <typename T>
  T& GetComponent(std::string_view path) {
    T* c = Get(path).GetComponent<T>();
    if (!c) throw std::runtime_error("GameDriver: '" + std::string(path) + "' has no such component");
    return *c;
  }

  // Pointer. Click presses and releases at the widget's centre (one frame each) and returns
  // whether the widget (or one of its children) was the top target under the pointer.
  bool Click(std::string_view path);
  void ClickAt(engine::Vector2 screen);
  void Press(engine::Vector2 screen, int pointerId = 0);
  void MoveTo(engine::Vector2 screen, int pointerId = 0);
  void Release(engine::Vector2 screen, int pointerId = 0);
  // Press at `from`, move in `steps` frames to `to`, release there.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8, int pointerId = 0);
  // What a pointer at the point would reach now.
  engine::GameObject* TopObjectAt(engine::Vector2 screen);
  engine::Vector2 ScreenCenter(std::string_view path);

  // Keys and widgets.
  void PressKey(engine::Key key);
  // Clicks the input field, types the text and, when `submit`, presses Return.
  void Type(std::string_view path, std::string_view text, bool submit = true);
  // Presses the slider's handle (or its track) and drags to the value's place; returns the value
  // the slider then holds.
  float SetSlider(std::string_view path, float value);
  // Opens the drop-down with a click and clicks the option's item in its list.
  void ChooseDropdownOption(std::string_view path, int index);

  // Reading.
  // The label's text as shown: the Text on the object, else the first one below it.
  std::string LabelText(std::string_view path);
  // Active in the hierarchy and not faded out by a canvas group.
  bool IsVisible(std::string_view path);
  // The selectable's interactable state (canvas groups included), or the groups' alone.
  bool IsInteractable(std::string_view path);

 private:
  TempDir dataDir_;  // first, so the engine and host are gone before it is removed
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessHost> host_;
};

}  // namespace test_support
