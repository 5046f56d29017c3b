/*
 * Builds small UI hierarchies for tests and records the pointer events that reach their objects.
 * The builders stack on each other: a rect is the base, an image adds a graphic to it, and a
 * button adds its component to that image, while a label puts text on a plain rect. Objects are
 * named as they are created, and tests later address them by the path of those names. The two
 * recording components append to a log handed in from outside, so several of them can write one
 * common sequence.
 */
#pragma once
// Small builders for UI test scenes, and a component that records the pointer events it gets.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ui_test {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

// An overlay canvas: with no scaler one canvas unit is one pixel, origin at the screen's centre.
inline GameObject& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder = 0) {
  GameObject& go = scene.CreateObject(name);
  go.AddComponent<ui::RectTransform>();
  go.AddComponent<ui::Canvas>().SetSortingOrder(sortingOrder);
  return go;
}

// The parent is set at creation, and the position is relative to it. Its own RectTransform is
// added here, so callers must not add a second one.
inline GameObject& MakeRect(Scene& scene, GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  GameObject& go = scene.CreateObject(name, &parent.transform());
  auto& rt = go.AddComponent<ui::RectTransform>();
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return go;
}

inline GameObject& MakeImage(Scene& scene, GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  GameObject& go = MakeRect(scene, parent, name, position, size);
  go.AddComponent<ui::Image>();
  return go;
}

// Returns the component, not the object. The Image sits on the same object, where a test can fetch
// it to look at the button's tint.
inline ui::Button& MakeButton(Scene& scene, GameObject& parent, const std::string& name, Vector2 position,
                              Vector2 size = {100, 60}) {
  return MakeImage(scene, parent, name, position, size).AddComponent<ui::Button>();
}

// The label lies at its parent's anchored origin; callers choose the size but not the position.
inline ui::Text& MakeLabel(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
                           Vector2 size = {200, 40}) {
  GameObject& go = MakeRect(scene, parent, name, {0, 0}, size);
  auto& label = go.AddComponent<ui::Text>();
  label.SetText(text);
  return label;
}

// Appends "<name>.<Event>" to a shared log for every pointer event it receives.
class EventLog : public engine::Component,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler,
                 public ui::IPointerClickHandler,
                 public ui::IPointerEnterHandler,
                 public ui::IPointerExitHandler,
                 public ui::IBeginDragHandler,
                 public ui::IDragHandler,
                 public ui::IEndDragHandler,
                 public ui::IDropHandler {
 public:
  // Ownership of the log is shared, so a test can keep reading it after the component is gone. The
  // pointer must not be null, because every event dereferences it.
  explicit EventLog(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
  void OnPointerDown(ui::PointerEventData&) override { Add("Down"); }
  void OnPointerUp(ui::PointerEventData&) override { Add("Up"); }
  void OnPointerClick(ui::PointerEventData&) override { Add("Click"); }
  void OnPointerEnter(ui::PointerEventData&) override { Add("Enter"); }
  void OnPointerExit(ui::PointerEventData&) override { Add("Exit"); }
  void OnBeginDrag(ui::PointerEventData&) override { Add("BeginDrag"); }
  void OnDrag(ui::PointerEventData&) override {
    // Consecutive drag steps collapse into one entry; their number is kept apart.
    ++drags;
    // A new entry is added when the last one in the shared log is anything else, including another
    // object's event. Three steps in a row on "A" give one "A.Drag" and a count of 3; if "B.Enter"
    // falls between them, "A.Drag" appears again.
    if (log_->empty() || log_->back() != name() + ".Drag") Add("Drag");
  }
  void OnEndDrag(ui::PointerEventData&) override { Add("EndDrag"); }
  void OnDrop(ui::PointerEventData&) override { Add("Drop"); }
  // Counts every drag step, also those that left no entry in the log, and is never reset here.
  int drags = 0;

 private:
  void Add(const char* what) { log_->push_back(name() + "." + what); }
  std::shared_ptr<std::vector<std::string>> log_;
};

// Like EventLog, but with no drag handler, so drags go to whatever holds it (a scroll list).
class PressLog : public engine::Component,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler,
                 public ui::IPointerClickHandler,
                 public ui::IPointerEnterHandler,
                 public ui::IPointerExitHandler {
 public:
  // Shares its log in the same way as EventLog, so presses on list items and drags on their
  // container can be checked as one sequence.
  explicit PressLog(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
  void OnPointerDown(ui::PointerEventData&) override { Add("Down"); }
  void OnPointerUp(ui::PointerEventData&) override { Add("Up"); }
  void OnPointerClick(ui::PointerEventData&) override { Add("Click"); }
  void OnPointerEnter(ui::PointerEventData&) override { Add("Enter"); }
  void OnPointerExit(ui::PointerEventData&) override { Add("Exit"); }

 private:
  // The object's name is read when the event arrives, so entries from different objects in one log
  // stay apart.
  void Add(const char* what) { log_->push_back(name() + "." + what); }
  std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace ui_test
